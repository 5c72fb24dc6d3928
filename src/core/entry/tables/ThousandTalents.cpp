#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表七 (tbl10), the talent-programme projects: the columns of 表四 with the project type; each stored line also
// carries the number of experts it names.
ListTableSpec TableDescriptions::thousandTalents(const ReportVariantTraits &traits)
{
    const auto counted = [](const char *caption, const char *stored) {
        return count(caption, stored, 120, edNumeric, Form::Count);
    };
    const auto expense = [](const char *caption, const char *stored) { return amount(caption, stored, 120, true); };
    return {
        .columns = {lineNumber(), projectNumber("sProjectID", 160), text("项目名称", "sProjectName", 200),
                    projectType(100), date("专家来华起止时间", "dateBegin", 120),
                    date("", "dateEnd", 120), counted("专家来华天数", "ddateNum"), counted("专家人次", "nExpertNumber"),
                    text("专家姓名", "sExpertName", 120), text("专家国别", "sExpertCountry", 120),
                    amount("经费计划数", "dPlanPay", 120), expense("专家工薪", "dExpertPay"),
                    expense("国际旅费", "dIntViaticum"), expense("专家生活费", "dExpertAlimony"),
                    expense("城市间交通费", "dCityTraffic"), expense("其他费用", "dOtherOutlay"),
                    // before 2014 the line total keeps the grid's default width
                    lineTotal("实际支出合计数", "dTotal", traits.daysColumns ? 120 : 0)},
        .derived = {{QStringLiteral("nExpertNum"), QStringLiteral("sExpertName"),
                     [](const QString &names) { return QVariant(expertNameCount(names)); }}},
        .fixedColumns = 3,
        .merges = {QRect(4, 0, 2, 1), QRect(4, 1, 2, 1)},
        .emptiedFrom = 3,
        .freezesProjectColumns = true,
    };
}

int TableDescriptions::expertNameCount(const QString &names)
{
    // Blanks and control characters around the names do not count.
    qsizetype begin = 0;
    qsizetype end = names.size();
    while (begin < end && names[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && names[end - 1].unicode() <= 0x20)
        --end;
    QString text = names.mid(begin, end - begin);
    for (const QString &separator : {QStringLiteral("，"), QStringLiteral("；"), QStringLiteral("/"),
                                     QStringLiteral("\\"), QStringLiteral("、"), QStringLiteral("？"),
                                     QStringLiteral("#")})
        text.replace(separator, QStringLiteral(","));
    return 1 + int(text.count(QLatin1Char(',')) + text.count(QLatin1Char(';')));
}

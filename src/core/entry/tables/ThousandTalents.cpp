/*
 * Builds one list-table description from the ListColumns shorthands and supplies the counter that
 * derives a number of experts from the names typed in a line. Column order matters here: the
 * merges address columns 4 and 5, the two dates, one place further right than in 表四 because the
 * project type stands at column 3. The year's traits change only the project-list template.
 */
#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表七 (tbl10), the talent-programme projects: the columns of 表四 with the project type; each stored line also
// carries the number of experts it names.
ListTableDescription TableDescriptions::thousandTalents(const ReportVariantTraits &traits)
{
    const auto counted = [](const char *caption, const char *stored) {
        return count(caption, stored, 120, edNumeric, Form::Count);
    };
    // Marks the column for the line total. The plan uses plain amount and so stays out: with a
    // plan of 100, 专家工薪 30 and 其他费用 20, 实际支出合计数 is 50.
    const auto expense = [](const char *caption, const char *stored) { return amount(caption, stored, true); };
    const QStringList types{QStringLiteral("高端经技项目"), QStringLiteral("高端文教项目"), QStringLiteral("千人计划项目")};
    return {
        .columns = {lineNumber(), imported("项目号", projectNumber("sProjectID", 160)), imported("项目名称", text("项目名称", "sProjectName", 200)),
                    imported("项目类型", projectType(100, types)), imported("专家来华起始时间", date("专家来华起止时间", "dateBegin", 120)),
                    imported("专家来华结止时间", date("", "dateEnd", 120)), imported("专家来华天数", counted("专家来华天数", "ddateNum")), imported("专家人数", counted("专家人次", "nExpertNumber")),
                    imported("专家姓名", text("专家姓名", "sExpertName", 120)), imported("专家国别", text("专家国别", "sExpertCountry", 120)),
                    imported("经费计划数", amount("经费计划数", "dPlanPay")), imported("专家工薪", expense("专家工薪", "dExpertPay")),
                    imported("国际旅费", expense("国际旅费", "dIntViaticum")), imported("专家生活费", expense("专家生活费", "dExpertAlimony")),
                    imported("城市间交通费", expense("城市间交通费", "dCityTraffic")), imported("其他费用", expense("其他费用", "dOtherOutlay")),
                    lineTotal("实际支出合计数", "dTotal")},
        .derived = {{QStringLiteral("nExpertNum"), QStringLiteral("sExpertName"),
                     [](const QString &names) { return QVariant(expertNameCount(names)); }}},
        .fixedColumns = 3,
        .merges = {QRect(4, 0, 2, 1), QRect(4, 1, 2, 1)},
        .emptiedFrom = 3,
        .projectList = ProjectListTemplate{7, traits.daysColumns ? QStringLiteral("N") : QString()},
        .freezesProjectColumns = true,
        .grid = {.rowSizing = RowSizing::On},
    };
}

// Counts separators and adds one, so "甲、乙；丙" gives 3. An empty field therefore gives 1, and a
// doubled or trailing separator adds one more.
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
    // These all become commas; the ASCII semicolon needs no replacing, because the last line
    // counts it beside the comma.
    for (const QString &separator : {QStringLiteral("，"), QStringLiteral("；"), QStringLiteral("/"),
                                     QStringLiteral("\\"), QStringLiteral("、"), QStringLiteral("？"),
                                     QStringLiteral("#")})
        text.replace(separator, QStringLiteral(","));
    return 1 + int(text.count(QLatin1Char(',')) + text.count(QLatin1Char(';')));
}

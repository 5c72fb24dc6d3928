#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表四 (tbl4) and 表五 (tbl5): the programme projects, one line per project with its experts' stay, the plan and
// the actual expenses by kind, ending in the line's actual total (the plan is no expense). The two tables differ
// only in their default widths, which are by column index as each table has always had them; from the plan on
// every column is an amount, the 2015 pocket money's included.
ListTableDescription TableDescriptions::programmeCosts(ReportTableId id, const ReportVariantTraits &traits)
{
    const auto counted = [](const char *caption, const char *stored) {
        return count(caption, stored, 0, edNumeric, Form::Count);
    };
    const auto expense = [](const char *caption, const char *stored) { return amount(caption, stored, true); };
    constexpr int a = amountWidth;
    QList<int> widths;
    if (id == ReportTableId::CisProgramme)
        widths = traits.daysColumns ? QList<int>{40, 160, 200, 100, 120, 120, 120, 120, 120, a, a, a, a, a, a, a, a}
                                    : QList<int>{40, 160, 200, 100, 120, 120, 120, 120, a, a, a, a, a, a, a};
    else
        widths = traits.daysColumns ? QList<int>{40, 160, 200, 100, 100, 100, 100, 200, 200, a, a, a, a, a, a, a, a}
                                    : QList<int>{40, 160, 200, 100, 100, 100, 200, 200, a, a, a, a, a, a, a};
    return {
        .columns = {lineNumber(), imported("项目号", projectNumber("sProjectID", 0)), imported("项目名称", text("项目名称", "sProjectName", 0)),
                    imported("专家来华起始时间", date("专家来华起止时间", "dateBegin", 0)), imported("专家来华结止时间", date("", "dateEnd", 0)),
                    imported("专家来华天数", counted("专家来华天数", "ddateNum")), imported("专家人数", counted("专家人次", "nExpertNumber")),
                    imported("专家姓名", text("专家姓名", "sExpertName", 0)), imported("专家国别", text("专家国别", "sExpertCountry", 0)),
                    imported("经费计划数", amount("经费计划数", "dPlanPay")), imported("专家工薪", expense("专家工薪", "dExpertPay")),
                    imported("国际旅费", expense("国际旅费", "dIntViaticum")), imported("专家生活费", expense("专家生活费", "dExpertAlimony")),
                    imported("专家零用费", expense("专家零用费", "dExpertPocketMoney")), imported("城市间交通费", expense("城市间交通费", "dCityTraffic")),
                    imported("其他费用", expense("其他费用", "dOtherOutlay")), lineTotal("实际支出合计数", "dTotal")},
        .fixedColumns = 3,
        .widthsByIndex = widths,
        .merges = {QRect(3, 0, 2, 1), QRect(3, 1, 2, 1)},
        .emptiedFrom = 3,
        .projectList = ProjectListTemplate{id == ReportTableId::SoftwareProgramme ? 4 : 5,
                                           traits.pocketMoneyTbl4And5 ? QStringLiteral("N2015")
                                           : traits.daysColumns       ? QStringLiteral("N")
                                                                      : QString()},
        .freezesProjectColumns = true,
        // Captions wider than the columns left at the grid's default wrap in their rows.
        .grid = {.rowSizing = RowSizing::On, .rowsGrowWithText = true},
    };
}

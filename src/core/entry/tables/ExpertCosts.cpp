/*
 * Builds the whole layout of the expert cost table as one returned value, with no state kept
 * between calls. Two local helpers give the count columns and the cost columns their shared
 * settings, and the traits decide only the extra argument of the project list template. The
 * through-2010 table starts from this result and changes it, finding columns by their stored
 * names, so renaming one here also affects that table.
 */
#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表三 (tbl3): one line per project with its type, the experts' stay, the experts and their costs. Counts are
// typed in the decimal editor, which takes whole numbers only when it commits; the total line draws their sums
// like its amounts.
ListTableDescription TableDescriptions::expertCosts(const ReportVariantTraits &traits)
{
    const auto counted = [](const char *caption, const char *stored) {
        return count(caption, stored, 100, edFloatEditBtn, Form::AsTyped, Form::Money);
    };
    // Sets the total line's form on the finished column, so every cost column sums in money form.
    const auto money = [](const char *caption, const char *stored) {
        ListTableColumn c = amount(caption, stored, true);
        c.totalForm = Form::Money;
        return c;
    };
    const QStringList types{QStringLiteral("普通项目"), QStringLiteral("重点项目"), QStringLiteral("特殊项目"),
                            QStringLiteral("文教项目")};
    // The merges address columns by position: QRect(4, 0, 2, 1) spans columns 4 and 5 of row 0,
    // the start and end dates, which is why the end date has an empty caption. A column inserted
    // before them would shift the dates away from the merges; removing the days column, at 6, does
    // not.
    return {
        .columns = {lineNumber(), imported("项目号", projectNumber("sProjectID", 160)), imported("项目名称", text("项目名称", "sProjectName", 100)),
                    imported("项目类别", projectType(120, types)), imported("专家来华起始时间", date("专家来华起止时间", "dateBegin", 120)),
                    imported("专家来华结止时间", date("", "dateEnd", 100)),
                    imported("专家来华天数", counted("专家来天数", "ddateNum")), imported("专家人数", counted("专家人次", "nExpertNumber")),
                    imported("专家姓名", text("专家姓名", "sExpertName", 120)), imported("专家国别", text("专家国别", "sExpertCountry", 100)),
                    imported("专家工薪", money("专家工薪", "dExpertPay")),
                    imported("国际旅费", money("国际旅费", "dIntViaticum")), imported("专家零用费", money("专家零用费", "dExpertPocketMoney")),
                    imported("专家生活费", money("专家生活费", "dRBTraffic")), imported("城市间交通费", money("城市间交通费", "dCityTraffic")),
                    imported("其他费用", money("其他费用", "dOtherOutlay")), lineTotal("合计", "dTotal", Form::Money)},
        .fixedRows = 2,
        .fixedColumns = 3,
        .merges = {QRect(4, 0, 2, 1), QRect(4, 1, 2, 1)},
        .emptiedFrom = 2,
        .fontFamily = QStringLiteral("宋体"),
        .projectList = ProjectListTemplate{3, traits.daysColumns ? QStringLiteral("N") : QString()},
        .freezesProjectColumns = true,
        .grid = {.rowSizing = RowSizing::On, .rowsGrowWithText = true, .scrollBarsAlwaysShown = true},
    };
}

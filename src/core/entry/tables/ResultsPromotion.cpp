#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表六 (tbl6), the results-promotion projects: the period and content of each project, its plan and the amount
// spent, both typed. The same in every year; old-version data heads the plan "计划数", and only the 2011-onward
// window takes its lines from a project list.
ListTableDescription TableDescriptions::resultsPromotion(const ReportVariantTraits &traits)
{
    const bool old = traits.variant == ReportVariant::OldVersionData;
    return {
        .columns = {lineNumber(), imported("项目号", projectNumber("sProjectID", 160)), imported("项目名称", text("项目名称", "sProjectName", 200)),
                    imported("专家来华起始时间", date("项目实施期间", "dateActualizeBegin", 100)), imported("专家来华结止时间", date("", "dateActualizeEnd", 100)),
                    imported("项目内容", text("项目内容", "sProjectContent", 200)), imported("经费计划数", amount(old ? "计划数" : "经费计划数", "dPlanMoney")),
                    imported("实际支出数", amount("实际支出数", "dPracticeMoney"))},
        .merges = {QRect(3, 0, 2, 1), QRect(3, 1, 2, 1)},
        .projectList = traits.layout == ReportLayout::Layout2011 ? std::optional(ProjectListTemplate{6}) : std::nullopt,
        // Rows size once a cell is selected; old-version data keeps the grid's own options.
        .grid = {.rowSizing = old ? RowSizing::Off : RowSizing::On},
    };
}

#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表六 (tbl6), the results-promotion projects: the period and content of each project, its plan and the amount
// spent, both typed. The same in every year.
ListTableSpec TableDescriptions::resultsPromotion()
{
    return {
        .columns = {lineNumber(), projectNumber("sProjectID", 160), text("项目名称", "sProjectName", 200),
                    date("项目实施期间", "dateActualizeBegin", 100), date("", "dateActualizeEnd", 100),
                    text("项目内容", "sProjectContent", 200), amount("经费计划数", "dPlanMoney", 120),
                    amount("实际支出数", "dPracticeMoney", 120)},
        .merges = {QRect(3, 0, 2, 1), QRect(3, 1, 2, 1)},
    };
}

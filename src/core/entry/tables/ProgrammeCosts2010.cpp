#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

namespace {

// Old-version data is only shown: each project with its head count and its expenses, the plan column being an
// expense of its own (中介服务费 or 突出贡献奖励费); three cells of the total line are drawn as computed.
ListTableDescription oldProgrammeCosts(ReportTableId id)
{
    const bool software = id == ReportTableId::SoftwareProgramme;
    ListTableColumn experts = count("专家人数", "nExpertNumber", 100, edNormal, Form::AsTyped);
    experts.align = software ? Align::Right : Align::Left;
    QList<ListTableColumn> columns{
        lineNumber({QString::fromUtf8(software ? "序号" : "行次"), QStringLiteral("1")}),
        projectNumber("sProjectID", 160),
        text("项目名称", "sProjectName", 200),
        experts,
        amount("专家工薪", "dExpertPay"),
        amount("国际旅费", "dIntViaticum"),
        amount("专家生活费", "dExpertAlimony"),
        software ? amount("中介服务费", "dAgencyService") : amount("突出贡献奖励费", "dOfferupEnc"),
        amount("其他费用", "dOtherOutlay"),
        amount("合计", "dTotal")};
    for (ListTableColumn &c : columns)
        c.sum = Sum::None;
    return {
        .columns = columns,
        .fixedColumns = 3,
        .totalsDrawnComputed = {5, 8, 9},
        .freezesProjectColumns = true,
    };
}

} // namespace

// 表四 (tbl4) and 表五 (tbl5) through 2010: the programme projects, one line per project with its experts' stay,
// the plan and the actual expenses by kind, ending in the line's actual total (the plan is no expense but has its
// total). The two differ in the plan's stored column and their default widths by column index.
ListTableDescription TableDescriptions::programmeCosts2010(ReportTableId id, const ReportVariantTraits &traits)
{
    if (traits.variant == ReportVariant::OldVersionData)
        return oldProgrammeCosts(id);
    const bool software = id == ReportTableId::SoftwareProgramme;
    const auto expense = [](const char *caption, const char *stored) { return amount(caption, stored, true); };
    constexpr int a = amountWidth;
    return {
        .columns = {lineNumber(), projectNumber("sProjectID", 0), text("项目名称", "sProjectName", 0),
                    date("专家来华起止时间", "dateBegin", 0), date("", "dateEnd", 0),
                    count("专家人数", "nExpertNumber", 0, edNumeric, Form::Count), text("专家姓名", "sExpertName", 0),
                    text("专家国别", "sExpertCountry", 0),
                    amount("经费计划数", software ? "dAgencyService" : "dOfferupEnc"),
                    expense("专家工薪", "dExpertPay"), expense("国际旅费", "dIntViaticum"),
                    expense("专家生活费", "dExpertAlimony"), expense("其他费用", "dOtherOutlay"),
                    lineTotal("实际支出合计数", "dTotal")},
        .fixedColumns = 3,
        .widthsByIndex = software ? QList<int>{40, 160, 200, 100, 100, 100, 200, 200, a, a, a, a, a, a}
                                  : QList<int>{40, 160, 200, 100, 120, 120, 120, 120, a, a, a, a, a, a},
        .merges = {QRect(3, 0, 2, 1), QRect(3, 1, 2, 1)},
        .emptiedFrom = 3,
        .countsReadWithLineTotals = true,
        .freezesProjectColumns = true,
        // Captions wider than the columns left at the grid's default wrap in their rows.
        .grid = {.rowSizing = RowSizing::On, .rowsGrowWithText = true},
    };
}

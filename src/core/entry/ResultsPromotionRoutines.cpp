/*
 * Lays out, edits, styles and stores the results-promotion table, leaving the row work to
 * ListTableLines. One field list, built in the constructor, ties each stored column to its grid
 * column and serves both load and save, so the two cannot drift apart. Captions, widths, editors
 * and styles go by the same column numbers, so a column that moves has to move in all of them
 * together.
 */
#include "core/entry/ResultsPromotionRoutines.h"

#include "core/entry/ColumnWidths.h"
#include "core/entry/ListTableLines.h"
#include "core/entry/ReportGridModel.h"

namespace {
constexpr int BeginColumn = 3;
constexpr int EndColumn = 4;
constexpr int PlanColumn = 6;
constexpr int SpentColumn = 7;

bool isAmount(int column)
{
    return column == PlanColumn || column == SpentColumn;
}
} // namespace

ResultsPromotionRoutines::ResultsPromotionRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    using K = ColumnKind;
    // The last value of each entry is the grid column. Column 0 has no entry, so its 行次 takes no
    // part in these fields.
    m_fields = {{QStringLiteral("sProjectID"), K::Text, 1},
                {QStringLiteral("sProjectName"), K::Text, 2},
                {QStringLiteral("dateActualizeBegin"), K::Date, BeginColumn},
                {QStringLiteral("dateActualizeEnd"), K::Date, EndColumn},
                {QStringLiteral("sProjectContent"), K::Text, 5},
                {QStringLiteral("dPlanMoney"), K::Money, PlanColumn},
                {QStringLiteral("dPracticeMoney"), K::Money, SpentColumn}};
}

void ResultsPromotionRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(8);
    // Only the rows above the first project line exist at this point.
    grid.setRowCount(ListTableLines::FirstLine);
    grid.setFixedRows(1);
    grid.setFixedColumns(0);
    const QList<int> widths{40, 160, 200, 100, 100, 200, 120, 120};
    for (int c = 0; c < widths.size(); ++c)
        grid.setColumnWidth(c, widths[c]);
    ColumnWidths::read(db(), table().gridNumber(), grid);

    // The period spans columns 3 and 4, hence the empty text for column 4 in both caption lists
    // below.
    grid.mergeCells(BeginColumn, ListTableLines::HeaderRow, 2, 1);
    grid.mergeCells(BeginColumn, ListTableLines::NumberRow, 2, 1);
    // Captions go by position from column 0; the printed 栏次 runs behind the grid column, with 栏次 4
    // standing over column 6.
    ListTableLines::writeCaptions(
        grid,
        {QStringLiteral("行次"), QStringLiteral("项目号"), QStringLiteral("项目名称"), QStringLiteral("项目实施期间"),
         QString(), QStringLiteral("项目内容"), QStringLiteral("经费计划数"), QStringLiteral("实际支出数")},
        {QStringLiteral("1"), QStringLiteral("栏次"), QStringLiteral("1"), QStringLiteral("2"), QString(),
         QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
}

void ResultsPromotionRoutines::load(ReportGridModel &grid)
{
    ListTableLines::load(db(), table().dbTable(), m_fields, grid);
}

void ResultsPromotionRoutines::recompute(ReportGridModel &grid)
{
    ListTableLines::writeAmountTotals(grid, {PlanColumn, SpentColumn});
}

CellEditor ResultsPromotionRoutines::editor(const ReportGridModel &, int column, int row) const
{
    // Only project lines open, in columns 1 to 7. The amounts of the total row come from
    // recompute, which would overwrite anything typed there.
    if (!ListTableLines::isLine(row) || column < 1 || column > SpentColumn)
        return CellEditor::readOnly();
    if (isAmount(column))
        return CellEditor::of(edFloatEditBtn);
    if (column == BeginColumn || column == EndColumn)
        return CellEditor::of(edDateEdit);
    return CellEditor::of(edNormal);
}

void ResultsPromotionRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    ListTableLines::plainFont(style);
    // The row test comes first, so the captions above the amounts are centred and not set right.
    if (row <= ListTableLines::NumberRow || column <= 1 || column == BeginColumn || column == EndColumn)
        style.align = CellStyle::Align::Center;
    else if (isAmount(column))
        style.align = CellStyle::Align::Right;
    else
        style.align = CellStyle::Align::Left;

    if (ListTableLines::isLine(row) && column > 0) {
        style.fill = CellColors::White;
        if (isAmount(column))
            style.form = CellStyle::Form::Money;
    } else if (row == ListTableLines::TotalRow && isAmount(column)) {
        style.fill = CellColors::Aqua;
    }
}

void ResultsPromotionRoutines::save(ReportGridModel &grid)
{
    ListTableLines::save(db(), table(), m_fields, grid);
}

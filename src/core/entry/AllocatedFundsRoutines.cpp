/*
 * Lays out, fills, totals and stores a list table with one project per line and two balances. The
 * field list built in the constructor ties each stored column to a grid column, and both load and
 * save work from it. Row handling is left to ListTableLines; what is decided here is which columns
 * are amounts, what may be edited and how cells look.
 */
#include "core/entry/AllocatedFundsRoutines.h"

#include "core/entry/ColumnWidths.h"
#include "core/entry/ListTableLines.h"
#include "core/entry/ReportGridModel.h"

namespace {
// The remaining grid columns are 0 for the line number, 1 for the project number and 3 for the
// unit name.
constexpr int NameColumn = 2;
constexpr int BeginColumn = 4;
constexpr int EndColumn = 5;

bool isAmount(int column)
{
    return column == BeginColumn || column == EndColumn;
}
} // namespace

AllocatedFundsRoutines::AllocatedFundsRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    using K = ColumnKind;
    // The order matters to save, which picks the project name by its position in this list.
    m_fields = {{QStringLiteral("sProjectID"), K::Text, 1},
                {QStringLiteral("sProjectName"), K::Text, NameColumn},
                {QStringLiteral("sUnitName"), K::Text, 3},
                {QStringLiteral("dYearBeginMoney"), K::Money, BeginColumn},
                {QStringLiteral("dYearEndMoney"), K::Money, EndColumn}};
}

void AllocatedFundsRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(6);
    grid.setRowCount(ListTableLines::FirstLine);
    grid.setFixedRows(1);
    grid.setFixedColumns(0);
    const QList<int> widths{40, 160, 200, 200, 120, 120};
    for (int c = 0; c < widths.size(); ++c)
        grid.setColumnWidth(c, widths[c]);
    // Runs after the defaults above, so any width it sets wins over them.
    ColumnWidths::read(db(), table().gridNumber(), grid);
    ListTableLines::writeCaptions(grid,
                                  {QStringLiteral("行次"), QStringLiteral("项目号"), QStringLiteral("项目名称"),
                                   QStringLiteral("单位名称"), QStringLiteral("年初数"), QStringLiteral("年末数")},
                                  {QStringLiteral("1"), QStringLiteral("栏次"), QStringLiteral("1"),
                                   QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
}

void AllocatedFundsRoutines::load(ReportGridModel &grid)
{
    ListTableLines::load(db(), table().dbTable(), m_fields, grid);
}

void AllocatedFundsRoutines::recompute(ReportGridModel &grid)
{
    ListTableLines::writeAmountTotals(grid, {BeginColumn, EndColumn});
}

CellEditor AllocatedFundsRoutines::editor(const ReportGridModel &, int column, int row) const
{
    // Column 0 shows the line number and stays read-only, as do the header, number and total rows.
    if (!ListTableLines::isLine(row) || column < 1 || column > EndColumn)
        return CellEditor::readOnly();
    return CellEditor::of(isAmount(column) ? edFloatEditBtn : edNormal);
}

void AllocatedFundsRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    ListTableLines::plainFont(style);
    if (row <= ListTableLines::NumberRow || column <= 1)
        style.align = CellStyle::Align::Center;
    else if (isAmount(column))
        style.align = CellStyle::Align::Right;
    else
        style.align = CellStyle::Align::Left;

    // The same cells that editor() opens are painted white; the two sums in the total row are
    // aqua.
    if (ListTableLines::isLine(row) && column > 0 && column <= EndColumn) {
        style.fill = CellColors::White;
        if (isAmount(column))
            style.form = CellStyle::Form::Money;
    } else if (row == ListTableLines::TotalRow && isAmount(column)) {
        style.fill = CellColors::Aqua;
    }
}

void AllocatedFundsRoutines::save(ReportGridModel &grid)
{
    // A line without a project name keeps a single blank as its name.
    QList<StoredField> fields = m_fields;
    // Index 1 is sProjectName, so reordering the constructor's list would put this rule on another
    // column. It is set on a copy, which leaves m_fields as load uses it. Only an empty name is
    // replaced; any other text is kept as it is.
    fields[1].storedAs = [](const QString &name) { return QVariant(name.isEmpty() ? QStringLiteral(" ") : name); };
    ListTableLines::save(db(), table(), fields, grid);
}

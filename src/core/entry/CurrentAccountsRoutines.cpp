/*
 * Lays out, loads, sums and stores a grid whose two halves share each row, with one total line
 * above the data lines. m_fields ties the stored columns to grid columns and serves both load and
 * save, while the row constants place the header, the total and the data for the methods. layout
 * comes first, since the other steps rely on its rows and columns. recompute writes the totals
 * into the grid, and save then hands that grid to TableStore.
 */
#include "core/entry/CurrentAccountsRoutines.h"

#include "core/entry/CellAmount.h"

#include "core/common/Currency.h"
#include "core/common/QzError.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ReportGridModel.h"

namespace {

constexpr int kMoneyColumns[] = {3, 4, 8, 9};
constexpr int kWidths[CurrentAccountsRoutines::ColumnCount] = {40, 120, 120, 120, 120, 40, 120, 120, 120, 120};
// Works out as 3 - 2 = 1, so the total line in row 3 is record 2 and the first data line in row 4
// is record 3.
constexpr int kRowOffset = CurrentAccountsRoutines::TotalRow - 2; // grid row = nLineID + 1

// Rows 0 to 3 of the layout, column by column.
const char *const kFixedTexts[][4] = {
    {"行", "次", "1", "2"},
    {"其他应付款部分", "单位或个人", "栏次", "合计"},
    {"", "其他应付款理由", "1", ""},
    {"", "年初数", "2", ""},
    {"", "年末数", "3", ""},
    {"行", "次", "1", "2"},
    {"其他款应收款部分", "单位或个人", "栏次", "合计"},
    {"", "其他款应收款理由", "4", ""},
    {"", "年初数", "5", ""},
    {"", "年末数", "6", ""},
};

// Must name the same columns as kMoneyColumns: that list drives the sums, this test the editors
// and styles.
bool isMoneyColumn(int column)
{
    return column == 3 || column == 4 || column == 8 || column == 9;
}

bool isLineNumberColumn(int column)
{
    return column == 0 || column == 5;
}

} // namespace

CurrentAccountsRoutines::CurrentAccountsRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    m_fields = {{QStringLiteral("sName1"), ColumnKind::Text, 1},
                {QStringLiteral("sReason1"), ColumnKind::Text, 2},
                {QStringLiteral("dYearBeginMoney1"), ColumnKind::Money, 3},
                {QStringLiteral("dYearEndMoney1"), ColumnKind::Money, 4},
                {QStringLiteral("sName2"), ColumnKind::Text, 6},
                {QStringLiteral("sReason2"), ColumnKind::Text, 7},
                {QStringLiteral("dYearBeginMoney2"), ColumnKind::Money, 8},
                {QStringLiteral("dYearEndMoney2"), ColumnKind::Money, 9}};
}

void CurrentAccountsRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(ColumnCount);
    grid.setRowCount(TotalRow + 1);
    grid.setFixedRows(1);
    grid.setFixedColumns(0);
    for (int c = 0; c < ColumnCount; ++c)
        grid.setColumnWidth(c, kWidths[c]);
    // Runs after the defaults so that a usable stored width replaces them and a column without one
    // keeps its default.
    ColumnWidths::read(db(), table().gridNumber(), grid);
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r <= TotalRow; ++r)
            grid.setCellText(c, r, QString::fromUtf8(kFixedTexts[c][r]));
    }
    // The half headings span their four columns; merged afterwards so that the texts of the spanned cells above
    // do not overwrite them.
    grid.mergeCells(1, 0, 4, 1);
    grid.mergeCells(6, 0, 4, 1);
}

void CurrentAccountsRoutines::load(ReportGridModel &grid)
{
    // Both 行次 columns show the stored line number of each record, and only of the records there are.
    QList<StoredField> shown{{QStringLiteral("nLineID"), ColumnKind::Integer, 0},
                             {QStringLiteral("nLineID"), ColumnKind::Integer, 5}};
    // The two line-number entries join only this call; save passes m_fields without them.
    TableStore::loadListTable(db(), table().dbTable(), shown + m_fields, kRowOffset, grid);
}

void CurrentAccountsRoutines::recompute(ReportGridModel &grid)
{
    // Without data lines the totals become empty texts, whereas lines that add up to nothing give
    // “0.00”.
    if (grid.rowCount() <= FirstLineRow) {
        for (int column : kMoneyColumns)
            grid.setCellText(column, TotalRow, QString());
        return;
    }
    for (int column : kMoneyColumns) {
        Currency sum;
        for (int row = FirstLineRow; row < grid.rowCount(); ++row)
            sum += CellAmount::read(grid, column, row);
        grid.setCellText(column, TotalRow, sum.format(Currency::Format::Money));
    }
}

CellEditor CurrentAccountsRoutines::editor(const ReportGridModel &, int column, int row) const
{
    if (row < FirstLineRow || column <= 0 || column >= ColumnCount)
        return CellEditor::readOnly();
    return CellEditor::of(isMoneyColumn(column) ? edFloatEditBtn : edNormal);
}

void CurrentAccountsRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    style.bold = false;
    style.textColor = CellColors::Black;
    // The header rows and both line-number columns keep the fill they arrive with. In the total
    // line the four amounts turn aqua and the other cells white.
    if (row >= TotalRow && !isLineNumberColumn(column))
        style.fill = row == TotalRow && isMoneyColumn(column) ? CellColors::Aqua : CellColors::White;
    if (row >= TotalRow && isMoneyColumn(column))
        style.form = CellStyle::Form::Money;
    if (row < TotalRow || isLineNumberColumn(column) || column == 1 || column == 6)
        style.align = CellStyle::Align::Center;
    else if (isMoneyColumn(column))
        style.align = CellStyle::Align::Right;
    else
        style.align = CellStyle::Align::Left;
}

void CurrentAccountsRoutines::save(ReportGridModel &grid)
{
    // Columns 1 and 6 hold the fields sName1 and sName2, so the caption has to be in the grid
    // before it is stored.
    grid.setCellText(1, TotalRow, QStringLiteral("合计"));
    grid.setCellText(6, TotalRow, QStringLiteral("合计"));
    TableStore::replaceListTable(db(), table(), m_fields, TotalRow, grid);
}

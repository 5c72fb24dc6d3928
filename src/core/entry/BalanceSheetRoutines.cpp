/*
 * Shows a two-sided balance sheet as a fixed form in which each amount cell has its own stored
 * column. The cell table feeds the field list that load and save share, while isEntered and
 * isComputed divide the same cells into typed and summed ones for editor and style. recompute
 * derives the summed cells from the text in the grid, so it has to run after amounts change and
 * before they are saved. A change to the form must keep the cell table, the two predicates and the
 * sums in step.
 */
#include "core/entry/BalanceSheetRoutines.h"

#include "core/entry/CellAmount.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ReportGridModel.h"

#include <array>

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 10;
constexpr std::array<int, kColumns> kWidths{220, 40, 160, 160, 220, 40, 160, 160};

// The amount cells: stored column, grid column, grid row, in storing order.
struct AmountCell
{
    const char *column;
    int gridColumn;
    int gridRow;
};
// The 26 cells are the 14 that isEntered accepts and the 12 that isComputed accepts; no cell is in
// both sets.
constexpr std::array<AmountCell, 26> kCells{{
    {"E0", 2, 3}, {"E1", 2, 4}, {"E2", 2, 5}, {"E3", 3, 3}, {"E4", 3, 4}, {"E5", 3, 5},
    {"E6", 2, 7}, {"E7", 3, 7}, {"E8", 6, 3}, {"E9", 7, 3}, {"E10", 6, 6}, {"E11", 6, 7},
    {"E12", 6, 8}, {"E13", 7, 6}, {"E14", 7, 7}, {"E15", 7, 8},
    {"A0", 2, 2}, {"A1", 3, 2}, {"A2", 2, 9}, {"A3", 3, 9}, {"A4", 6, 2}, {"A5", 7, 2},
    {"A6", 6, 5}, {"A7", 7, 5}, {"A8", 6, 9}, {"A9", 7, 9},
}};

const QStringList kHeader{"资产部类", "行次", "年初数", "年末数", "负债部类", "行次", "年初数", "年末数"};
const QStringList kColumnNumbers{"栏次", "", "1", "2", "栏次", "", "3", "4"};

// Captions of rows 2 to 9: asset side, then liability side; the 行次 are 1-8 and 9-16.
const QStringList kAssetCaptions{"一、资产合计", "    现金", "    银行存款", "    其他应付款", "",
                                 "二、拨出经费", "", "  资产部类总计"};
const QStringList kLiabilityCaptions{"三、负债合计", "    其他应收款", "", "四、净资产合计",
                                     "    拨入经费结转", "    “千人计划”配套引智经费结转",
                                     "     其他引智专项经费结转", "  负债部类总计"};

constexpr Currency::DashMode kLenient = Currency::DashMode::DashIsZero;

bool isAmountColumn(int column)
{
    return column == 2 || column == 3 || column == 6 || column == 7;
}

} // namespace

BalanceSheetRoutines::BalanceSheetRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    for (const AmountCell &c : kCells)
        m_fields << StoredField{QString::fromLatin1(c.column), ColumnKind::Money, c.gridColumn, c.gridRow};
}

// Rows 6 and 8 on the asset side and row 4 on the liability side are neither entered nor computed:
// they are the lines without amounts, so they stay read-only and unpainted.
bool BalanceSheetRoutines::isEntered(int column, int row)
{
    if (column == 2 || column == 3)
        return row == 3 || row == 4 || row == 5 || row == 7;
    if (column == 6 || column == 7)
        return row == 3 || row == 7 || row == 8;
    return false;
}

// These are exactly the cells recompute writes. A cell added to one must be added to the other, or
// a sum would lack its colour or a coloured cell its sum.
bool BalanceSheetRoutines::isComputed(int column, int row)
{
    if (column == 2 || column == 3)
        return row == 2 || row == 9;
    if (column == 6 || column == 7)
        return row == 2 || row == 5 || row == 6 || row == 9;
    return false;
}

void BalanceSheetRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(kColumns);
    grid.setRowCount(kRows);
    grid.setFixedRows(1);
    grid.setFixedColumns(0);
    for (int c = 0; c < kColumns; ++c)
        grid.setColumnWidth(c, kWidths[c]);
    // Comes after the default widths so that any width it sets replaces them.
    ColumnWidths::read(db(), table().gridNumber(), grid);

    for (int c = 0; c < kColumns; ++c) {
        grid.setCellText(c, 0, kHeader[c]);
        grid.setCellText(c, 1, kColumnNumbers[c]);
    }
    for (int i = 0; i < 8; ++i) {
        const int row = i + 2;
        grid.setCellText(0, row, kAssetCaptions[i]);
        grid.setCellText(1, row, QString::number(i + 1));
        grid.setCellText(4, row, kLiabilityCaptions[i]);
        grid.setCellText(5, row, QString::number(i + 9));
        for (int c : {2, 3, 6, 7})
            grid.setCellText(c, row, QString());
    }
}

// The totals are stored columns like the typed amounts, so they are part of the field list and are
// not summed here.
void BalanceSheetRoutines::load(ReportGridModel &grid)
{
    TableStore::loadFixedForm(db(), table().dbTable(), m_fields, grid);
}

void BalanceSheetRoutines::recompute(ReportGridModel &grid)
{
    // Opening column before closing column, each total after the cells it sums: a later step reads the text an
    // earlier one wrote, and an unreadable cell leaves the totals after it as they were.
    const auto cell = [&grid](int column, int row) { return CellAmount::read(grid, column, row, kLenient); };
    // With 100, 200 and 50 in rows 3 to 5, row 2 becomes 350.
    for (int c : {2, 3})
        CellAmount::write(grid, c, 2, cell(c, 3) + cell(c, 4) + cell(c, 5)); // A0, A1
    // Continuing that example, 40 in row 7 makes the asset total in row 9 390.
    for (int c : {2, 3})
        CellAmount::write(grid, c, 9, cell(c, 2) + cell(c, 7)); // A2, A3
    for (int c : {6, 7})
        CellAmount::write(grid, c, 2, cell(c, 3) + cell(c, 4)); // A4, A5: line 11 is always empty
    // The liability side builds upwards from row 7: row 6 must be written before row 5 copies it,
    // and row 5 before row 9 adds it. With 10 in row 3, 30 in row 7 and 20 in row 8, rows 6 and 5
    // become 50, row 2 becomes 10 and row 9 becomes 60.
    for (int c : {6, 7})
        CellAmount::write(grid, c, 6, cell(c, 7) + cell(c, 8)); // E10, E13
    for (int c : {6, 7})
        CellAmount::write(grid, c, 5, cell(c, 6)); // A6, A7
    for (int c : {6, 7})
        CellAmount::write(grid, c, 9, cell(c, 2) + cell(c, 5)); // A8, A9
}

CellEditor BalanceSheetRoutines::editor(const ReportGridModel &, int column, int row) const
{
    return isEntered(column, row) ? CellEditor::of(edFloatEditBtn) : CellEditor::readOnly();
}

void BalanceSheetRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    style.textColor = CellColors::Black;
    style.bold = false;
    if (row <= 1 || column == 1 || column == 5)
        style.align = CellStyle::Align::Center;
    else
        style.align = isAmountColumn(column) ? CellStyle::Align::Right : CellStyle::Align::Left;
    // Computed cells get only a colour; their form, like the fill of captions and empty lines,
    // stays as the caller passed it in.
    if (isEntered(column, row)) {
        style.fill = CellColors::White;
        style.form = CellStyle::Form::Money;
    } else if (isComputed(column, row)) {
        style.fill = CellColors::Aqua;
    }
}

void BalanceSheetRoutines::save(ReportGridModel &grid)
{
    // No recompute is called here, so the totals must already agree with the typed cells.
    TableStore::saveFixedForm(db(), table(), m_fields, grid);
}

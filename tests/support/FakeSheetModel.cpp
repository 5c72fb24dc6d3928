/*
 * Keeps each touched sheet as a list of rows that grows only as far as calls reach into it, so the
 * template's length is never needed. Changes go to the active sheet and extend its list first; the
 * const readers take a sheet number and never create an entry. Rows and columns count from 1,
 * while list positions count from 0.
 */
#include "support/FakeSheetModel.h"

#include <algorithm>

void FakeSheetModel::reset()
{
    m_sheets.clear();
    m_active = 1;
}

void FakeSheetModel::activate(int sheet)
{
    m_active = sheet;
    // The lookup creates the sheet's entry, so a sheet that is merely activated already counts as
    // changed.
    active();
}

FakeSheetModel::Sheet &FakeSheetModel::active()
{
    return m_sheets[m_active];
}

void FakeSheetModel::reach(Sheet &sheet, int row)
{
    while (sheet.rows.size() < row)
        sheet.rows.append(Row{++sheet.templateRowsTaken, {}, false});
}

void FakeSheetModel::write(int row, int column, const QVariant &value)
{
    Sheet &sheet = active();
    reach(sheet, row);
    if (value.isValid())
        sheet.rows[row - 1].cells[column] = value;
    else
        sheet.rows[row - 1].cells.remove(column);
}

void FakeSheetModel::fitRows(int row, int count)
{
    Sheet &sheet = active();
    reach(sheet, row + count - 1);
    for (int r = row; r < row + count; ++r)
        sheet.rows[r - 1].fitted = true;
}

void FakeSheetModel::insertRows(int row, int count)
{
    Sheet &sheet = active();
    reach(sheet, row);
    for (int i = 0; i < count; ++i)
        sheet.rows.insert(row - 1, Row{});
}

void FakeSheetModel::deleteRows(int row, int count)
{
    Sheet &sheet = active();
    // The doomed rows are taken from the template before removal; otherwise the rows that follow
    // would later get the numbers of the deleted ones.
    reach(sheet, row + count - 1);
    sheet.rows.remove(row - 1, count);
}

const FakeSheetModel::Row *FakeSheetModel::rowAt(int sheet, int row) const
{
    const auto found = m_sheets.constFind(sheet);
    if (found == m_sheets.cend() || row > found->rows.size())
        return nullptr;
    return &found->rows[row - 1];
}

QVariant FakeSheetModel::cell(int sheet, int row, int column) const
{
    const Row *r = rowAt(sheet, row);
    return r ? r->cells.value(column) : QVariant();
}

int FakeSheetModel::templateRow(int sheet, int row) const
{
    if (const Row *r = rowAt(sheet, row))
        return r->templateRow;
    const auto found = m_sheets.constFind(sheet);
    if (found == m_sheets.cend())
        return row;
    // After insertRows(3, 2) on a fresh sheet, 3 template rows are taken and 5 rows listed, so row
    // 6 is 3 + (6 - 5) = template row 4.
    return found->templateRowsTaken + (row - int(found->rows.size()));
}

bool FakeSheetModel::isFitted(int sheet, int row) const
{
    const Row *r = rowAt(sheet, row);
    return r && r->fitted;
}

SheetArea FakeSheetModel::area(int sheet) const
{
    const auto found = m_sheets.constFind(sheet);
    if (found == m_sheets.cend())
        return {};
    int columns = 0;
    for (const Row &row : found->rows)
        if (!row.cells.isEmpty())
            columns = std::max(columns, row.cells.lastKey());
    QList<QList<SheetCell>> rows;
    for (const Row &row : found->rows) {
        // Every row gets the width of the widest one, and unwritten cells stay default SheetCells.
        QList<SheetCell> cells(columns);
        for (auto it = row.cells.cbegin(); it != row.cells.cend(); ++it)
            cells[it.key() - 1] = sheetCellOf(it.value());
        rows.append(cells);
    }
    return SheetArea(1, 1, std::move(rows));
}

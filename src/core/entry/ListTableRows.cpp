#include "core/entry/ListTableRows.h"

#include "core/data/ReportTable.h"
#include "core/entry/ReportGridModel.h"

namespace {
// 表九 shows the 行次 of its right half in this column.
constexpr int SecondHalfLineColumn = 5;
} // namespace

ListTableRows::ListTableRows(const ReportTable &table, ReportGridModel &grid)
    : m_grid(grid), m_twoHalves(table.identifier == QLatin1String("CurrentAccounts"))
{
    m_firstDataRow = m_twoHalves ? 4 : 3;
}

int ListTableRows::rowCount() const
{
    return m_grid.rowCount();
}

void ListTableRows::numberLines()
{
    const int offset = m_firstDataRow - 3;
    for (int r = 1 + offset; r < rowCount(); ++r) {
        const QString number = QString::number(r - offset);
        m_grid.setCellText(0, r, number);
        if (m_twoHalves)
            m_grid.setCellText(SecondHalfLineColumn, r, number);
    }
}

void ListTableRows::append()
{
    const int row = rowCount();
    // Texts left beyond the last row would come back with it.
    m_grid.setRowCount(row + 1);
    m_grid.clearGridRow(row);
    numberLines();
}

int ListTableRows::insertAt(int row)
{
    if (!isDataRow(row)) {
        append();
        return rowCount() - 1;
    }
    m_grid.insertGridRows(row);
    m_grid.clearGridRow(row);
    numberLines();
    return row;
}

bool ListTableRows::remove(int row)
{
    if (!isDataRow(row))
        return false;
    m_grid.removeGridRows(row);
    numberLines();
    return true;
}

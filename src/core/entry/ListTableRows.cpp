#include "core/entry/ListTableRows.h"

#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"

#include <algorithm>

ListTableRows::ListTableRows(const ListTableDescription &desc, ReportGridModel &grid)
    : m_grid(grid), m_firstDataRow(desc.firstLine())
{
    for (int c = 0; c < desc.columns.size(); ++c)
        if (desc.columns[c].role == ListTableColumn::Role::LineNumber)
            m_numberColumns << c;
}

int ListTableRows::rowCount() const
{
    return m_grid.rowCount();
}

void ListTableRows::numberLines(int fromRow)
{
    const int offset = m_firstDataRow - 3;
    const int first = std::max(fromRow, 1 + offset);
    for (int c : m_numberColumns)
        m_grid.numberRows(c, first, first - offset);
}

void ListTableRows::append()
{
    const int row = rowCount();
    // Texts left beyond the last row would come back with it.
    m_grid.setRowCount(row + 1);
    m_grid.clearGridRow(row);
    numberLines(row);
}

int ListTableRows::insertAt(int row)
{
    if (!isDataRow(row)) {
        append();
        return rowCount() - 1;
    }
    m_grid.insertGridRows(row);
    m_grid.clearGridRow(row);
    numberLines(row);
    return row;
}

bool ListTableRows::remove(int row)
{
    if (!isDataRow(row))
        return false;
    m_grid.removeGridRows(row);
    numberLines(row);
    return true;
}

#pragma once

#include "core/platform/SheetCell.h"

#include <QList>

// The used area of one worksheet: a rectangle of cells from the first to the last cell that holds something.
// Row and column 0 of the area are the sheet's firstRow and firstColumn (counted from 1).
class SheetArea
{
public:
    SheetArea() = default;
    SheetArea(int firstRow, int firstColumn, QList<QList<SheetCell>> rows)
        : m_firstRow(firstRow), m_firstColumn(firstColumn), m_rows(std::move(rows))
    {
    }

    int firstRow() const { return m_firstRow; }
    int firstColumn() const { return m_firstColumn; }
    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return m_rows.isEmpty() ? 0 : int(m_rows.first().size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // A cell of the area by its index from 0; outside the area a cell is empty.
    const SheetCell &at(int row, int column) const
    {
        static const SheetCell empty;
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return empty;
        return m_rows[row][column];
    }

private:
    int m_firstRow = 1;
    int m_firstColumn = 1;
    QList<QList<SheetCell>> m_rows;
};

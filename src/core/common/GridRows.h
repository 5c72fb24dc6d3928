#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The least a grid of cell texts offers to routines that work on its rows without widgets.
// Cells are addressed (column, row), both from 0.
class GridRows
{
public:
    virtual ~GridRows() = default;
    virtual int columnCount() const = 0;
    virtual int rowCount() const = 0;
    virtual QString cellText(int column, int row) const = 0;
    virtual void setCellText(int column, int row, const QString &text) = 0;
    // Writes consecutive rows from firstRow, each row's texts from firstColumn on: the same as setCellText cell by
    // cell, which a grid that shows its cells may announce as one change.
    virtual void setRowTexts(int firstRow, int firstColumn, const QList<QStringList> &rows)
    {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                setCellText(firstColumn + c, firstRow + r, rows[r][c]);
    }
};

#pragma once

#include <QString>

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
};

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
    // The text as the grid keeps it; valid until the grid changes.
    virtual const QString &cellText(int column, int row) const = 0;
    virtual void setCellText(int column, int row, const QString &text) = 0;
    // Moves whole rows: row firstRow + i takes the texts, from firstColumn up to the last column, that row
    // firstRow + order[i] held (order: a permutation of 0 .. n-1). The same as setCellText cell by cell, which a
    // grid that holds its rows may do by moving them and announce as one change.
    virtual void permuteRows(int firstRow, int firstColumn, const QList<int> &order)
    {
        QList<QStringList> rows;
        for (int i = 0; i < order.size(); ++i) {
            QStringList texts;
            for (int c = firstColumn; c < columnCount(); ++c)
                texts << cellText(c, firstRow + order[i]);
            rows << texts;
        }
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < rows[i].size(); ++c)
                setCellText(firstColumn + c, firstRow + i, rows[i][c]);
    }
};

/*
 * Holds a GridRows table in memory as one string list per row, each cell empty at first, so that
 * grid routines can be tested without a widget.
 */
#pragma once

#include "core/common/GridRows.h"

#include <QList>
#include <QStringList>

// A grid of texts in memory, row by row.
class VectorGrid : public GridRows
{
public:
    VectorGrid(int columns, int rows) : m_columns(columns)
    {
        for (int r = 0; r < rows; ++r)
            m_rows << QStringList(QList<QString>(columns));
    }
    int columnCount() const override { return m_columns; }
    int rowCount() const override { return int(m_rows.size()); }
    // The column comes first in the call but the row first in storage: cellText(1, 3) reads
    // m_rows[3][1].
    const QString &cellText(int c, int r) const override { return m_rows.at(r).at(c); }
    void setCellText(int c, int r, const QString &t) override { m_rows[r][c] = t; }
    QStringList column(int c, int fromRow = 0) const
    {
        QStringList out;
        for (int r = fromRow; r < rowCount(); ++r)
            out << cellText(c, r);
        return out;
    }

private:
    int m_columns;
    QList<QStringList> m_rows;
};

#include "core/common/GridRowSorter.h"

#include "core/common/Gbk.h"
#include "core/common/QzError.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstring>

namespace {

// Sorts a copy of the rows in memory, each text key encoded once, and writes the rows back when done (or when a
// key fails, as far as they were exchanged): the grid sees one write per cell, not two per exchange.
class Sorter
{
public:
    Sorter(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric)
        : m_grid(grid), m_col(sortColumn), m_firstRow(firstRow), m_firstCol(firstColumn), m_ascending(ascending),
          m_numeric(numeric), m_keyMoves(sortColumn >= firstColumn)
    {
        const int columns = m_grid.columnCount();
        for (int r = firstRow; r < m_grid.rowCount(); ++r) {
            QStringList texts;
            for (int c = m_firstCol; c < columns; ++c)
                texts << m_grid.cellText(c, r);
            m_rows << texts;
            m_keys << (m_keyMoves ? QString() : m_grid.cellText(m_col, r));
            if (!m_numeric)
                m_bytes << Gbk::encode(key(int(m_rows.size()) - 1));
        }
    }

    void sort()
    {
        try {
            run(0, int(m_rows.size()) - 1);
        } catch (...) {
            writeBack();
            throw;
        }
        writeBack();
    }

private:
    void run(int low, int high)
    {
        const int middle = (low + high) / 2;
        const QString pivot = key(middle);
        const QByteArray pivotBytes = m_numeric ? QByteArray() : m_bytes[middle];
        const double pivotValue = m_numeric ? number(pivot.isEmpty() ? QStringLiteral("0") : pivot) : 0.0;
        int i = low;
        int j = high;
        do {
            while (before(i, pivotBytes, pivotValue))
                ++i;
            while (after(j, pivotBytes, pivotValue))
                --j;
            if (i <= j) {
                exchange(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (low < j)
            run(low, j);
        if (i < high)
            run(i, high);
    }

    QString &key(int row) { return m_keyMoves ? m_rows[row][m_col - m_firstCol] : m_keys[row]; }

    // <0, 0, >0 of the key of `row` against the pivot.
    int compareRow(int row, const QByteArray &pivotBytes, double pivotValue)
    {
        if (!m_numeric)
            return compareBytes(m_bytes[row], pivotBytes);
        QString &text = key(row);
        if (text.isEmpty()) {
            text = QStringLiteral("0");
            m_written = true;
        }
        const double v = number(text);
        return (v > pivotValue) - (v < pivotValue);
    }
    // Gbk::compare on encoded keys.
    static int compareBytes(const QByteArray &x, const QByteArray &y)
    {
        const int n = int(std::min(x.size(), y.size()));
        const int c = n ? std::memcmp(x.constData(), y.constData(), size_t(n)) : 0;
        if (c != 0)
            return c;
        return int(x.size() > y.size()) - int(x.size() < y.size());
    }
    bool before(int row, const QByteArray &pivotBytes, double pv)
    {
        const int c = compareRow(row, pivotBytes, pv);
        return m_ascending ? c < 0 : c > 0;
    }
    bool after(int row, const QByteArray &pivotBytes, double pv)
    {
        const int c = compareRow(row, pivotBytes, pv);
        return m_ascending ? c > 0 : c < 0;
    }
    static double number(const QString &text)
    {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok)
            throw QzError(QStringLiteral("“%1”不是有效的数字").arg(text));
        return v;
    }
    void exchange(int a, int b)
    {
        if (a == b)
            return;
        m_rows.swapItemsAt(a, b);
        if (m_keyMoves && !m_numeric)
            m_bytes.swapItemsAt(a, b);
        m_written = true;
    }

    void writeBack()
    {
        if (!m_written)
            return;
        m_grid.setRowTexts(m_firstRow, m_firstCol, m_rows);
        if (!m_keyMoves)
            for (int r = 0; r < m_keys.size(); ++r)
                m_grid.setCellText(m_col, m_firstRow + r, m_keys[r]);
    }

    GridRows &m_grid;
    int m_col;
    int m_firstRow;
    int m_firstCol;
    bool m_ascending;
    bool m_numeric;
    bool m_keyMoves; // the key column is one of those exchanged
    QList<QStringList> m_rows; // the rows from firstRow, their texts from firstColumn
    QStringList m_keys;        // the key texts when the key column stays in place
    QList<QByteArray> m_bytes; // the GBK keys of a text sort
    bool m_written = false;
};

} // namespace

void GridRowSorter::sort(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric)
{
    const int high = grid.rowCount() - 1;
    if (high - firstRow < 1)
        return;
    Sorter(grid, sortColumn, firstRow, firstColumn, ascending, numeric).sort();
}

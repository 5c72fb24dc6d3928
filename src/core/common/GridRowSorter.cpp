#include "core/common/GridRowSorter.h"

#include "core/common/Gbk.h"
#include "core/common/QzError.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstring>

namespace {

// Sorts the rows' keys in memory, each text key encoded once, keeping which row each place holds; the rows are
// moved once when done (or when a key fails, as far as they were exchanged), not two cells at a time.
class Sorter
{
public:
    Sorter(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric)
        : m_grid(grid), m_col(sortColumn), m_firstRow(firstRow), m_firstCol(firstColumn), m_ascending(ascending),
          m_numeric(numeric), m_keyMoves(sortColumn >= firstColumn && sortColumn < grid.columnCount())
    {
        for (int r = firstRow; r < m_grid.rowCount(); ++r) {
            m_order << r - firstRow;
            m_keys << m_grid.cellText(m_col, r);
            if (!m_numeric)
                m_bytes << Gbk::encode(m_keys.last());
        }
    }

    void sort()
    {
        try {
            run(0, int(m_order.size()) - 1);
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
        const QString pivot = m_keys[middle];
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

    // <0, 0, >0 of the key at place `row` against the pivot.
    int compareRow(int row, const QByteArray &pivotBytes, double pivotValue)
    {
        if (!m_numeric)
            return compareBytes(m_bytes[row], pivotBytes);
        if (m_keys[row].isEmpty()) {
            m_keys[row] = QStringLiteral("0");
            m_zeroed = true;
        }
        const double v = number(m_keys[row]);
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
    // Exchanging two rows moves their cells from the first moved column on; a key left of it stays in place.
    void exchange(int a, int b)
    {
        if (a == b)
            return;
        m_order.swapItemsAt(a, b);
        if (m_keyMoves) {
            m_keys.swapItemsAt(a, b);
            if (!m_numeric)
                m_bytes.swapItemsAt(a, b);
        }
        m_moved = true;
    }

    void writeBack()
    {
        if (m_moved)
            m_grid.permuteRows(m_firstRow, m_firstCol, m_order);
        // An empty key a numeric sort read as 0 holds "0" now.
        if (m_zeroed)
            for (int i = 0; i < m_keys.size(); ++i)
                if (m_grid.cellText(m_col, m_firstRow + i) != m_keys[i])
                    m_grid.setCellText(m_col, m_firstRow + i, m_keys[i]);
    }

    GridRows &m_grid;
    int m_col;
    int m_firstRow;
    int m_firstCol;
    bool m_ascending;
    bool m_numeric;
    bool m_keyMoves;           // the key column is one of those exchanged
    QList<int> m_order;        // the row (from firstRow) each place holds
    QStringList m_keys;        // the key text of each place
    QList<QByteArray> m_bytes; // their GBK bytes, for a text sort
    bool m_moved = false;
    bool m_zeroed = false;
};

} // namespace

void GridRowSorter::sort(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric)
{
    const int high = grid.rowCount() - 1;
    if (high - firstRow < 1)
        return;
    Sorter(grid, sortColumn, firstRow, firstColumn, ascending, numeric).sort();
}

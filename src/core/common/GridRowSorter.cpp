#include "core/common/GridRowSorter.h"

#include "core/common/Gbk.h"
#include "core/common/QzError.h"

namespace {

class Sorter
{
public:
    Sorter(GridRows &grid, int sortColumn, int firstColumn, bool ascending, bool numeric)
        : m_grid(grid), m_col(sortColumn), m_firstCol(firstColumn), m_ascending(ascending), m_numeric(numeric) {}

    void run(int low, int high)
    {
        const QString pivot = m_grid.cellText(m_col, (low + high) / 2);
        const double pivotValue = m_numeric ? number(pivot.isEmpty() ? QStringLiteral("0") : pivot) : 0.0;
        int i = low;
        int j = high;
        do {
            while (before(i, pivot, pivotValue))
                ++i;
            while (after(j, pivot, pivotValue))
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

private:
    // <0, 0, >0 of the key in `row` against the pivot.
    int compareRow(int row, const QString &pivot, double pivotValue)
    {
        if (!m_numeric)
            return Gbk::compare(m_grid.cellText(m_col, row), pivot);
        if (m_grid.cellText(m_col, row).isEmpty())
            m_grid.setCellText(m_col, row, QStringLiteral("0"));
        const double v = number(m_grid.cellText(m_col, row));
        return (v > pivotValue) - (v < pivotValue);
    }
    bool before(int row, const QString &pivot, double pv)
    {
        const int c = compareRow(row, pivot, pv);
        return m_ascending ? c < 0 : c > 0;
    }
    bool after(int row, const QString &pivot, double pv)
    {
        const int c = compareRow(row, pivot, pv);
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
        for (int c = m_firstCol; c < m_grid.columnCount(); ++c) {
            const QString t = m_grid.cellText(c, a);
            m_grid.setCellText(c, a, m_grid.cellText(c, b));
            m_grid.setCellText(c, b, t);
        }
    }

    GridRows &m_grid;
    int m_col;
    int m_firstCol;
    bool m_ascending;
    bool m_numeric;
};

} // namespace

void GridRowSorter::sort(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric)
{
    const int high = grid.rowCount() - 1;
    if (high - firstRow < 1)
        return;
    Sorter(grid, sortColumn, firstColumn, ascending, numeric).run(firstRow, high);
}

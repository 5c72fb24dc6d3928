/*
 * Adds, removes and sorts the data lines of a list table's grid and keeps their line numbers
 * running. An insertion or removal shifts the rows below it, so each is followed by a renumbering.
 * Totals are not touched here; the caller sees to them.
 */
#include "core/entry/ListTableRows.h"

#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"

#include "core/common/GridRowSorter.h"

#include <algorithm>
#include <charconv>

ListTableRows::ListTableRows(const ListTableDescription &desc, ReportGridModel &grid)
    : m_grid(grid), m_firstDataRow(desc.firstLine())
{
    for (int c = 0; c < desc.columns.size(); ++c)
        if (desc.columns[c].role == ListTableColumn::Role::LineNumber)
            m_numberColumns << c;
}

int ListTableRows::linesOf(const ListTableDescription &desc, const ReportGridModel &grid)
{
    return std::max(0, grid.rowCount() - desc.firstLine());
}

QString ListTableRows::limitText(const QString &reportName, qsizetype lines)
{
    return QStringLiteral("%1最多能容纳 %2 行，现有 %3 行").arg(reportName).arg(mostLines).arg(lines);
}

// Meant for a count above the limit: 3 lines too many ask for 3 to be deleted.
QString ListTableRows::beyondLimitText(const QString &reportName, qsizetype lines)
{
    return limitText(reportName, lines) + QStringLiteral("，删去 %1 行后才能保存").arg(lines - mostLines);
}

int ListTableRows::rowCount() const
{
    return m_grid.rowCount();
}

// Numbers follow the row: with the first data row at 4 the offset is 1, so row 4 shows 3. Rows
// above fromRow are checked first, and numbering starts at the earliest wrong one, so an older gap
// is closed as well.
void ListTableRows::numberLines(int fromRow)
{
    const int offset = m_firstDataRow - 3;
    const int top = 1 + offset;
    const int first = firstMisnumbered(top, std::max(fromRow, top));
    for (int c : m_numberColumns)
        m_grid.numberRows(c, first, first - offset);
}

// Compares against digits in a stack buffer, which spares making a string for each row. When
// nothing differs it returns end, cut to the row count.
int ListTableRows::firstMisnumbered(int top, int end) const
{
    const int offset = m_firstDataRow - 3;
    end = std::min(end, rowCount());
    char digits[16];
    for (int r = top; r < end; ++r) {
        const auto written = std::to_chars(digits, digits + sizeof digits, r - offset);
        const QLatin1StringView number(digits, written.ptr);
        for (int c : m_numberColumns)
            if (m_grid.cellText(c, r) != number)
                return r;
    }
    return end;
}

void ListTableRows::append()
{
    const int row = rowCount();
    // Texts left beyond the last row would come back with it.
    m_grid.setRowCount(row + 1);
    m_grid.clearGridRow(row);
    numberLines(row);
}

// A row outside the data lines means an append, and the row returned tells the caller where the
// line went.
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

void ListTableRows::sort(bool ascending)
{
    if (canSort())
        GridRowSorter::sort(m_grid, 1, m_firstDataRow, 1, ascending, false);
}

bool ListTableRows::remove(int row)
{
    if (!isDataRow(row))
        return false;
    m_grid.removeGridRows(row);
    numberLines(row);
    return true;
}

#pragma once

#include "core/data/ReportTable.h"

#include <QList>
#include <QString>

class ReportGridModel;
struct ListTableDescription;

// The lines of a list table's grid as the row commands see them: the header rows and the total line on top, the
// data lines below, each showing its 行次 in the table's line-number columns (the grid row less the row offset,
// which becomes its nLineID when stored).
//
// Every command works on the grid only; after it every line shows its number, from the 栏次 row down. Nothing is
// recomputed here.
class ListTableRows
{
public:
    // The data lines a list table holds: under its total line (2), up to the highest line number.
    static constexpr int mostLines = ReportTable::highestLineNumber - 2;
    // The data lines of a grid laid out as the description has it.
    static int linesOf(const ListTableDescription &desc, const ReportGridModel &grid);
    // "表三最多能容纳 65533 行，现有 65533 行": how every message about a table's line limit begins.
    static QString limitText(const QString &reportName, qsizetype lines);
    // A table that holds more lines than it can (a year stored so elsewhere): why it cannot be saved as it is.
    static QString beyondLimitText(const QString &reportName, qsizetype lines);

    ListTableRows(const ListTableDescription &desc, ReportGridModel &grid);

    int firstDataRow() const { return m_firstDataRow; }
    bool isDataRow(int row) const { return row >= m_firstDataRow && row < rowCount(); }

    // Writes each row's 行次 from line 1 (the 栏次 row) down to the last row, as one change. The rows above fromRow
    // are written only from the first that does not show its number (a gap in the stored line numbers).
    void numberLines(int fromRow = 0);
    // 增行: an empty line at the end.
    void append();
    // 插行: an empty line at the row of a data line, the lines from there on one row down; anywhere else the
    // empty line goes to the end. Returns the row of the new line.
    int insertAt(int row);
    // 删行: removes a data line, the lines below move up. False, and nothing changes, for any other row.
    bool remove(int row);
    // Sorting needs at least one data line under the total line.
    bool canSort() const { return rowCount() > m_firstDataRow; }
    // 升序/降序: the data lines by 项目号 as text, each moving whole from column 1 on; the 行次 in column 0 stay
    // in place. Throws what the sort throws.
    void sort(bool ascending);

private:
    int rowCount() const;
    // The first row from top on, and before end, whose line-number cells do not show its number; end if none.
    int firstMisnumbered(int top, int end) const;

    ReportGridModel &m_grid;
    int m_firstDataRow;
    QList<int> m_numberColumns;
};

#pragma once

#include <QList>

// Works out in memory where the row steps of a list sheet leave its lines and template rows: each line
// written into row nLineID + rowBase, a row inserted at the line's row + insertOffset after it, and the
// trailingRows rows below the last line deleted, the keptRows right below it left standing. The end state comes out as a few block deletes and
// inserts on the template's rows and the final row of every line, so that a sheet of thousands of lines costs
// a handful of office calls instead of one insert per line. Inserted rows take the format of the row above
// them either way; the templates format their list rows alike, so the sheet ends the same.
class ListRowPlan
{
public:
    struct Block
    {
        int row;
        int count;
    };

    // lineRows: the row each line is written into, in the order the lines come; throws QzError when a row
    // falls outside a worksheet.
    ListRowPlan(const QList<int> &lineRows, int insertOffset, int trailingRows, int keptRows = 0);

    // Template rows to delete, to be done in this order on the template as it stands (bottom first).
    const QList<Block> &deletes() const { return m_deletes; }
    // Rows to insert afterwards, in this order (top first).
    const QList<Block> &inserts() const { return m_inserts; }
    // The row that line i (in the order given) stands in when the steps are done. Lines written into one row
    // share it; written in their order, the last one's cells win as they would.
    int finalRow(int line) const { return m_finalRows.at(line); }

private:
    QList<Block> m_deletes;
    QList<Block> m_inserts;
    QList<int> m_finalRows;
};

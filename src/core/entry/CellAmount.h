#pragma once

#include "core/common/Currency.h"
#include "core/common/QzError.h"

class ReportGridModel;

// A cell text that a recompute cannot read as the number its column holds, at (column, row) of its grid. The text
// says only what is wrong ("不是数字"); the table's routines know what the user calls the cell, and named() puts
// that in front.
class UnreadableCellText : public QzError
{
public:
    UnreadableCellText(int column, int row, const QString &why) : UnreadableCellText(column, row, why, why) {}
    int column() const { return m_column; }
    int row() const { return m_row; }
    // What is wrong, without the cell: "不是数字".
    const QString &why() const { return m_why; }
    // The same failure told with the cell's name: "表十一 行次1（…） 金额不是数字".
    UnreadableCellText named(const QString &cellName) const { return {m_column, m_row, m_why, cellName + m_why}; }

private:
    UnreadableCellText(int column, int row, const QString &why, const QString &text)
        : QzError(text), m_column(column), m_row(row), m_why(why)
    {
    }

    int m_column;
    int m_row;
    QString m_why;
};

// Amount cells as a recompute reads and writes them.
namespace CellAmount {
// The cell's text as money: thousands separators ignored, the empty text 0; with DashIsZero a lone "-" is 0 too.
// Throws UnreadableCellText when the text is no number, which ends the recompute at that cell.
Currency read(const ReportGridModel &grid, int column, int row,
              Currency::DashMode mode = Currency::DashMode::Strict);
// A head count or a number of days: the same reading, and a value with decimals is no number either.
Currency readCount(const ReportGridModel &grid, int column, int row);
// The count check of readCount on an amount already read from that cell.
Currency asCount(Currency value, int column, int row);
// A computed amount, "#,##0.00" also when it is 0. Returns the amount the written text reads as.
Currency write(ReportGridModel &grid, int column, int row, Currency value);
// The amount that the text write gives a value reads as: the value to two decimals.
Currency shown(Currency value);
}

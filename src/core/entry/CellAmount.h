#pragma once

#include "core/common/Currency.h"
#include "core/common/QzError.h"

class ReportGridModel;

// A cell text that a recompute cannot read as the number its column holds; names the cell.
class UnreadableCellText : public QzError
{
public:
    using QzError::QzError;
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

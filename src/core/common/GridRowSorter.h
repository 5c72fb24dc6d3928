#pragma once

#include "core/common/GridRows.h"

// Sorts the rows firstRow .. rowCount-1 of a grid by one column: text order is the byte order of GBK, numeric order
// reads the texts as floating-point numbers (an empty cell is written as "0" first). Exchanging two rows exchanges
// their cells from firstColumn on. Throws QzError when a key is no number; rows stay as far as they were exchanged.
// The sort is not stable.
namespace GridRowSorter {
void sort(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric);
}

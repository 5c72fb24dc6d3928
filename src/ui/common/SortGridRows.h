#pragma once

#include <functional>

class GridRows;

// Sorts grid rows (GridRowSorter); a failure is shown in the "系统错误" box and the rows stay as far as they were
// exchanged. No error reaches the caller.
void SortGridRows(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric);
// Runs a sort that throws on failure (a document's own sort of its rows) and shows its failure in the same box.
void RunGridSort(const std::function<void()> &sort);

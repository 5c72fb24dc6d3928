#pragma once

class GridRows;

// Sorts grid rows (GridRowSorter); a failure is shown in the "系统错误" box and the rows stay as far as they were
// exchanged. No error reaches the caller.
void SortGridRows(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric);

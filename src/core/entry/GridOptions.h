#pragma once

// How a report table's grid behaves beyond its cells, as its description says.
struct GridOptions
{
    bool rowSizing = false;             // the user can size rows
    bool rowsGrowWithText = false;      // a row grows to show a long text whole
    bool scrollBarsAlwaysShown = false;
    bool tabMovesBetweenCells = false;  // Tab and Shift+Tab move the current cell
};

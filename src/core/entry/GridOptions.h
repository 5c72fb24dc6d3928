#pragma once

// When the user can size a grid's rows by dragging a row's lower border: never, always, or by the current cell,
// as the table's editor choice says (a cell that can be typed into, or one that cannot).
enum class RowSizing {
    Off,
    On,
    OnEditableCells,
    OnReadOnlyCells,
};

// How a report table's grid behaves beyond its cells, as its description says.
struct GridOptions
{
    RowSizing rowSizing = RowSizing::Off;
    bool rowsGrowWithText = false;      // long texts wrap, and a row grows to show its texts whole
    bool scrollBarsAlwaysShown = false;
};

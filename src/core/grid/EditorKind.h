#pragma once

// The inline editor a grid cell opens with.
enum EditorKind {
    edNormal,       // plain text
    edFloatEditBtn, // decimal number
    edNumeric,      // whole number
    edDateEdit,     // date picker; the empty date clears the cell
    edComboList     // pick list of fixed items, no typing
};

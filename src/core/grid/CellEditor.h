#pragma once

#include "core/grid/EditorKind.h"

#include <QStringList>

// Whether a grid cell can be typed into, and with which editor. Items are the choices of edComboList.
struct CellEditor
{
    bool editable = true;
    EditorKind kind = edNormal;
    QStringList items;
    // A count takes whole numbers only: a number with decimals is refused when the editor commits, the refusal
    // naming the cell so, as its table names it to the user. Empty for any other cell.
    QString countCellName = {};

    static CellEditor readOnly() { return {false, edNormal, {}}; }
    static CellEditor of(EditorKind kind, QStringList items = {}) { return {true, kind, std::move(items)}; }
};

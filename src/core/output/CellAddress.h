#pragma once

#include <QString>
#include <optional>
#include <utility>

// A cell named in A1 form ("C7"): its row and column, from 1.
namespace CellAddress {
// No value for a text that names no cell.
std::optional<std::pair<int, int>> parse(const QString &cell);
// The name of the cell at a row and column (from 1).
QString name(int row, int column);
}

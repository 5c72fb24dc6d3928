#pragma once

#include "core/data/ColumnMetadata.h"

#include <QString>
#include <QVariant>
#include <optional>

// How a stored value shows in a grid cell and how a cell text is stored, for every kind of column.
namespace CellValues {
// Money "#,##0.00" and counts as plain digits, both empty when 0; dates in the display form, empty for the empty
// date, a stored text that is no date as it stands; texts as stored.
QString shown(ColumnKind kind, const QVariant &stored);
// The value a cell text is stored as: numbers without their thousands separators (0 when empty), dates as stored
// dates (the empty date when empty), texts as typed. No value when the text is no number or no date of its kind;
// a whole-number column takes no decimals.
std::optional<QVariant> stored(ColumnKind kind, const QString &text);
}

#pragma once

#include "core/common/Currency.h"
#include "core/data/ColumnMetadata.h"

#include <QString>
#include <QVariant>
#include <optional>

// How a stored value shows in a grid cell and how a cell text is stored, for every kind of column.
namespace CellValues {
// Money "#,##0.00" and counts as plain digits rounded as the save rounds (halves away from zero), both empty when
// 0; dates in the display form, empty for the empty date, a stored text that is no date as it stands; texts as
// stored. A number beyond what an amount holds shows as the largest amount that can be typed, with its sign.
QString shown(ColumnKind kind, const QVariant &stored);
// The amount a stored number shows as: itself, or the largest typed amount with its sign when it is beyond what an
// amount holds.
Currency amountOf(ColumnKind kind, const QVariant &stored);
// Whether a stored value is a number beyond what an amount holds (NaN and Inf are no number).
bool isBeyondAmount(const QVariant &stored);
// The largest amount that can be typed into a cell of the kind and shown as typed, which a number beyond what an
// amount holds shows as.
Currency largestTyped(ColumnKind kind);
// Whether the next save can store again the text the stored value shows as: a text that is no date in a date
// column shows as it stands and cannot be.
bool storesAgain(ColumnKind kind, const QVariant &stored);
// A stored value as a message quotes it: numbers in their shortest form, written out in digits where a cell could
// hold them ("-100000000000", "0.00005"), else with an exponent ("1e+20", "inf").
QString storedText(const QVariant &stored);
// The longest text a cell's editor takes and a spreadsheet cell holds.
constexpr qsizetype longestText = 32767;
// The value a cell text is stored as: numbers without their thousands separators (0 when empty), dates as stored
// dates (the empty date when empty), texts as typed. No value when the text is no number or no date of its kind;
// a whole-number column takes no decimals.
std::optional<QVariant> stored(ColumnKind kind, const QString &text);
// Why stored gives no value for the text: "不是数字", "不是整数" or "不是日期".
QString whyNotStored(ColumnKind kind, const QString &text);
}

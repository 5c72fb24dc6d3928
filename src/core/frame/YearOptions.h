#pragma once

#include <QString>
#include <optional>

class DbConnection;

// The autosave interval kept in the options row (id 1) of a year database. The program never inserts that row.
namespace YearOptions {
inline constexpr int minInterval = 1;
inline constexpr int maxInterval = 30;

// nInterval as stored (an empty value reads as 0); no value when the year database has no options row.
std::optional<int> storedInterval(const DbConnection &year);
// A typed interval: out of range goes to the nearer bound, a text that is no whole number counts as 1.
int intervalFromText(const QString &text);
// Stores the interval in the options row; false when there is no such row (nothing was stored).
bool storeInterval(const DbConnection &year, int minutes);
}

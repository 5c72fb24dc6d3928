#pragma once

#include <QString>

// Column lists for selects over the numbered columns of the report tables.
namespace ColumnList {
// "E0,E1,…" for prefix + from up to prefix + to.
QString numbered(const QString &prefix, int from, int to);
}

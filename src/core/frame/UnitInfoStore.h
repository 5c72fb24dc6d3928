#pragma once

#include "core/frame/UnitInfo.h"

class DbConnection;

// Writes the reporting unit. A year database holds one unit row: saving updates the row UnitInfo::read returns,
// even one without a unit code, and inserts the row (ID 2) only when the table is empty, so saving twice never
// leaves two units behind. Failing statements throw DbError.
class UnitInfoStore
{
public:
    enum class Outcome { Updated, Inserted };
    // The unit's id is ignored: the row keeps its key, a new row gets 2.
    static Outcome save(const DbConnection &year, const UnitInfo &unit);
};

#pragma once

#include "core/data/ColumnMetadata.h"

class DbConnection;

// Adds to a year database the columns of the schema that the given step puts in (ColumnOrigin) and the database
// lacks, table by table in the schema's order, each with its schema type. Each column is looked for and added on
// its own, in whatever transaction the caller holds; a failing statement throws DbError and, outside a
// transaction, the columns added before it stay.
namespace ColumnAdditions {
void addMissing(const DbConnection &year, ColumnOrigin origin);
}

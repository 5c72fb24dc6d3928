#pragma once

#include "core/data/ColumnMetadata.h"
#include "core/data/ReportLayout.h"

class DbConnection;

// Adds to a year database the columns of the schema that the given step puts in (ColumnOrigin) and the database
// lacks, table by table in the schema's order, each with its schema type. Each column is looked for and added on
// its own, in whatever transaction the caller holds; a failing statement throws DbError in the words of the
// addition and, outside a transaction, the columns added before it stay.
namespace ColumnAdditions {
void addMissing(const DbConnection &year, ColumnOrigin origin);

// Before a year of the layout is read, by its entry window at each opening and by its print, preview, export and
// audit: the 2011-onward layout reads the columns that ColumnOrigin::Reading2011 marks, which a year that never
// had its 2011-onward entry window opened lacks; a through-2010 year is read without them and keeps not having
// them.
void addBeforeReading(const DbConnection &year, ReportLayout layout);
}

/*
 * Adds the entry window's columns by passing their origin to ColumnAdditions.
 */
#include "core/entry/EntryColumnAdditions.h"

#include "core/data/ColumnAdditions.h"

void EntryColumnAdditions::run(const DbConnection &year)
{
    ColumnAdditions::addMissing(year, ColumnOrigin::EntryWindowOpening);
}

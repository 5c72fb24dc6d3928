#pragma once

#include "core/data/ReportTable.h"
#include "core/data/ReportVariantTraits.h"

class DbConnection;

// What the routines of one report table work with in the entry window: the table's catalogue entry, the report
// variant of the account year, the year as a number and the year database.
struct EntryTableContext
{
    const ReportTable &table;
    const ReportVariantTraits &traits;
    int year;
    const DbConnection &db;
};

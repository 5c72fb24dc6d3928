#pragma once

#include "core/data/ReportTable.h"
#include "core/data/YearContext.h"

// What the routines of one report table work with in the entry window: the table's catalogue entry and the year.
struct EntryTableContext
{
    const ReportTable &table;
    const YearContext &year;
};

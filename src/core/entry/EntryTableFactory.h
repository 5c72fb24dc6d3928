#pragma once

#include "core/entry/ReportTableRoutines.h"

#include <memory>

// The routines of each report table of the entry window, chosen by the table's identifier; each routine set
// branches on the year variant of its context itself.
class EntryTableFactory
{
public:
    static std::unique_ptr<ReportTableRoutines> make(const EntryTableContext &context);
};

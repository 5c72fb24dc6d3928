#pragma once

#include "core/data/ReportVariantTraits.h"

#include <QString>
#include <functional>

class DbConnection;

// What an audit run works with: the year database, the year's report variant, the account year as its text
// (project-ID prefixes are built from it) and where the run reports its progress. Callers fill it from the data
// module and the program-wide values; a test fills it alike.
struct AuditRunContext
{
    const DbConnection &year;
    const ReportVariantTraits &traits;
    QString yearText;
    // Told once, when the run opens its progress, with the bar's maximum.
    std::function<void(int maximum)> progressOpened;
    // Told each advance, in steps of the bar.
    std::function<void(int steps)> advanced;
};

/*
 * Parses the year once and looks up its traits; the context refers to db, which must outlive it.
 */
#include "core/data/YearContext.h"

#include "core/data/YearBreakpoints.h"

YearContext YearContext::open(const DbConnection &db, const QString &yearText, const QString &dataVersion)
{
    const int year = YearBreakpoints::yearNumber(yearText);
    return YearContext{yearText, year, dataVersion, YearBreakpoints::traits(dataVersion, year), db};
}

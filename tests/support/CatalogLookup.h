#pragma once

#include "core/data/ReportCatalog.h"

// The catalogue's table of a layout by its report number or its storage table; nullptr when the layout has none.
inline const ReportTable *catalogTableNumbered(ReportLayout layout, int reportNumber)
{
    for (const ReportTable &t : ReportCatalog::tables(layout))
        if (t.reportNumber == reportNumber)
            return &t;
    return nullptr;
}

inline const ReportTable *catalogTableStoredIn(ReportLayout layout, const QString &dbTable)
{
    for (const ReportTable &t : ReportCatalog::tables(layout))
        if (t.dbTable() == dbTable)
            return &t;
    return nullptr;
}

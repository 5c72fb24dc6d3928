#pragma once

#include "core/data/ReportVariantTraits.h"

#include <QString>

class DbConnection;

// The account year a window works on, opened once: its text and number, the data version, the report variant's
// traits and the year database.
struct YearContext
{
    QString yearText; // gsCurYear as the user picked it
    int year;
    QString dataVersion;
    const ReportVariantTraits &traits;
    const DbConnection &db;

    static YearContext open(const DbConnection &db, const QString &yearText, const QString &dataVersion);
};

#pragma once

#include "core/data/ReportVariant.h"

#include <QString>

// What a stored column holds. Amounts are read and summed as Currency; counts and days are whole numbers.
enum class ColumnKind {
    Integer, // line numbers, keys, settings
    Money,
    Count,
    Days,
    Text,
    Date, // yyyy-MM-dd, 1900-01-01 for an empty date
    YesNo,
};

// Who puts the column into a year database made by an older installation (ColumnAdditions adds those of one
// origin). The template holds all of them.
enum class ColumnOrigin {
    Template,
    StartUpgrade,       // added at start for new-version data
    Reading2011,        // added before a 2011-onward year is read (ColumnAdditions::addBeforeReading)
    AuditPrint,         // added by the through-2010 audit print
};

// One column of a year-database table.
struct ColumnMetadata
{
    QString name;
    ColumnKind kind;
    // The variants in which the column carries a meaning; empty for a column that readers only select.
    ReportVariants usedIn;
    ColumnOrigin origin;

    QString sqlType() const; // REAL, INTEGER or TEXT
};

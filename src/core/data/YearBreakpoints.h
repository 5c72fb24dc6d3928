#pragma once

#include "core/data/ReportLayout.h"
#include "core/data/ReportVariant.h"
#include "core/data/ReportVariantTraits.h"

#include <QString>

// The one place that turns a data version and an account year into a report variant. Years are compared as
// numbers; a year text that is no number counts as 0, which falls to the through-2010 layout.
class YearBreakpoints
{
public:
    static constexpr int Layout2011From = 2011;
    static constexpr int Tbl11From = 2013; // also 表二's new lines and the 2013 template
    static constexpr int DaysColumnsFrom = 2014; // also the 2014 template and rule set
    static constexpr int PocketMoneyFrom = 2015; // also the 2015 rule set

    static ReportVariant variantOf(const QString &dataVersion, int year);
    static ReportVariant variantOf(const QString &dataVersion, const QString &year);
    static const ReportVariantTraits &traits(ReportVariant variant);
    static const ReportVariantTraits &traits(const QString &dataVersion, int year);
    static ReportLayout layoutOf(const QString &dataVersion, int year);
    static int yearNumber(const QString &year);
};

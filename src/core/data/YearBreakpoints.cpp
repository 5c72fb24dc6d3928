/*
 * Turns a data version and an account year into a report variant, and a variant into its traits. A
 * single table holds both the year from which a variant applies and everything that changes with
 * it, so a new year is a new row there. The variantOf overloads pick the row's key, and traits and
 * layoutOf build on that choice.
 */
#include "core/data/YearBreakpoints.h"

#include "core/data/DataVersion.h"

#include <array>

namespace {

using enum ReportVariant;

// Built on first use and kept until the program ends, so references handed out by traits() stay
// valid. A from-year of 0 marks the two rows that are not chosen by year.
const std::array<ReportVariantTraits, 6> &traitTable()
{
    // Rows of the new-version variants stand in ascending years.
    static const std::array<ReportVariantTraits, 6> table{{
        // variant, from year, layout,
        //   new 表二 lines, stores 表十一, days columns, pocket money 表四/五,
        //   rule set, comparison with last year, report template
        {OldVersionData, 0, ReportLayout::Layout2010,
         false, false, false, false,
         AuditRuleSet::None, ComparisonVariant::None, QStringLiteral("Model.xlt")},
        {Layout2010, 0, ReportLayout::Layout2010,
         false, false, false, false,
         AuditRuleSet::AuditRules2010, ComparisonVariant::Layout2010, QStringLiteral("NModel.xlt")},
        {Y2011, YearBreakpoints::Layout2011From, ReportLayout::Layout2011,
         false, false, false, false,
         AuditRuleSet::AuditRules2011, ComparisonVariant::Before2013, QStringLiteral("NModel2011.xlt")},
        {Y2013, YearBreakpoints::Tbl11From, ReportLayout::Layout2011,
         true, true, false, false,
         AuditRuleSet::AuditRules2011, ComparisonVariant::Year2013, QStringLiteral("NModel2013.xlt")},
        {Y2014, YearBreakpoints::DaysColumnsFrom, ReportLayout::Layout2011,
         true, true, true, false,
         AuditRuleSet::AuditRules2014, ComparisonVariant::From2014, QStringLiteral("NModel2015.xlt")},
        {Y2015, YearBreakpoints::PocketMoneyFrom, ReportLayout::Layout2011,
         true, true, true, true,
         AuditRuleSet::AuditRules2015, ComparisonVariant::From2014, QStringLiteral("NModel2015.xlt")},
    }};
    return table;
}

} // namespace

ReportVariant YearBreakpoints::variantOf(const QString &dataVersion, int year)
{
    if (DataVersion::isOld(dataVersion))
        return OldVersionData;
    // The last new-version row whose year has been reached applies.
    ReportVariant result = Layout2010;
    // Later matches overwrite earlier ones, which is why the rows must ascend: 2012 reaches only
    // 2011 and gives Y2011, 2020 reaches every row and ends at Y2015, 2010 reaches none and keeps
    // Layout2010.
    for (const ReportVariantTraits &t : traitTable()) {
        if (t.variant != OldVersionData && t.fromYear > 0 && year >= t.fromYear)
            result = t.variant;
    }
    return result;
}

ReportVariant YearBreakpoints::variantOf(const QString &dataVersion, const QString &year)
{
    return variantOf(dataVersion, yearNumber(year));
}

const ReportVariantTraits &YearBreakpoints::traits(ReportVariant variant)
{
    for (const ReportVariantTraits &t : traitTable()) {
        if (t.variant == variant)
            return t;
    }
    return traitTable().front(); // unreachable: every variant has a row
}

const ReportVariantTraits &YearBreakpoints::traits(const QString &dataVersion, int year)
{
    return traits(variantOf(dataVersion, year));
}

ReportLayout YearBreakpoints::layoutOf(const QString &dataVersion, int year)
{
    return traits(dataVersion, year).layout;
}

int YearBreakpoints::yearNumber(const QString &year)
{
    // Text that does not parse gives 0, so a new-version database then gets Layout2010.
    return year.trimmed().toInt();
}

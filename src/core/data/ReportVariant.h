#pragma once

#include <QFlags>

// The shape the report takes in one year database: old-version data, the through-2010 layout, or the 2011
// layout as of one year breakpoint. A Layout2011 value holds from its year until the next breakpoint
// (Y2011 covers 2011 and 2012, Y2015 every year from 2015).
enum class ReportVariant : unsigned {
    OldVersionData = 0x01,
    Layout2010 = 0x02,
    Y2011 = 0x04,
    Y2013 = 0x08,
    Y2014 = 0x10,
    Y2015 = 0x20,
};
Q_DECLARE_FLAGS(ReportVariants, ReportVariant)
Q_DECLARE_OPERATORS_FOR_FLAGS(ReportVariants)

namespace ReportVariantSets {
inline constexpr ReportVariants From2015 = ReportVariant::Y2015;
inline constexpr ReportVariants From2014 = ReportVariant::Y2014 | ReportVariant::Y2015;
inline constexpr ReportVariants From2013 = ReportVariant::Y2013 | From2014;
inline constexpr ReportVariants Layout2011 = ReportVariant::Y2011 | From2013;
inline constexpr ReportVariants NewVersion = ReportVariant::Layout2010 | Layout2011;
inline constexpr ReportVariants Legacy = ReportVariant::OldVersionData | ReportVariant::Layout2010;
inline constexpr ReportVariants All = ReportVariant::OldVersionData | NewVersion;
} // namespace ReportVariantSets

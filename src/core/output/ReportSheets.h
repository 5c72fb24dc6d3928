#pragma once

#include "core/data/ReportTableId.h"
#include "core/output/SheetFill.h"

#include <optional>

struct ReportVariantTraits;

// The fills of the report templates from 2011: one per report table, and the cover. The year's traits choose the
// columns of the list sheets and where 表十一 and the cover stand.
class ReportSheets
{
public:
    // Nothing for a table the year's template does not hold (表十一 before 2013).
    static std::optional<SheetFill> table(const ReportVariantTraits &traits, ReportTableId id);
    static CoverSheet cover(const ReportVariantTraits &traits);
};

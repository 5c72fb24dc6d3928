#pragma once

#include "core/output/SheetFill.h"

#include <optional>

struct ReportVariantTraits;

// The fills of a year's report template, one per item of the print dialog (the report tables in report order,
// then the cover). The year's traits choose where 表十一 and the cover stand.
class ReportSheets
{
public:
    static constexpr int itemCount = 12;
    static constexpr int tbl11Item = 10;
    static constexpr int coverItem = 11;

    // Nothing for an item the year's template does not hold (表十一 before 2013).
    static std::optional<SheetFill> item(const ReportVariantTraits &traits, int index);
};

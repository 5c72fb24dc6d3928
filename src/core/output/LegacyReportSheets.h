#pragma once

#include "core/data/ReportTableId.h"
#include "core/output/FillUse.h"
#include "core/output/SheetFill.h"

struct ReportVariantTraits;

// The fills of the through-2010 report templates, one per report table of the through-2010 layout (表一 to 表九),
// and the cover: "NModel.xlt" for the through-2010 layout, "Model.xlt" for old-version data. Printing and the
// export head and step a few sheets differently.
class LegacyReportSheets
{
public:
    // Throws for a table the through-2010 layout does not have.
    static SheetFill table(const ReportVariantTraits &traits, ReportTableId id, FillUse use);
    static CoverSheet cover(const ReportVariantTraits &traits);
};

#pragma once

#include "core/output/FillUse.h"
#include "core/output/SheetFill.h"

struct ReportVariantTraits;

// The fills of the through-2010 report templates, one per item of their print dialog (表一 to 表九, then the
// cover): "NModel.xlt" for the through-2010 layout, "Model.xlt" for old-version data. Printing and the export
// head and step a few sheets differently.
class LegacyReportSheets
{
public:
    static constexpr int itemCount = 10;
    static constexpr int coverItem = 9;

    static SheetFill item(const ReportVariantTraits &traits, int index, FillUse use);
};

#include "core/output/TemplateItems.h"

#include "core/data/ReportVariantTraits.h"
#include "core/output/LegacyReportSheets.h"
#include "core/output/ReportSheets.h"

namespace {
bool isLegacy(const ReportVariantTraits &traits)
{
    return ReportVariantSets::Legacy.testFlag(traits.variant);
}
} // namespace

int TemplateItems::count(const ReportVariantTraits &traits)
{
    return isLegacy(traits) ? LegacyReportSheets::itemCount : ReportSheets::itemCount;
}

std::optional<SheetFill> TemplateItems::item(const ReportVariantTraits &traits, int index, FillUse use)
{
    if (!isLegacy(traits))
        return ReportSheets::item(traits, index);
    if (index < 0 || index >= LegacyReportSheets::itemCount)
        return std::nullopt;
    return LegacyReportSheets::item(traits, index, use);
}

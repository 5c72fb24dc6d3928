/*
 * Maps an index of the print dialog to a sheet fill and runs such a fill. The index follows the
 * layout's table list, with the cover right behind the last table, and the variant decides between
 * the legacy and the later sheet builders.
 */
#include "core/output/TemplateItems.h"

#include "core/common/QzError.h"
#include "core/data/ReportCatalog.h"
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
    return int(ReportCatalog::printItems(traits.layout).size());
}

std::optional<SheetFill> TemplateItems::item(const ReportVariantTraits &traits, int index, FillUse use)
{
    const QList<ReportTable> &tables = ReportCatalog::tables(traits.layout);
    // With 5 tables, indexes 0 to 4 are tables and 5 is the cover, so this test has to come before
    // the range check below, which protects tables[index].
    if (index == tables.size())
        return isLegacy(traits) ? SheetFill{LegacyReportSheets::cover(traits)} : SheetFill{ReportSheets::cover(traits)};
    if (index < 0 || index > tables.size())
        return std::nullopt;
    const ReportTableId id = tables[index].id;
    if (isLegacy(traits))
        return LegacyReportSheets::table(traits, id, use);
    return ReportSheets::table(traits, id);
}

void TemplateItems::fill(TemplateFiller &filler, const ReportVariantTraits &traits, int index, const SheetFill &fill,
                         const TemplateFiller::SheetDone &done)
{
    try {
        filler.fill(fill, done);
    } catch (const DbError &e) {
        const QList<ReportTable> &tables = ReportCatalog::tables(traits.layout);
        // The cover has no table to word the error with, so its DbError goes on unchanged.
        if (index < 0 || index >= tables.size())
            throw;
        e.rethrowInWordsOf(tables[index].readFailed());
    }
}

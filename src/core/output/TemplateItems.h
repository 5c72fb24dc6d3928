#pragma once

#include "core/output/FillUse.h"
#include "core/output/SheetFill.h"
#include "core/output/TemplateFiller.h"

#include <optional>

struct ReportVariantTraits;

// The fills of a year's report template, one per item of its print dialog: the layout's report tables in the
// catalogue's order, then the cover. The through-2010 templates' for old-version data and the through-2010
// layout, the later ones' otherwise.
namespace TemplateItems {
int count(const ReportVariantTraits &traits);
// Nothing for an item the year's template does not hold.
std::optional<SheetFill> item(const ReportVariantTraits &traits, int index, FillUse use);
// Fills the item's sheets. A table whose record or lines cannot be read ends the run in its words, as the entry
// window's load does ("读取表4数据失败！", with the file and why when the database file was the trouble).
void fill(TemplateFiller &filler, const ReportVariantTraits &traits, int index, const SheetFill &fill,
          const TemplateFiller::SheetDone &done = {});
}

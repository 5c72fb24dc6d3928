#include "core/output/ExportRun.h"

#include "core/data/ProgramFolder.h"
#include "core/data/ReportVariantTraits.h"
#include "core/output/OfficeRun.h"
#include "core/output/TemplateItems.h"
#include "core/output/TemplateFiller.h"
#include "core/output/WorkbookSave.h"
#include "core/platform/Spreadsheet.h"

namespace {
constexpr int stepPerTable = 10;

bool isTable(const SheetFill &fill)
{
    return !std::holds_alternative<CoverSheet>(fill);
}
} // namespace

int ExportRun::progressMaximum(const ReportVariantTraits &traits)
{
    int maximum = 0;
    for (int index = 0; index < TemplateItems::count(traits); ++index) {
        const std::optional<SheetFill> fill = TemplateItems::item(traits, index, FillUse::Export);
        if (fill && isTable(*fill))
            maximum += stepPerTable;
    }
    return maximum;
}

void ExportRun::run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                    const QString &target, const Step &step)
{
    OfficeRun::run([&](Spreadsheet &spreadsheet) {
        spreadsheet.openTemplate(ProgramFolder::dataFile(traits.reportTemplate));
        const int maximum = progressMaximum(traits);
        int position = 0;
        if (step)
            step(position, maximum);
        TemplateFiller filler(spreadsheet, database, values);
        for (int index = 0; index < TemplateItems::count(traits); ++index) {
            const std::optional<SheetFill> fill = TemplateItems::item(traits, index, FillUse::Export);
            if (!fill)
                continue;
            filler.fill(*fill);
            if (isTable(*fill) && step)
                step(position += stepPerTable, maximum);
        }
        WorkbookSave::save(spreadsheet, target);
        spreadsheet.close();
    });
}

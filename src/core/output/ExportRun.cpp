/*
 * Fills the year's report template sheet by sheet and saves the result under the chosen name. The
 * target check and the added columns come first, so a failure there costs no office start;
 * opening, filling, saving and closing then run inside OfficeRun::run. The bar's maximum and its
 * advances both come from the items that hold a table, so the counting loop and the filling loop
 * must agree.
 */
#include "core/output/ExportRun.h"

#include "core/data/ColumnAdditions.h"
#include "core/data/ProgramFolder.h"
#include "core/data/ReportVariantTraits.h"
#include "core/output/OfficeRun.h"
#include "core/output/RecordingSpreadsheet.h"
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

int tableSteps(const ReportVariantTraits &traits)
{
    int steps = 0;
    for (int index = 0; index < TemplateItems::count(traits); ++index) {
        const std::optional<SheetFill> fill = TemplateItems::item(traits, index, FillUse::Export);
        if (fill && isTable(*fill))
            steps += stepPerTable;
    }
    return steps;
}
} // namespace

int ExportRun::progressMaximum(const ReportVariantTraits &traits)
{
    return OfficeProgress::maximum(tableSteps(traits), true);
}

void ExportRun::run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                    const QString &target, const OfficeProgress::Step &step)
{
    WorkbookSave::checkTarget(target);
    ColumnAdditions::addBeforeReading(database, traits.layout);
    OfficeProgress progress(tableSteps(traits), true, step);
    OfficeRun::run(
        [&](RecordingSpreadsheet &spreadsheet) {
            spreadsheet.openTemplate(ProgramFolder::dataFile(traits.reportTemplate));
            progress.templateOpened();
            TemplateFiller filler(spreadsheet, database, values);
            for (int index = 0; index < TemplateItems::count(traits); ++index) {
                const std::optional<SheetFill> fill = TemplateItems::item(traits, index, FillUse::Export);
                // An index without a sheet for the export is passed over; tableSteps leaves it out
                // too, so the bar still adds up.
                if (!fill)
                    continue;
                TemplateItems::fill(filler, traits, index, *fill);
                if (isTable(*fill))
                    progress.advance(stepPerTable);
            }
            WorkbookSave::save(spreadsheet, target);
            progress.saved();
            // Closing waits until the file is saved, and its SpreadsheetError is swallowed, so it
            // cannot turn a finished export into a failed one.
            OfficeRun::closeAfterTheWork(spreadsheet);
        },
        &progress);
}

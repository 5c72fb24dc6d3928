/*
 * Drives one print or preview run: the ticked items are filled into the year's template in item
 * order, and a callback handed to each fill prints or collects the sheets. The progress total and
 * the filling loop pick their items through the same helper, so the bar's steps match the work.
 * Print mode sends its jobs as it goes, while View mode saves the workbook first and then shows
 * the collected sheets.
 */
#include "core/output/PrintRun.h"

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
constexpr int stepPerItem = 10;

// Empty both for an item that is not ticked and for one without a fill in this year's template, so
// callers skip the two alike.
std::optional<SheetFill> tickedFill(const ReportVariantTraits &traits, const QList<int> &tickedItems, int index)
{
    if (!tickedItems.contains(index))
        return std::nullopt;
    return TemplateItems::item(traits, index, FillUse::Print);
}

// Walks the template's indexes rather than the ticked list, so a repeated index counts once and
// one out of range not at all; three ticked items with a fill give 30.
int itemSteps(const ReportVariantTraits &traits, const QList<int> &tickedItems)
{
    int steps = 0;
    for (int index = 0; index < TemplateItems::count(traits); ++index)
        if (tickedFill(traits, tickedItems, index))
            steps += stepPerItem;
    return steps;
}
} // namespace

int PrintRun::progressMaximum(const ReportVariantTraits &traits, const QList<int> &tickedItems, Mode mode)
{
    return OfficeProgress::maximum(itemSteps(traits, tickedItems), mode == Mode::View);
}

QString PrintRun::jobName(const QString &sheetName)
{
    // The sheet comes first: print queues that write files name them after the job, cut to its first few
    // characters, and jobs that differed only later would overwrite each other.
    return sheetName + QStringLiteral(" 决算报表");
}

void PrintRun::run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                   const QList<int> &tickedItems, Mode mode, const QString &previewFile, const QString &coverFile,
                   const OfficeProgress::Step &step)
{
    ColumnAdditions::addBeforeReading(database, traits.layout);
    OfficeProgress progress(itemSteps(traits, tickedItems), mode == Mode::View, step);
    OfficeRun::run([&](RecordingSpreadsheet &spreadsheet) {
        spreadsheet.openTemplate(ProgramFolder::dataFile(traits.reportTemplate));
        progress.templateOpened();
        TemplateFiller filler(spreadsheet, database, values);
        QList<Spreadsheet::SheetPreview> previewed;
        const auto done = [&](int sheet) {
            if (mode == Mode::Print)
                spreadsheet.printSheet(sheet, jobName(spreadsheet.sheetName(sheet)));
            else
                previewed.append({sheet, jobName(spreadsheet.sheetName(sheet))});
        };
        for (int index = 0; index < TemplateItems::count(traits); ++index) {
            const std::optional<SheetFill> fill = tickedFill(traits, tickedItems, index);
            if (!fill)
                continue;
            TemplateItems::fill(filler, traits, index, *fill, done);
            // Saved at this point, the cover file holds what the items up to the cover filled;
            // later items go on in the same workbook.
            if (mode == Mode::View && !coverFile.isEmpty() && std::holds_alternative<CoverSheet>(*fill)) {
                WorkbookSave::save(spreadsheet, coverFile);
                spreadsheet.setVisible(true);
            }
            progress.advance(stepPerItem);
        }
        if (mode == Mode::View) {
            WorkbookSave::save(spreadsheet, previewFile);
            progress.saved();
            spreadsheet.setVisible(true);
            spreadsheet.previewSheets(previewed);
        }
        // Reached in both modes; in Print mode the run has not saved the filled workbook to a
        // file.
        spreadsheet.markSaved();
        OfficeRun::closeAfterTheWork(spreadsheet);
    }, &progress);
}

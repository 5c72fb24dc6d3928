#include "core/output/PrintRun.h"

#include "core/data/ProgramFolder.h"
#include "core/data/ReportVariantTraits.h"
#include "core/output/OfficeRun.h"
#include "core/output/TemplateItems.h"
#include "core/output/TemplateFiller.h"
#include "core/output/WorkbookSave.h"
#include "core/platform/Spreadsheet.h"

void PrintRun::run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                   const QList<int> &tickedItems, Mode mode, const QString &previewFile, const QString &coverFile)
{
    OfficeRun::run([&](Spreadsheet &spreadsheet) {
        spreadsheet.openTemplate(ProgramFolder::dataFile(traits.reportTemplate));
        TemplateFiller filler(spreadsheet, database, values);
        QList<int> previewed;
        const auto done = [&](int sheet) {
            if (mode == Mode::Print)
                spreadsheet.printSheet(sheet);
            else
                previewed << sheet;
        };
        for (int index = 0; index < TemplateItems::count(traits); ++index) {
            if (!tickedItems.contains(index))
                continue;
            const std::optional<SheetFill> fill = TemplateItems::item(traits, index, FillUse::Print);
            if (!fill)
                continue;
            filler.fill(*fill, done);
            if (mode == Mode::View && !coverFile.isEmpty() && std::holds_alternative<CoverSheet>(*fill)) {
                WorkbookSave::save(spreadsheet, coverFile);
                spreadsheet.setVisible(true);
            }
        }
        if (mode == Mode::View) {
            WorkbookSave::save(spreadsheet, previewFile);
            spreadsheet.setVisible(true);
            for (int sheet : previewed)
                spreadsheet.previewSheet(sheet);
        }
        spreadsheet.markSaved();
        spreadsheet.close();
    });
}

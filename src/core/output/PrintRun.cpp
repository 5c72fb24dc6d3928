#include "core/output/PrintRun.h"

#include "core/data/ProgramFolder.h"
#include "core/data/ReportVariantTraits.h"
#include "core/output/OfficeRun.h"
#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"
#include "core/output/WorkbookSave.h"
#include "core/platform/Spreadsheet.h"

void PrintRun::run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                   const QList<int> &tickedItems, Mode mode, const QString &previewFile)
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
        for (int index = 0; index < ReportSheets::itemCount; ++index) {
            if (!tickedItems.contains(index))
                continue;
            if (const std::optional<SheetFill> fill = ReportSheets::item(traits, index))
                filler.fill(*fill, done);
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

#include "core/audit/AuditListWorkbook.h"

#include "core/common/Dates.h"
#include "core/common/GridRows.h"
#include "core/data/ProgramFolder.h"
#include "core/output/OfficeRun.h"
#include "core/output/OutputFileNames.h"
#include "core/output/RecordingSpreadsheet.h"
#include "core/output/WorkbookSave.h"
#include "core/platform/Spreadsheet.h"

#include <QDir>

#include <algorithm>

namespace {

// The template's list row, followed by one spare row that the fill removes.
constexpr int kFirstListRow = 5;
// The list goes out in a few calls, as quickly as a report table.
constexpr int kListSteps = 10;

void fill(Spreadsheet &sheet, const GridRows &list, const QString &unitName, OfficeProgress &progress)
{
    sheet.openTemplate(ProgramFolder::dataFile(QStringLiteral("Check2011.xlt")));
    progress.templateOpened();
    sheet.activateSheet(1);
    sheet.writeText(3, 1, QStringLiteral("单位：") + unitName);
    // One row below the list row for each listed rule, inserted as one block: each takes the list row's format,
    // as a row inserted under it does. The list then goes out as one write.
    const int lines = std::max(list.rowCount() - 1, 0);
    if (lines > 0)
        sheet.insertRows(kFirstListRow + 1, lines);
    for (int i = 1; i <= lines; ++i)
        for (int column = 0; column < 3; ++column)
            sheet.writeText(kFirstListRow + i - 1, column + 1, list.cellText(column, i));
    // The inserted row left below the list and the template's spare row.
    sheet.deleteRows(kFirstListRow + lines, 2);
    progress.advance(kListSteps);
}

} // namespace

const QString AuditListWorkbook::jobName = QStringLiteral("审核情况表");

QString AuditListWorkbook::fileName(const QString &home, const QString &unitName, const QDate &today)
{
    return QDir(home).filePath(OutputFileNames::fitted(
        {}, unitName, QStringLiteral("审核情况表") + today.toString(Dates::displayFormat) + QStringLiteral(".xls")));
}

int AuditListWorkbook::progressMaximum()
{
    return OfficeProgress::maximum(kListSteps, true);
}

void AuditListWorkbook::print(const GridRows &list, const QString &unitName, const QString &home, const QDate &today,
                              const OfficeProgress::Step &step)
{
    const QString file = fileName(home, unitName, today);
    OfficeProgress progress(kListSteps, true, step);
    OfficeRun::run([&](RecordingSpreadsheet &sheet) {
        fill(sheet, list, unitName, progress);
        WorkbookSave::save(sheet, file);
        progress.saved();
        sheet.previewSheet(1, jobName);
        sheet.markSaved();
        OfficeRun::closeAfterTheWork(sheet);
    }, &progress);
}

/*
 * Starts an office, lends it to the work through a RecordingSpreadsheet and quits it whether the
 * work returns or throws.
 */
#include "core/output/OfficeRun.h"

#include "core/output/OfficeProgress.h"
#include "core/output/RecordingSpreadsheet.h"
#include "core/platform/Spreadsheet.h"
#include "core/platform/SpreadsheetError.h"

void OfficeRun::run(const std::function<void(RecordingSpreadsheet &)> &work, OfficeProgress *progress)
{
    const std::unique_ptr<Spreadsheet> spreadsheet =
        progress ? Spreadsheet::start([progress] { progress->starting(); }) : Spreadsheet::start();
    try {
        // Stands inside the try because the progress callback may throw, and the office must be
        // quit then too.
        if (progress)
            progress->started();
        RecordingSpreadsheet recording(*spreadsheet);
        work(recording);
    } catch (...) {
        // A second error while quitting is dropped, so the caller gets the one that stopped the
        // work.
        try {
            spreadsheet->quit();
        } catch (...) {
        }
        throw;
    }
    try {
        spreadsheet->quit();
    } catch (const SpreadsheetError &) {
        // The work is done; the office is ended whatever it answers.
    }
}

void OfficeRun::closeAfterTheWork(RecordingSpreadsheet &spreadsheet)
{
    try {
        spreadsheet.close();
    } catch (const SpreadsheetError &) {
    }
}

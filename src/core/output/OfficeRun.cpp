#include "core/output/OfficeRun.h"

#include "core/output/OfficeProgress.h"
#include "core/platform/Spreadsheet.h"

void OfficeRun::run(const std::function<void(Spreadsheet &)> &work, OfficeProgress *progress)
{
    const std::unique_ptr<Spreadsheet> spreadsheet =
        progress ? Spreadsheet::start([progress] { progress->starting(); }) : Spreadsheet::start();
    try {
        if (progress)
            progress->started();
        work(*spreadsheet);
    } catch (...) {
        try {
            spreadsheet->quit();
        } catch (...) {
        }
        throw;
    }
    spreadsheet->quit();
}

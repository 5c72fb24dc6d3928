#include "core/output/OfficeRun.h"

#include "core/common/QzError.h"
#include "core/platform/Spreadsheet.h"

void OfficeRun::run(const std::function<void(Spreadsheet &)> &work, Failure failure)
{
    const std::unique_ptr<Spreadsheet> spreadsheet = Spreadsheet::start();
    try {
        work(*spreadsheet);
    } catch (...) {
        if (failure == Failure::Silent) {
            spreadsheet->quit();
            throw SilentAbort();
        }
        try {
            spreadsheet->quit();
        } catch (...) {
        }
        throw;
    }
    spreadsheet->quit();
}

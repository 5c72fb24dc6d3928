#include "core/output/OfficeRun.h"

#include "core/common/QzError.h"
#include "core/platform/Spreadsheet.h"

void OfficeRun::run(const std::function<void(Spreadsheet &)> &work)
{
    const std::unique_ptr<Spreadsheet> spreadsheet = Spreadsheet::start();
    try {
        work(*spreadsheet);
    } catch (...) {
        spreadsheet->quit();
        throw SilentAbort();
    }
    spreadsheet->quit();
}

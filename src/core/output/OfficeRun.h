#pragma once

#include <functional>

class Spreadsheet;

// One run of the output against a spreadsheet application of its own. An application that cannot be started
// throws its error to the caller; any failure after it started quits it and ends the run with SilentAbort, as
// nothing of a half-filled workbook is worth reporting. A run that ends well quits the application as well.
//
// A run that only reads, whose failures the user must see, passes Failure::Reported: the work's own error then
// reaches the caller as it is, after the application was quit (a quit that fails as well adds nothing).
namespace OfficeRun {
enum class Failure { Silent, Reported };
void run(const std::function<void(Spreadsheet &)> &work, Failure failure = Failure::Silent);
}

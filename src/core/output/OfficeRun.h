#pragma once

#include "core/output/RecordingSpreadsheet.h"

#include <functional>

class OfficeProgress;

// One run of the output against a spreadsheet application of its own. An application that cannot be started
// throws its error to the caller. Any failure after it started quits it first and then reaches the caller as it
// is (a quit that fails as well adds nothing), so that the user is told what failed once the office is gone. A
// run that ends well quits the application as well. A progress, where given, moves while the application
// starts and once it runs. The work drives the application through a RecordingSpreadsheet, so that what it saves
// can be checked against what it wrote (WorkbookSave). Once the work is done (the user's file in place, every
// sheet printed or shown), an office that fails to close the workbook or to quit fails nothing: the user has the
// output, and the office is ended all the same.
namespace OfficeRun {
void run(const std::function<void(RecordingSpreadsheet &)> &work, OfficeProgress *progress = nullptr);
// Closes the workbook of a run whose output is complete; a failure there is no failure of the run.
void closeAfterTheWork(RecordingSpreadsheet &spreadsheet);
}

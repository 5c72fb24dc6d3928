#pragma once

#include <QString>

class Spreadsheet;

// The one way the program writes a workbook to a file: into a temporary file beside the target, which then
// replaces the target in one step. A failed save leaves the old file as it was and no temporary file behind.
namespace WorkbookSave {
void save(Spreadsheet &spreadsheet, const QString &target);
}

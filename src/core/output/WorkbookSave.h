#pragma once

#include <QString>

class RecordingSpreadsheet;

// The one way the program writes a workbook to a file of the user's: the office saves it in a temporary folder
// of the program's own; a copy then goes into a temporary file beside the target, which replaces the target in
// one step. A failed save leaves the old file as it was and no temporary file behind, and throws QzError
// "无法保存文件“<target>”：<why>。", the why in the user's words from FileFailure (the folder does not exist, no
// write permission, the disk is full, ...). The office's own failure to write the workbook stays its
// SpreadsheetError, naming the target instead of the temporary file. Before the target is replaced, the saved
// workbook is read back and must hold every cell the run wrote; a workbook that does not is refused with where it
// differs (or with what kept the office from its files, when that explains it), the old file kept.
namespace WorkbookSave {
// Throws that error already when the target's folder is missing, takes no new file or has no byte left, so that a
// run can tell it before the office works for nothing. A disk that fills up while the workbook is written shows at
// the save.
void checkTarget(const QString &target);
void save(RecordingSpreadsheet &spreadsheet, const QString &target);
// The same for a finished workbook file, such as a template handed out as it is.
void place(const QString &source, const QString &target);
}

#pragma once

#include <QIODevice>
#include <QString>

// Whole-file copies that never leave a half-written target: the data goes to a temporary file in the target's
// folder, which replaces the target only when everything was written. Errors are thrown as QzError.
namespace FileCopy {
// Refuses a target that is the source itself.
void CopyFileByStream(const QString &sourcePath, const QString &targetPath);
// The same from an open device (the seam tests use to fail a copy mid-way).
void copyDeviceToFile(QIODevice &source, const QString &targetPath);
// Removes a file; one that is not there counts as removed. Throws QzError naming the file and why.
void removeFile(const QString &path);

// A new name for the temporary file of a copy to the target, in the target's folder and of the program's own
// form (".qz-copy-" and 16 hex digits, ".tmp"): short, since the target's name may already take all 255 bytes a
// name can have.
QString temporaryBeside(const QString &targetPath);
// A copy killed mid-way leaves its temporary (and a database's journal of it) in the folder. Every copy into a
// folder first removes those of earlier runs, and so does the start: only names of the program's own form, older
// than this run, open in no process.
void removeLeftoverTemporaries(const QString &folder);
}
using FileCopy::CopyFileByStream;

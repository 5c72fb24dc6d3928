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
}
using FileCopy::CopyFileByStream;

#pragma once

#include "core/platform/Installable.h"

#include <QString>

// Reads one file out of an archive (RAR 4 and 5, and whatever else the implementation knows by content).
// The implementation in use is installed once at start; tests install the real one or a fake.
class Archive : public Installable<Archive>
{
public:
    virtual ~Archive() = default;

    // Writes the data of the first regular-file entry whose base name equals entryName (letter case ignored) to
    // targetPath. The entry's folders never decide where anything is written, and links are no entries to take.
    // Throws QzError when the archive cannot be read, holds no such entry or its data fails to decode (damaged or
    // encrypted); the target is then left untouched, never partly written.
    virtual void extractEntry(const QString &archivePath, const QString &entryName, const QString &targetPath) = 0;
};

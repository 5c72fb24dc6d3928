#pragma once

#include "core/platform/Archive.h"

// Archive through libarchive, in-process: the format is found by content, whatever the file's name says.
// Entry names come back only under a UTF-8 locale when they hold non-ASCII characters; the program makes sure of
// one at start.
class LibArchiveReader : public Archive
{
public:
    void extractEntry(const QString &archivePath, const QString &entryName, const QString &targetPath) override;
};

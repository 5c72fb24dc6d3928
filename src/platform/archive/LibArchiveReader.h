#pragma once

#include "core/platform/Archive.h"

// Archive through libarchive, in-process: the format is found by content, whatever the file's name says.
// Entry names come back only under a UTF-8 locale when they hold non-ASCII characters; the program makes sure of
// one at start.
// An entry larger than the size limit is refused, also when its header gives no size or a false one: the data
// is counted as it unpacks and the partial file removed.
class LibArchiveReader : public Archive
{
public:
    static constexpr qint64 defaultEntrySizeLimit = qint64(2) << 30;
    // The largest entry taken (tests lower it); 0 restores the default.
    static void setEntrySizeLimit(qint64 bytes);

    void extractEntry(const QString &archivePath, const QString &entryName, const QString &targetPath) override;
};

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
    // The entry taken is a year database. Its numbers and dates are bounded: the seven list tables at their
    // 65,535 lines each (ReportTable::highestLineNumber), every amount, count and date filled, make a file of
    // about 44 MB. Its texts are not: a cell takes what its editor takes (32,767 characters), so the largest year
    // file the program can make has no size below that of the disk. 2 GiB holds those full tables with a text of
    // 255 characters (the text fields of the older form) in every text column of every line (1.88 GiB as SQLite
    // writes it), which no unit's report comes near.
    static constexpr qint64 defaultEntrySizeLimit = qint64(2) << 30;
    // The largest entry taken (tests lower it); 0 restores the default.
    static void setEntrySizeLimit(qint64 bytes);

    void extractEntry(const QString &archivePath, const QString &entryName, const QString &targetPath) override;
};

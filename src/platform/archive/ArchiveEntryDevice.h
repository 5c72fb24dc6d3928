#pragma once

#include <QIODevice>

struct archive;

// Why libarchive failed, in the user's words: the system's reason when reading the file failed, else that the
// file is no archive it knows or is damaged.
QString archiveFailureReason(struct archive *reader);

// The data of the current entry of an open libarchive reader as a sequential read-only device, so that the
// program's one file copy routine writes it. A decoding error of libarchive becomes a read error with its reason,
// and so does data running past the size limit: an entry that would fill the disk stops while it unpacks.
class ArchiveEntryDevice : public QIODevice
{
public:
    ArchiveEntryDevice(struct archive *reader, qint64 sizeLimit, QString tooLargeText);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct archive *m_reader;
    qint64 m_sizeLimit;
    qint64 m_read = 0;
    QString m_tooLargeText;
};

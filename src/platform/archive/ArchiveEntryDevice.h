#pragma once

#include <QIODevice>

struct archive;

// The data of the current entry of an open libarchive reader as a sequential read-only device, so that the
// program's one file copy routine writes it. A decoding error of libarchive becomes a read error with its text.
class ArchiveEntryDevice : public QIODevice
{
public:
    explicit ArchiveEntryDevice(struct archive *reader);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct archive *m_reader;
};

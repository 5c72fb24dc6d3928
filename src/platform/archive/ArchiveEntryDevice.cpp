#include "platform/archive/ArchiveEntryDevice.h"

#include <archive.h>

ArchiveEntryDevice::ArchiveEntryDevice(struct archive *reader, qint64 sizeLimit, QString tooLargeText)
    : m_reader(reader), m_sizeLimit(sizeLimit), m_tooLargeText(std::move(tooLargeText))
{
    open(QIODevice::ReadOnly);
}

qint64 ArchiveEntryDevice::readData(char *data, qint64 maxSize)
{
    const la_ssize_t n = archive_read_data(m_reader, data, size_t(maxSize));
    if (n < 0) {
        const char *why = archive_error_string(m_reader);
        setErrorString(why ? QString::fromUtf8(why) : QStringLiteral("解压失败"));
        return -1;
    }
    m_read += n;
    if (m_read > m_sizeLimit) {
        setErrorString(m_tooLargeText);
        return -1;
    }
    return n;
}

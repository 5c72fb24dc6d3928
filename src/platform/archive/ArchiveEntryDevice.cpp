/*
 * Feeds the current libarchive entry to a QIODevice reader, turning decoding errors and an overrun
 * of the size limit into -1 with an error string.
 */
#include "platform/archive/ArchiveEntryDevice.h"

#include "core/common/FileFailure.h"

#include <archive.h>
#include <cerrno>

QString archiveFailureReason(struct archive *reader)
{
    const int error = archive_errno(reader);
    switch (error) {
    case ENOENT:
    case EACCES:
    case EPERM:
    case EIO:
    case EISDIR:
    case ENOMEM:
    case EMFILE:
    case ENFILE:
        return FileFailure::reason(error, FileFailure::Access::Read);
    default:
        return QStringLiteral("不是可以识别的压缩文件，或文件已损坏");
    }
}

ArchiveEntryDevice::ArchiveEntryDevice(struct archive *reader, qint64 sizeLimit, QString tooLargeText)
    : m_reader(reader), m_sizeLimit(sizeLimit), m_tooLargeText(std::move(tooLargeText))
{
    open(QIODevice::ReadOnly);
}

qint64 ArchiveEntryDevice::readData(char *data, qint64 maxSize)
{
    const la_ssize_t n = archive_read_data(m_reader, data, size_t(maxSize));
    if (n < 0) {
        setErrorString(QStringLiteral("解压失败：") + archiveFailureReason(m_reader));
        return -1;
    }
    // The count is of unpacked bytes. With a limit of 100, reads of 60 and 40 pass, while 60 and
    // 50 make 110 and the second fails.
    m_read += n;
    if (m_read > m_sizeLimit) {
        setErrorString(m_tooLargeText);
        return -1;
    }
    return n;
}

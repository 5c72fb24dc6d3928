/*
 * Finds one file in an archive by its base name, ignoring case, and unpacks it. extractEntry walks
 * the headers in order, passes over what does not match, checks encryption and declared size, then
 * streams the data through ArchiveEntryDevice into the shared copy routine. The first match ends
 * the search, and the size limit is one value for the whole process.
 */
#include "platform/archive/LibArchiveReader.h"

#include "core/common/FileCopy.h"
#include "core/common/QzError.h"
#include "platform/archive/ArchiveEntryDevice.h"

#include <QDir>
#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <atomic>
#include <memory>

namespace {
using Reader = std::unique_ptr<struct archive, decltype(&archive_read_free)>;

// The later of the two separators decides: "a/b\c.db" gives "c.db". With neither, both searches
// give -1 and the whole path is kept.
QString entryBaseName(struct archive_entry *entry)
{
    QString path;
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        path = QString::fromUtf8(utf8);
    else if (const char *raw = archive_entry_pathname(entry))
        path = QString::fromLocal8Bit(raw);
    // Archives made on Windows may still carry backslashes.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

std::atomic<qint64> &sizeLimit()
{
    static std::atomic<qint64> limit{LibArchiveReader::defaultEntrySizeLimit};
    return limit;
}

// A hard link entry can carry the regular file type without data of its own, so the type alone
// does not decide.
bool isPlainFile(struct archive_entry *entry)
{
    return archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry) &&
           !archive_entry_symlink(entry);
}
} // namespace

void LibArchiveReader::setEntrySizeLimit(qint64 bytes)
{
    sizeLimit() = bytes > 0 ? bytes : defaultEntrySizeLimit;
}

void LibArchiveReader::extractEntry(const QString &archivePath, const QString &entryName, const QString &targetPath)
{
    const QString shownArchive = QDir::toNativeSeparators(archivePath);
    Reader reader(archive_read_new(), &archive_read_free);
    if (!reader)
        throw QzError(QStringLiteral("无法读取压缩文件 %1").arg(shownArchive));
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    const QByteArray encodedPath = QFile::encodeName(archivePath);
    if (archive_read_open_filename(reader.get(), encodedPath.constData(), 1 << 16) != ARCHIVE_OK)
        throw QzError(QStringLiteral("无法读取压缩文件 %1：%2").arg(shownArchive, archiveFailureReason(reader.get())));

    for (;;) {
        struct archive_entry *entry = nullptr;
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        // A warning still leaves a usable entry; only the codes below it, ARCHIVE_FAILED and
        // ARCHIVE_FATAL, stop the walk.
        if (r < ARCHIVE_WARN)
            throw QzError(QStringLiteral("读取压缩文件 %1 失败：%2").arg(shownArchive, archiveFailureReason(reader.get())));
        if (!isPlainFile(entry) || entryBaseName(entry).compare(entryName, Qt::CaseInsensitive) != 0)
            continue;
        if (archive_entry_is_data_encrypted(entry))
            throw QzError(QStringLiteral("压缩文件 %1 中的 %2 已加密").arg(shownArchive, entryName));
        // Read once, so the message, the header check and the device use the same limit even if it
        // changes meanwhile.
        const qint64 limit = sizeLimit();
        const QString tooLarge = QStringLiteral("压缩文件 %1 中的 %2 超过 %3 MB，不能解压")
                                     .arg(shownArchive, entryName, QString::number(double(limit) / (1 << 20), 'g', 4));
        // Refused before the copy starts, so the target path is not touched.
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > limit)
            throw QzError(tooLarge);
        ArchiveEntryDevice data(reader.get(), limit, tooLarge);
        FileCopy::copyDeviceToFile(data, targetPath);
        return;
    }
    throw QzError(QStringLiteral("压缩文件 %1 中没有 %2").arg(shownArchive, entryName));
}

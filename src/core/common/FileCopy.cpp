/*
 * Copies a file or an open device to a target path and clears away what interrupted copies left
 * behind. CopyFileByStream checks and opens the source, then hands it to copyDeviceToFile, which
 * sweeps the target's folder, fills a new temporary there, syncs it and renames it over the
 * target. The names temporaryBeside makes and the pattern in isTemporaryOfOurs have to agree, or
 * the sweep misses leftovers. Failures become QzError with a reason from FileFailure.
 */
#include "core/common/FileCopy.h"

#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
const QString temporaryPrefix = QStringLiteral(".qz-copy-");

// When this program started: a temporary of ours older than that cannot belong to a copy of this run.
const QDateTime programStart = QDateTime::currentDateTimeUtc();

bool isTemporaryOfOurs(const QString &name)
{
    // The optional "-journal" is the ending SQLite gives a database's rollback journal, so a
    // leftover journal falls under the same rule as its temporary.
    static const QRegularExpression form(QStringLiteral("^\\.qz-copy-[0-9a-f]{16}\\.tmp(-journal)?$"));
    return form.match(name).hasMatch();
}

// Whether any process has the file open, by the open descriptors every process lists under /proc.
bool heldOpen(const QString &canonicalPath)
{
    const QByteArray wanted = QFile::encodeName(canonicalPath);
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
            // readlink writes no terminating NUL, so length and bytes are compared; a failed call
            // gives -1, which matches no length.
            if (n == wanted.size() && std::memcmp(target, wanted.constData(), size_t(n)) == 0)
                return true;
        }
    }
    return false;
}
} // namespace

void FileCopy::CopyFileByStream(const QString &sourcePath, const QString &targetPath)
{
    const QFileInfo source(sourcePath);
    const QFileInfo target(targetPath);
    // canonicalFilePath follows links, so a link to the source is caught too. It is empty for a
    // missing file, so both must exist before the two are compared.
    if (target.exists() && source.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        throw QzError(QStringLiteral("不能把文件复制到它自身：%1").arg(QDir::toNativeSeparators(targetPath)));
    QFile in(sourcePath);
    errno = 0;
    if (!source.isFile() || !in.open(QIODevice::ReadOnly)) {
        const QString why = source.isDir() ? QStringLiteral("它是一个文件夹")
                                           : FileFailure::afterFailedCall(sourcePath, FileFailure::Access::Read);
        throw QzError(FileFailure::message(QStringLiteral("无法读取文件"), sourcePath, why));
    }
    copyDeviceToFile(in, targetPath);
}

void FileCopy::copyDeviceToFile(QIODevice &source, const QString &targetPath)
{
    const QString writeFailed = QStringLiteral("无法写入文件");
    // Told now, since the rename at the end would refuse a folder only after all the data had been
    // written.
    if (QFileInfo(targetPath).isDir())
        throw QzError(FileFailure::message(writeFailed, targetPath, FileFailure::reason(EISDIR)));
    removeLeftoverTemporaries(QFileInfo(targetPath).absolutePath());
    // Failures on the temporary are told by the target's name, the one the user knows.
    const QString temporaryPath = temporaryBeside(targetPath);
    QFile out(temporaryPath);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw QzError(FileFailure::message(writeFailed, targetPath, FileFailure::afterFailedCall(targetPath)));
    // A failed copy leaves no temporary behind.
    const auto failure = [&](const QString &why) {
        // The reason passed in is worked out before this runs, so the close and the remove cannot
        // change the errno it rests on.
        out.close();
        QFile::remove(temporaryPath);
        return QzError(why);
    };
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0) {
            // The source's own text: a file's system error, or an archive entry's reason in Chinese.
            const int error = errno;
            const QFile *file = qobject_cast<const QFile *>(&source);
            throw failure(file ? FileFailure::message(QStringLiteral("无法读取文件"), file->fileName(),
                                                      FileFailure::reason(error ? error : EIO, FileFailure::Access::Read))
                               : source.errorString());
        }
        if (n == 0)
            break;
        errno = 0;
        if (out.write(buffer.constData(), n) != n)
            throw failure(FileFailure::message(writeFailed, targetPath, FileFailure::afterFailedCall(targetPath)));
    }
    errno = 0;
    // flush hands Qt's buffer to the system and fsync waits for the disk. Both come before the
    // rename, so an error that shows up this late still leaves the old target untouched.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        throw failure(FileFailure::message(writeFailed, targetPath, FileFailure::afterFailedCall(targetPath)));
    out.close();
    // rename replaces an existing target in one step, where QFile::rename would refuse one.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(targetPath).constData()) != 0) {
        const int error = errno;
        QFile::remove(temporaryPath);
        throw QzError(FileFailure::message(writeFailed, targetPath,
                                           FileFailure::reason(error, FileFailure::Access::Write, targetPath)));
    }
}

void FileCopy::removeFile(const QString &path)
{
    // A read-only disk refuses even the unlink of a file that is not there.
    const QFileInfo file(path);
    // exists() follows links and is false for one that leads nowhere; isSymLink keeps such a link
    // from being taken as absent.
    if (!file.exists() && !file.isSymLink())
        return;
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw QzError(FileFailure::message(QStringLiteral("无法删除文件"), path, FileFailure::reason(errno)));
}

QString FileCopy::temporaryBeside(const QString &targetPath)
{
    // The number is padded to 16 digits: 255 gives ".qz-copy-00000000000000ff.tmp", 29 characters
    // whatever the target is called.
    return QDir(QFileInfo(targetPath).absolutePath())
        .filePath(QString(temporaryPrefix + QStringLiteral("%1.tmp"))
                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

void FileCopy::removeLeftoverTemporaries(const QString &folder)
{
    const QDir dir(folder);
    // Hidden is needed because the names start with a dot.
    const QStringList names =
        dir.entryList({temporaryPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isTemporaryOfOurs(name))
            continue;
        const QFileInfo info(dir.filePath(name));
        // A temporary written since this run began may belong to a copy under way here. An older
        // one may still be in use by a program that has run longer, which its open descriptor
        // shows. The cheap date test comes first, as heldOpen walks through /proc.
        if (info.lastModified().toUTC() >= programStart || heldOpen(info.canonicalFilePath()))
            continue;
        QFile::remove(info.filePath());
    }
}

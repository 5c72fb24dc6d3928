#include "core/common/FileCopy.h"

#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

void FileCopy::CopyFileByStream(const QString &sourcePath, const QString &targetPath)
{
    const QFileInfo source(sourcePath);
    const QFileInfo target(targetPath);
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
    if (QFileInfo(targetPath).isDir())
        throw QzError(FileFailure::message(writeFailed, targetPath, FileFailure::reason(EISDIR)));
    QSaveFile out(targetPath);
    out.setDirectWriteFallback(false);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly))
        throw QzError(FileFailure::message(writeFailed, targetPath, FileFailure::afterFailedCall(targetPath)));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0) {
            // The source's own text: a file's system error, or an archive entry's reason in Chinese.
            const int error = errno;
            const QFile *file = qobject_cast<const QFile *>(&source);
            const QString why = file ? FileFailure::message(QStringLiteral("无法读取文件"), file->fileName(),
                                                            FileFailure::reason(error ? error : EIO, FileFailure::Access::Read))
                                     : source.errorString();
            out.cancelWriting();
            throw QzError(why);
        }
        if (n == 0)
            break;
        errno = 0;
        if (out.write(buffer.constData(), n) != n) {
            const QString why = FileFailure::afterFailedCall(targetPath);
            out.cancelWriting();
            throw QzError(FileFailure::message(writeFailed, targetPath, why));
        }
    }
    errno = 0;
    if (!out.commit())
        throw QzError(FileFailure::message(writeFailed, targetPath, FileFailure::afterFailedCall(targetPath)));
}

void FileCopy::removeFile(const QString &path)
{
    // A read-only disk refuses even the unlink of a file that is not there.
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return;
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw QzError(FileFailure::message(QStringLiteral("无法删除文件"), path, FileFailure::reason(errno)));
}

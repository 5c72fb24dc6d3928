#include "core/common/FileCopy.h"

#include "core/common/QzError.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void FileCopy::CopyFileByStream(const QString &sourcePath, const QString &targetPath)
{
    const QFileInfo source(sourcePath);
    const QFileInfo target(targetPath);
    if (target.exists() && source.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        throw QzError(QStringLiteral("不能把文件复制到它自身：%1").arg(QDir::toNativeSeparators(targetPath)));
    QFile in(sourcePath);
    if (!source.isFile() || !in.open(QIODevice::ReadOnly))
        throw QzError(QStringLiteral("无法打开文件 %1：%2").arg(QDir::toNativeSeparators(sourcePath), in.errorString()));
    copyDeviceToFile(in, targetPath);
}

void FileCopy::copyDeviceToFile(QIODevice &source, const QString &targetPath)
{
    QSaveFile out(targetPath);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        throw QzError(QStringLiteral("无法创建文件 %1：%2").arg(QDir::toNativeSeparators(targetPath), out.errorString()));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0) {
            const QString why = source.errorString();
            out.cancelWriting();
            throw QzError(QStringLiteral("读取文件失败：%1").arg(why));
        }
        if (n == 0)
            break;
        if (n > 0 && out.write(buffer.constData(), n) != n) {
            const QString why = out.errorString();
            out.cancelWriting();
            throw QzError(QStringLiteral("写入文件 %1 失败：%2").arg(QDir::toNativeSeparators(targetPath), why));
        }
    }
    if (!out.commit())
        throw QzError(QStringLiteral("写入文件 %1 失败：%2").arg(QDir::toNativeSeparators(targetPath), out.errorString()));
}

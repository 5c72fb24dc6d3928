#include "core/frame/DataDisk.h"

#include "core/common/FileCopy.h"
#include "core/common/FileNames.h"
#include "core/common/QzError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString pathIn(const QString &folder, const QString &year, const QString &unitId, const QString &unitName,
               const QString &extension)
{
    return QDir(folder).filePath(FileNames::clean(QStringLiteral("QZ") + year + unitId + unitName + extension));
}
} // namespace

QString DataDisk::targetPath(const QString &folder, const QString &year, const QString &unitId,
                             const QString &unitName)
{
    return pathIn(folder, year, unitId, unitName, QStringLiteral(".mdb"));
}

QString DataDisk::oldArchivePath(const QString &folder, const QString &year, const QString &unitId,
                                 const QString &unitName)
{
    return pathIn(folder, year, unitId, unitName, QStringLiteral(".rar"));
}

QString DataDisk::write(const QString &yearDatabase, const QString &folder, const QString &year,
                        const QString &unitId, const QString &unitName)
{
    const QString target = targetPath(folder, year, unitId, unitName);
    // The copy goes first: a refused or failed copy leaves the folder as it was.
    CopyFileByStream(yearDatabase, target);
    const QString archive = oldArchivePath(folder, year, unitId, unitName);
    if (QFileInfo::exists(archive) && !QFile::remove(archive))
        throw QzError(QStringLiteral("报盘文件已写入，但无法删除旧的压缩文件 %1").arg(QDir::toNativeSeparators(archive)));
    return target;
}

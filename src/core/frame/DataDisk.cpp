/*
 * Puts a copy of a year's database into a folder under the exported-year name and clears away the
 * .rar of the same base name. Both paths come from one name builder, so the file written and the
 * file removed match.
 */
#include "core/frame/DataDisk.h"

#include "core/common/FileFailure.h"
#include "core/common/QzError.h"
#include "core/data/DatabaseSnapshot.h"
#include "core/frame/AccountYears.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

// The data disk carries the same name as an exported year.
QString DataDisk::targetPath(const QString &folder, const QString &year, const QString &unitId,
                             const QString &unitName)
{
    return QDir(folder).filePath(AccountYears::exportFileName(year, unitId, unitName));
}

QString DataDisk::oldArchivePath(const QString &folder, const QString &year, const QString &unitId,
                                 const QString &unitName)
{
    QString path = targetPath(folder, year, unitId, unitName);
    // Swaps the ending by length, so it relies on the name ending in ".mdb": "QZ2015x.mdb" loses
    // four characters and becomes "QZ2015x.rar".
    path.chop(QStringLiteral(".mdb").size());
    return path + QStringLiteral(".rar");
}

QString DataDisk::write(const QString &yearDatabase, const QString &folder, const QString &year,
                        const QString &unitId, const QString &unitName)
{
    const QString target = targetPath(folder, year, unitId, unitName);
    // The copy goes first: a refused or failed copy leaves the folder as it was.
    DatabaseSnapshot::copy(yearDatabase, target);
    const QString archive = oldArchivePath(folder, year, unitId, unitName);
    // A missing archive (ENOENT) is the normal case and counts as removed. With another error the
    // new copy stays in the folder although the call throws.
    if (::unlink(QFile::encodeName(archive).constData()) != 0 && errno != ENOENT)
        throw QzError(FileFailure::message(QStringLiteral("报盘文件已写入，但无法删除旧的压缩文件"), archive,
                                           FileFailure::reason(errno)));
    return target;
}

/*
 * Words write failures in two steps: folderProblem looks at the path itself, reason translates an
 * errno. A missing folder has to be ruled out with folderProblem first, because reason words
 * ENOENT as a lack of permission.
 */
#include "core/output/WriteFailure.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

QString WriteFailure::reason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EROFS:
    // Creating a file in a folder that exists but does not take new files (a system folder) says ENOENT.
    case ENOENT:
        return QStringLiteral("没有写入权限");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("磁盘已满");
    case ENOTDIR:
        return QStringLiteral("路径中有一项不是文件夹");
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("已有同名的文件夹");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case EIO:
        return QStringLiteral("磁盘读写出错");
    default:
        break;
    }
    // The system's text is inserted last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("系统错误 %1（%2）").arg(errorNumber).arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
}

QString WriteFailure::folderProblem(const QString &target)
{
    const QFileInfo file(target);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    const QFileInfo info(file.absolutePath());
    // Asked before isDir, which is false for a missing path too and would report it as not a
    // folder.
    if (!info.exists())
        return QStringLiteral("文件夹“%1”不存在").arg(folder);
    if (!info.isDir())
        return QStringLiteral("“%1”不是文件夹").arg(folder);
    if (file.isDir())
        return reason(EISDIR);
    return {};
}

/*
 * Turns error numbers, SQLite result codes and what can be seen of a path into reason texts in
 * Chinese. reason() holds most of the wording; sqliteReason, probe and workFolder mainly choose an
 * error number and pass it there. afterFailedCall takes errno first, then what probe sees, then a
 * general disk error. probe may create and delete a small trial file in the folder. An empty text
 * from probe or sqliteReason means no cause was found, and message() then leaves the reason out.
 */
#include "core/common/FileFailure.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// The part of a path's folders that stands there as a file, or an empty text when there is none.
QString fileInThePath(const QString &path)
{
    // Climbs from the parent folder to the nearest entry that exists. For /a/b.txt/c/d.db with
    // b.txt a file, /a/b.txt/c is not there, and /a/b.txt is returned.
    for (QFileInfo up(QFileInfo(path).absolutePath());; up.setFile(up.absolutePath())) {
        if (up.exists())
            return up.isDir() ? QString() : up.absoluteFilePath();
        if (up.isRoot())
            return {};
    }
}

bool onReadOnlyDisk(const QString &folder)
{
    struct statvfs fs {};
    // A failed statvfs counts as not read-only, so reason() then settles on EACCES.
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY);
}
} // namespace

QString FileFailure::reason(int error, Access access, const QString &path)
{
    const bool writing = access == Access::Write;
    // A folder that is there but takes no new file answers "no such file": a file system that takes none (/proc)
    // does so to a create, and SQLite, refused a journal beside its database, tries it read-only before it gives up.
    if (error == ENOENT && writing && !path.isEmpty()) {
        // A folder that is really missing keeps ENOENT, and so does a call without a path, which
        // leaves nothing to look at.
        const QString folder = QFileInfo(path).absolutePath();
        if (QFileInfo(folder).isDir())
            error = onReadOnlyDisk(folder) ? EROFS : EACCES;
    }
    switch (error) {
    case EACCES:
    case EPERM:
        return writing ? QStringLiteral("没有写入权限") : QStringLiteral("没有读取权限");
    case EROFS:
        return QStringLiteral("没有写入权限（磁盘是只读的）");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘已满");
    case EFBIG:
        return QStringLiteral("文件太大，磁盘放不下");
    case ENOENT:
        if (!writing && !path.isEmpty() && QFileInfo(path).isSymLink())
            return QStringLiteral("链接指向的文件不存在");
        // Creating a file needs only its folder, so ENOENT blames the folder on a write and the
        // file on a read.
        return writing ? QStringLiteral("文件夹不存在") : QStringLiteral("文件不存在");
    case ENOTDIR:
        if (const QString file = path.isEmpty() ? QString() : fileInThePath(path); !file.isEmpty())
            return QStringLiteral("文件夹不存在（路径中的%1是一个文件）").arg(quoted(file));
        return QStringLiteral("文件夹不存在（路径中有同名的文件）");
    case EISDIR:
        return QStringLiteral("已有同名的文件夹");
    case ELOOP:
        return QStringLiteral("链接形成了循环");
    case EEXIST:
        return QStringLiteral("同名的文件已存在");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("文件被占用");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case EIO:
        return QStringLiteral("读写磁盘出错");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("打开的文件太多");
    case ENOMEM:
        return QStringLiteral("内存不足");
    case EINVAL:
        return QStringLiteral("文件名或文件系统不支持");
    default:
        return QStringLiteral("系统错误 %1（%2）").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString FileFailure::sqliteReason(int resultCode, int systemError, Access access, const QString &path)
{
    // Extended result codes keep the primary code in the low byte: SQLITE_IOERR_WRITE is 778, and
    // 778 & 0xff is 10, SQLITE_IOERR.
    switch (resultCode & 0xff) {
    case SQLITE_FULL:
        return reason(ENOSPC);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("文件被占用（另一个程序正在使用它）");
    case SQLITE_READONLY:
        // Access::Write whatever the caller asked for, since this code means that a write was
        // refused.
        return systemError ? reason(systemError, Access::Write, path) : reason(EACCES, Access::Write);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return reason(EACCES, access);
    case SQLITE_CORRUPT:
        return QStringLiteral("数据库文件已损坏");
    case SQLITE_NOTADB:
        return QStringLiteral("不是数据库文件");
    case SQLITE_NOMEM:
        return reason(ENOMEM);
    case SQLITE_CANTOPEN:
        return systemError ? reason(systemError, access, path) : QStringLiteral("无法打开文件");
    case SQLITE_IOERR:
        return systemError ? reason(systemError, access, path) : reason(EIO);
    default:
        return {};
    }
}

QString FileFailure::probe(const QString &path, Access access)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // reason(ENOENT) takes the default Write access even when a read is probed, which gives the
    // folder wording instead of the file one.
    if (!folder.isDir()) // missing, or a file standing where a folder of the path should be
        return fileInThePath(path).isEmpty() ? reason(ENOENT) : reason(ENOTDIR, Access::Write, path);
    if (access == Access::Read) {
        if (!file.exists())
            return reason(ENOENT, Access::Read);
        if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
            return reason(errno, Access::Read);
        return {};
    }
    if (file.isDir())
        return reason(EISDIR);
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder.absoluteFilePath()).constData(), &fs) == 0) {
        if (fs.f_flag & ST_RDONLY)
            return reason(EROFS);
        // File systems such as /proc report no blocks at all; the first test keeps them from
        // reading as full.
        if (fs.f_blocks > 0 && fs.f_bavail == 0)
            return reason(ENOSPC);
    }
    if (file.exists()) {
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
            return reason(errno, Access::Write, path);
        return {};
    }
    // Whether the folder takes a new file: root passes every permission check, a read-only or special file
    // system does not.
    const QByteArray trial = QFile::encodeName(QDir(folder.absoluteFilePath()).filePath(QStringLiteral(".qz-probe-%1").arg(::getpid())));
    // O_EXCL never opens a file that is already there, and the process id in the name keeps the
    // trials of two programs apart.
    const int fd = ::open(trial.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd < 0)
        return reason(errno, Access::Write, path);
    ::close(fd);
    ::unlink(trial.constData());
    return {};
}

QString FileFailure::afterFailedCall(const QString &path, Access access)
{
    // Copied at once, since the calls probe makes can change errno. An old value the caller did
    // not clear would be told as the cause.
    const int error = errno;
    if (error != 0)
        return reason(error, access, path);
    const QString seen = probe(path, access);
    return seen.isEmpty() ? reason(EIO, access) : seen;
}

QString FileFailure::workFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return reason(ENOENT);
    // A run's files need more than a few bytes: a disk with less than a megabyte left counts as full.
    struct statvfs room {};
    // Widened before the multiplication, so that the product cannot wrap at 32 bits. With
    // 4096-byte blocks, 255 free ones (1044480 bytes) count as full and 256 (1048576) do not.
    if (::statvfs(QFile::encodeName(folder).constData(), &room) == 0
        && quint64(room.f_bavail) * room.f_frsize < quint64(1) << 20)
        return reason(ENOSPC);
    // The name only points probe at the folder; no file of that name is created.
    return probe(QDir(folder).filePath(QStringLiteral(".qz-temporary")));
}

QString FileFailure::temporaryFolder()
{
    const QString folder = QDir::tempPath();
    const QString lead = QStringLiteral("临时文件夹") + quoted(folder);
    // Tested ahead of workFolder, whose 文件夹不存在 would say "folder" a second time after the lead.
    if (!QFileInfo(folder).isDir())
        return lead + QStringLiteral("不存在");
    const QString why = workFolder(folder);
    return why.isEmpty() ? QString() : lead + why;
}

QString FileFailure::quoted(const QString &path)
{
    return QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path));
}

QString FileFailure::message(const QString &lead, const QString &path, const QString &reason)
{
    const QString text = lead + quoted(path);
    return reason.isEmpty() ? text : text + QStringLiteral("：") + reason;
}

#include "core/data/DatabaseSnapshot.h"

#include "core/common/QzError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sqlite3.h>

namespace {
constexpr int busyTimeoutMs = 10000;
constexpr int lockedRetries = 200;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

struct Closer
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

QString errorOf(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("内存不足");
}

Handle openFile(const QString &path, int flags)
{
    const QByteArray uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded).toUtf8();
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK)
        throw QzError(QStringLiteral("打开数据库 %1 失败：%2").arg(shown(path), errorOf(raw)));
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return db;
}

void backup(sqlite3 *source, sqlite3 *target, const QString &sourcePath)
{
    sqlite3_backup *b = sqlite3_backup_init(target, "main", source, "main");
    if (!b)
        throw QzError(QStringLiteral("复制数据库 %1 失败：%2").arg(shown(sourcePath), errorOf(target)));
    int rc = SQLITE_OK;
    // The busy handler waits for a writer's lock; a lock held by this process's own connection comes back at once.
    for (int retry = 0; retry < lockedRetries; ++retry) {
        rc = sqlite3_backup_step(b, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        QThread::msleep(50);
    }
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        throw QzError(QStringLiteral("复制数据库 %1 失败：%2").arg(shown(sourcePath), QString::fromUtf8(sqlite3_errstr(rc))));
}

void quickCheck(sqlite3 *db, const QString &shownPath)
{
    sqlite3_stmt *stmt = nullptr;
    QStringList problems;
    if (sqlite3_prepare_v2(db, "pragma quick_check", -1, &stmt, nullptr) != SQLITE_OK)
        problems << errorOf(db);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        problems << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    if (stmt && sqlite3_finalize(stmt) != SQLITE_OK)
        problems << errorOf(db);
    if (problems != QStringList{QStringLiteral("ok")})
        throw QzError(QStringLiteral("数据库 %1 的副本未通过检查：%2").arg(shownPath, problems.join(QLatin1Char(' '))));
}

void removeFile(const QString &path)
{
    QFile file(path);
    if (!file.remove() && QFileInfo::exists(path))
        throw QzError(QStringLiteral("无法删除文件 %1：%2").arg(shown(path), file.errorString()));
}
} // namespace

void DatabaseSnapshot::removeJournals(const QString &databasePath)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        removeFile(databasePath + QLatin1String(suffix));
}

void DatabaseSnapshot::copy(const QString &sourcePath, const QString &targetPath)
{
    const QFileInfo source(sourcePath);
    const QFileInfo target(targetPath);
    if (target.exists() && source.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        throw QzError(QStringLiteral("不能把文件复制到它自身：%1").arg(shown(targetPath)));
    if (!source.isFile())
        throw QzError(QStringLiteral("数据库文件不存在：%1").arg(shown(sourcePath)));
    if (target.isDir())
        throw QzError(QStringLiteral("无法创建文件 %1：同名的文件夹已存在").arg(shown(targetPath)));

    // A short name of its own: the target's name may already take all 255 bytes a name can have.
    const QString temporaryPath = QDir(target.absolutePath())
                                      .filePath(QStringLiteral(".qz-copy-%1.tmp")
                                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    try {
        {
            Handle from = openFile(sourcePath, SQLITE_OPEN_READWRITE);
            Handle to = openFile(temporaryPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            backup(from.get(), to.get(), sourcePath);
            from.reset();
            quickCheck(to.get(), shown(sourcePath));
            if (sqlite3_close(to.release()) != SQLITE_OK)
                throw QzError(QStringLiteral("写入文件 %1 失败").arg(shown(targetPath)));
        }
        if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(targetPath).constData()) != 0)
            throw QzError(QStringLiteral("写入文件 %1 失败：%2")
                              .arg(shown(targetPath), QString::fromLocal8Bit(std::strerror(errno))));
    } catch (...) {
        QFile::remove(temporaryPath);
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
        throw;
    }
    removeJournals(targetPath);
}

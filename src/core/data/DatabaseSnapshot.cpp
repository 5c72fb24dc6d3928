#include "core/data/DatabaseSnapshot.h"

#include "core/common/FileCopy.h"
#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <cstdio>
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
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Why SQLite failed on a connection, in the user's words.
QString reasonOf(sqlite3 *db, int rc, FileFailure::Access access)
{
    if (!db)
        return FileFailure::reason(ENOMEM);
    const QString why = FileFailure::sqliteReason(rc, sqlite3_system_errno(db), access);
    return why.isEmpty() ? QStringLiteral("数据库出错") : why;
}

// Opens a database file; a failure throws with the lead, the path the user knows and the reason.
Handle openFile(const QString &path, int flags, const QString &lead, const QString &shownPath)
{
    const QByteArray uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded).toUtf8();
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK) {
        const auto access = flags & SQLITE_OPEN_CREATE ? FileFailure::Access::Write : FileFailure::Access::Read;
        QString why = reasonOf(raw, rc, access);
        // A create refused ends in SQLite's try at a read-only open, which finds no file: what the folder shows
        // says why.
        if (rc == SQLITE_CANTOPEN && sqlite3_system_errno(raw) == ENOENT && access == FileFailure::Access::Write) {
            const QString seen = FileFailure::probe(shownPath);
            why = seen.isEmpty() ? FileFailure::reason(ENOENT, access, shownPath) : seen;
        }
        throw QzError(FileFailure::message(lead, shownPath, why));
    }
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return db;
}

// A refusal to go on while another program holds the source is the source's; anything else, the target's.
void backup(sqlite3 *source, sqlite3 *target, const QString &sourcePath, const QString &targetPath)
{
    sqlite3_backup *b = sqlite3_backup_init(target, "main", source, "main");
    if (!b)
        throw QzError(FileFailure::message(QStringLiteral("无法写入文件"), targetPath,
                                           reasonOf(target, sqlite3_errcode(target), FileFailure::Access::Write)));
    int rc = SQLITE_OK;
    // The busy handler waits for a writer's lock; a lock held by this process's own connection comes back at once.
    for (int retry = 0; retry < lockedRetries; ++retry) {
        rc = sqlite3_backup_step(b, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        QThread::msleep(50);
    }
    sqlite3_backup_finish(b);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw QzError(FileFailure::message(QStringLiteral("无法读取数据库"), sourcePath,
                                           FileFailure::sqliteReason(rc, 0)));
    if (rc != SQLITE_DONE) {
        // The step's error sits on the target connection; a target just created is neither damaged nor foreign,
        // so those two are the source's.
        if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB)
            throw QzError(FileFailure::message(QStringLiteral("无法读取数据库"), sourcePath,
                                               FileFailure::sqliteReason(rc, 0, FileFailure::Access::Read)));
        const int sourceError = sqlite3_errcode(source);
        if (sourceError == SQLITE_CORRUPT || sourceError == SQLITE_NOTADB || sourceError == SQLITE_IOERR)
            throw QzError(FileFailure::message(QStringLiteral("无法读取数据库"), sourcePath,
                                               reasonOf(source, sourceError, FileFailure::Access::Read)));
        throw QzError(FileFailure::message(QStringLiteral("无法写入文件"), targetPath,
                                           reasonOf(target, rc, FileFailure::Access::Write)));
    }
}

void quickCheck(sqlite3 *db, const QString &sourcePath)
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
        throw QzError(FileFailure::message(QStringLiteral("无法复制数据库"), sourcePath,
                                           QStringLiteral("复制出的数据库未通过检查，数据库文件可能已损坏")));
}

bool journalBeside(const QString &databasePath)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(databasePath + QLatin1String(suffix)))
            return true;
    return false;
}
} // namespace

void DatabaseSnapshot::removeJournals(const QString &databasePath)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        FileCopy::removeFile(databasePath + QLatin1String(suffix));
}

void DatabaseSnapshot::settleJournals(const QString &databasePath)
{
    if (!journalBeside(databasePath))
        return;
    if (QFileInfo(databasePath).isFile()) {
        // The first lock taken on the file rolls a hot journal back into it; SQLite does that crash-safely.
        Handle db = openFile(databasePath, SQLITE_OPEN_READWRITE, QStringLiteral("无法打开数据库"), databasePath);
        const int rc = sqlite3_exec(db.get(), "begin immediate; rollback;", nullptr, nullptr, nullptr);
        // A file that cannot take its journal back is beyond saving; one in use is not ours to replace.
        if (rc != SQLITE_OK && rc != SQLITE_CORRUPT && rc != SQLITE_NOTADB)
            throw QzError(FileFailure::message(QStringLiteral("无法替换数据库"), databasePath,
                                               reasonOf(db.get(), rc, FileFailure::Access::Write)));
    }
    removeJournals(databasePath);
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
        throw QzError(FileFailure::message(QStringLiteral("无法写入文件"), targetPath, FileFailure::reason(EISDIR)));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        throw QzError(FileFailure::message(QStringLiteral("无法写入文件"), targetPath, FileFailure::probe(targetPath)));

    FileCopy::removeLeftoverTemporaries(target.absolutePath());
    // Failures on the temporary are told by the target's name, the one the user knows.
    const QString temporaryPath = FileCopy::temporaryBeside(targetPath);
    const QString writeFailed = QStringLiteral("无法写入文件");
    try {
        {
            Handle from = openFile(sourcePath, SQLITE_OPEN_READWRITE, QStringLiteral("无法读取数据库"), sourcePath);
            Handle to = openFile(temporaryPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, writeFailed, targetPath);
            backup(from.get(), to.get(), sourcePath, targetPath);
            from.reset();
            quickCheck(to.get(), sourcePath);
            if (const int rc = sqlite3_close(to.get()); rc != SQLITE_OK)
                throw QzError(FileFailure::message(writeFailed, targetPath, reasonOf(to.get(), rc, FileFailure::Access::Write)));
            to.release();
        }
        // An old copy's journal must not meet the new file.
        settleJournals(targetPath);
        if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(targetPath).constData()) != 0)
            throw QzError(FileFailure::message(writeFailed, targetPath, FileFailure::reason(errno, FileFailure::Access::Write, targetPath)));
    } catch (...) {
        QFile::remove(temporaryPath);
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
        throw;
    }
}

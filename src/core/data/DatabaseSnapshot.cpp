#include "core/data/DatabaseSnapshot.h"

#include "core/common/FileCopy.h"
#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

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

const QString temporaryPrefix = QStringLiteral(".qz-copy-");

// When this program started: a temporary of ours older than that cannot belong to a copy of this run.
const QDateTime programStart = QDateTime::currentDateTimeUtc();

bool isTemporaryOfOurs(const QString &name)
{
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
            if (n == wanted.size() && std::memcmp(target, wanted.constData(), size_t(n)) == 0)
                return true;
        }
    }
    return false;
}

// A copy killed mid-way leaves its temporary (and its journal) in the user's folder. Before the next copy into
// that folder those of earlier runs go: only names of our own form, older than this run, open in no process.
void removeStaleTemporaries(const QDir &folder)
{
    const QStringList names =
        folder.entryList({temporaryPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isTemporaryOfOurs(name))
            continue;
        const QFileInfo info(folder.filePath(name));
        if (info.lastModified().toUTC() >= programStart || heldOpen(info.canonicalFilePath()))
            continue;
        QFile::remove(info.filePath());
    }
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

    removeStaleTemporaries(QDir(target.absolutePath()));
    // A short name of its own: the target's name may already take all 255 bytes a name can have. Failures on it
    // are told by the target's name, the one the user knows.
    const QString temporaryPath = QDir(target.absolutePath())
                                      .filePath(QString(temporaryPrefix + QStringLiteral("%1.tmp"))
                                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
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

#include "core/data/DatabaseSnapshot.h"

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

    removeStaleTemporaries(QDir(target.absolutePath()));
    // A short name of its own: the target's name may already take all 255 bytes a name can have.
    const QString temporaryPath = QDir(target.absolutePath())
                                      .filePath(QString(temporaryPrefix + QStringLiteral("%1.tmp"))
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

#include "core/data/DbConnection.h"

#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QUrl>

#include <sqlite3.h>

namespace {
sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}
} // namespace

DbConnection::DbConnection(QString name) : m_name(std::move(name))
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
}

DbConnection::~DbConnection()
{
    close();
    QSqlDatabase::removeDatabase(m_name);
}

void DbConnection::open(const QString &path, Access access)
{
    close();
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("数据库文件不存在：%1").arg(QDir::toNativeSeparators(path)));
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    const bool readOnly = access == Access::ReadOnly;
    db.setDatabaseName(uri + (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000")
                                  : QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open()) {
        // The driver has closed its handle again: what can be seen of the file says why.
        const auto fileAccess = readOnly ? FileFailure::Access::Read : FileFailure::Access::Write;
        QString why = FileFailure::probe(path, fileAccess);
        if (why.isEmpty())
            why = FileFailure::sqliteReason(db.lastError().nativeErrorCode().toInt(), 0, fileAccess);
        if (why.isEmpty())
            why = QStringLiteral("数据库出错");
        throw DbFileError(FileFailure::message(QStringLiteral("无法打开数据库"), path, why), why);
    }
    m_path = path;
}

void DbConnection::fail(const QString &lead, const QSqlError &error, const QString &statement) const
{
    // The driver gives no code for a failed commit; the connection still holds it, and the system's error.
    sqlite3 *raw = handleOf(database());
    int code = error.nativeErrorCode().toInt();
    if (code == 0 && raw)
        code = sqlite3_extended_errcode(raw);
    const QString why =
        FileFailure::sqliteReason(code, raw ? sqlite3_system_errno(raw) : 0, FileFailure::Access::Write, m_path);
    if (!why.isEmpty()) {
        const int primary = code & 0xff;
        const QString action = primary == SQLITE_FULL || primary == SQLITE_READONLY ? QStringLiteral("无法写入数据库")
                                                                                    : QStringLiteral("无法读写数据库");
        throw DbFileError(FileFailure::message(action, m_path, why), why);
    }
    // The driver's text is SQLite's English: it goes to the details, with the statement.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    throw DbError(lead, statement.isEmpty() ? text : text + u'\n' + statement.simplified());
}

void DbConnection::close()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        db.close();
    m_path.clear();
}

bool DbConnection::isOpen() const
{
    return QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase DbConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

/*
 * Wraps one named QSQLITE connection: the object keeps the name and the path, and the QSqlDatabase
 * is fetched from Qt by name whenever it is needed. Opening first closes what was open, then sets
 * the access mode and registers the SQL function for amounts. Errors handed to fail are sorted
 * into file trouble, refused constraints and other statement errors, and the stored path names the
 * file in the first of these.
 */
#include "core/data/DbConnection.h"

#include "core/common/Currency.h"
#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QUrl>

#include <sqlite3.h>

namespace {
// The SQLite handle behind Qt's driver, or null when there is none. The type name must be checked
// before the cast, which reads the variant's bytes as a pointer without any test of its own. The
// handle stays the driver's and must not be closed here.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A constraint of the database's own that refused a statement, in words ("字段 tbl3.sOrganizeExpert 不允许为空"):
// SQLite's text names the constraint's table and column, or the constraint, after its colon.
QString constraintReason(int extendedCode, const QString &text)
{
    // "NOT NULL constraint failed: tbl3.sOrganizeExpert" yields "tbl3.sOrganizeExpert"; a text
    // without a colon and space yields an empty name.
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    const QString what = colon < 0 ? QString() : text.mid(colon + 2).trimmed();
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_NOTNULL:
        return QStringLiteral("字段 %1 不允许为空").arg(what);
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return QStringLiteral("字段 %1 的值不允许重复").arg(what);
    case SQLITE_CONSTRAINT_CHECK:
        return QStringLiteral("数据不符合数据库中的检查条件 %1").arg(what);
    case SQLITE_CONSTRAINT_DATATYPE:
        return QStringLiteral("字段 %1 不接受这种类型的数据").arg(what);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return QStringLiteral("数据与其他数据表的关联不符");
    case SQLITE_CONSTRAINT_TRIGGER:
        return QStringLiteral("数据库中的触发器拒绝了这些数据");
    default:
        return QStringLiteral("数据不符合数据库的约束");
    }
}

// An SQL function of one argument that passes a stored value through Currency and returns it as
// REAL. NULL is answered at once and stays NULL; the other storage classes reach Currency as a
// variant of their own type, a blob as its bytes.
void storedAmount(sqlite3_context *context, int, sqlite3_value **arguments)
{
    sqlite3_value *v = arguments[0];
    QVariant value;
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
        value = qlonglong(sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT:
        value = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT:
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        break;
    default:
        value = QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
        break;
    }
    sqlite3_result_double(context, Currency::fromVariant(value).toDouble());
}
} // namespace

DbConnection::DbConnection(QString name) : m_name(std::move(name))
{
    // This only registers the name; no file is touched before open. The name must be unique,
    // because Qt drops an existing connection of the same name.
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
}

DbConnection::~DbConnection()
{
    close();
    // Qt wants no QSqlDatabase copy alive at removal; the one inside close has gone out of scope
    // by now.
    QSqlDatabase::removeDatabase(m_name);
}

void DbConnection::open(const QString &path, Access access)
{
    close();
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("数据库文件不存在：%1").arg(QDir::toNativeSeparators(path)));
    // The false keeps Qt from opening the connection merely because it is fetched.
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    // Full encoding keeps a '?' or '#' in a folder name from being read as the start of the URI's
    // query or fragment.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    const bool readOnly = access == Access::ReadOnly;
    // mode=rw opens an existing file only, so a file that vanishes after the check above is not
    // created anew and empty.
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
    // SQLite ties functions to a handle, so the registration is repeated at each opening.
    if (sqlite3 *raw = handleOf(db))
        sqlite3_create_function_v2(raw, storedAmountFunction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   storedAmount, nullptr, nullptr, nullptr);
    // Set last: after a failed opening the path stays empty, as close left it.
    m_path = path;
}

// Ends in a throw on every path, so nothing after a call to it runs. File trouble becomes
// DbFileError, the rest DbError with the caller's lead.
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
        // The low byte of an extended code is the primary one: 1032 & 0xff is 8, SQLITE_READONLY.
        const int primary = code & 0xff;
        const QString action = primary == SQLITE_FULL || primary == SQLITE_READONLY ? QStringLiteral("无法写入数据库")
                                                                                    : QStringLiteral("无法读写数据库");
        throw DbFileError(FileFailure::message(action, m_path, why), why);
    }
    // The driver's text is SQLite's English: it goes to the details, with the statement. A constraint that
    // refused the statement is told in words.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // simplified() folds the statement's line breaks and runs of blanks, so it takes one line
    // below the error text.
    const QString details = statement.isEmpty() ? text : text + u'\n' + statement.simplified();
    if ((code & 0xff) != SQLITE_CONSTRAINT)
        throw DbError(lead, details);
    // The driver may give the primary code only; the connection holds the extended one.
    const int extended = raw && (sqlite3_extended_errcode(raw) & 0xff) == SQLITE_CONSTRAINT ? sqlite3_extended_errcode(raw)
                                                                                           : code;
    throw DbError(lead + QStringLiteral("：") + constraintReason(extended, text), details);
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
    // The returned copy shares the named connection, so callers must let go of it before this
    // object is destroyed.
    return QSqlDatabase::database(m_name, false);
}

#include "core/data/DbConnection.h"

#include "core/common/QzError.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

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
    if (!db.open())
        throw DbError(QStringLiteral("打开数据库 %1 失败：%2")
                          .arg(QDir::toNativeSeparators(path), db.lastError().text()));
    m_path = path;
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

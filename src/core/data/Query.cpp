/*
 * Prepares, binds and executes a statement in the constructor, so a Query that exists has already
 * run and stands before its first row. The static helpers build such an object, take one answer
 * from it and let it go. The object keeps a pointer to its connection, which must outlive it for
 * execAgain() to report a failure.
 */
#include "core/data/Query.h"

#include "core/common/QzError.h"
#include "core/data/DbConnection.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {
// A statement the database cannot take as it is (it lacks a table or a column the statement names), and one it
// refused when run (a constraint, a trigger).
const QString kUnfit = QStringLiteral("数据库的表结构与程序不符");
const QString kRefused = QStringLiteral("数据库拒绝执行这次读写");
} // namespace

Query::Query(const DbConnection &connection, const QString &sql, const QVariantList &params)
    : m_connection(&connection), m_query(connection.database())
{
    if (!connection.isOpen())
        throw DbError(QStringLiteral("数据库没有打开"), connection.name() + u'\n' + sql.simplified());
    // Has to be set before the statement runs; the rows can then be read only forwards, with
    // next().
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        connection.fail(kUnfit, m_query.lastError(), sql);
    for (const QVariant &p : params)
        m_query.addBindValue(p);
    if (!m_query.exec())
        connection.fail(kRefused, m_query.lastError(), sql);
}

void Query::execAgain(const QVariantList &params)
{
    // Binds by position from 0, in the order of the constructor's values, each replacing the one
    // of the run before.
    for (int i = 0; i < params.size(); ++i)
        m_query.bindValue(i, params[i]);
    if (!m_query.exec())
        m_connection->fail(kRefused, m_query.lastError(), m_query.lastQuery());
}

int Query::exec(const DbConnection &connection, const QString &sql, const QVariantList &params)
{
    return Query(connection, sql, params).numRowsAffected();
}

QVariant Query::scalar(const DbConnection &connection, const QString &sql, const QVariantList &params)
{
    Query q(connection, sql, params);
    return q.next() ? q.value(0) : QVariant();
}

bool Query::hasColumn(const DbConnection &connection, const QString &table, const QString &column)
{
    Query q(connection, QStringLiteral("select name from pragma_table_info(?)"), {table});
    bool found = false;
    while (q.next())
        if (q.value(0).toString().compare(column, Qt::CaseInsensitive) == 0)
            found = true;
    return found;
}

#include "core/data/Transaction.h"

#include "core/common/QzError.h"
#include "core/data/DbConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

Transaction::Transaction(const DbConnection &connection, Start start) : m_connection(connection)
{
    QSqlDatabase db = connection.database();
    if (!db.isOpen())
        throw DbError(QStringLiteral("开始事务失败：数据库没有打开"));
    if (start == Start::Deferred) {
        if (!db.transaction())
            connection.fail(QStringLiteral("开始事务失败"), db.lastError());
        return;
    }
    // The driver knows only a deferred begin; its commit and rollback end this one as well.
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("begin immediate")))
        connection.fail(QStringLiteral("开始事务失败"), begin.lastError());
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.database().rollback();
}

void Transaction::commit()
{
    QSqlDatabase db = m_connection.database();
    if (!db.commit()) {
        m_open = false;
        // The reason is read off the connection before the rollback clears it.
        try {
            m_connection.fail(QStringLiteral("提交事务失败"), db.lastError());
        } catch (...) {
            db.rollback();
            throw;
        }
    }
    m_open = false;
}

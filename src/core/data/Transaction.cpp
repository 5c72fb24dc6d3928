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
            throw DbError(QStringLiteral("开始事务失败：%1").arg(db.lastError().text()));
        return;
    }
    // The driver knows only a deferred begin; its commit and rollback end this one as well.
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("begin immediate")))
        throw DbError(QStringLiteral("开始事务失败：%1").arg(begin.lastError().text()));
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
        const QString why = db.lastError().text();
        db.rollback();
        m_open = false;
        throw DbError(QStringLiteral("提交事务失败：%1").arg(why));
    }
    m_open = false;
}

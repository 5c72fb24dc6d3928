#include "core/data/Transaction.h"

#include "core/common/QzError.h"
#include "core/data/DbConnection.h"

#include <QSqlDatabase>
#include <QSqlError>

Transaction::Transaction(const DbConnection &connection) : m_connection(connection)
{
    QSqlDatabase db = connection.database();
    if (!db.isOpen() || !db.transaction())
        throw DbError(QStringLiteral("开始事务失败：%1").arg(db.lastError().text()));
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

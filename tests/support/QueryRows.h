#pragma once

#include "core/data/Query.h"

#include <QSqlRecord>
#include <QStringList>

// The rows of a select, each as its values joined by "|": stored tables compared in one line.
inline QStringList queryRows(const DbConnection &connection, const QString &sql)
{
    QStringList rows;
    Query q(connection, sql);
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.raw().record().count(); ++i)
            cells << q.value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

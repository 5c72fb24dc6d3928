#pragma once

#include "core/data/DbConnection.h"
#include "support/QueryRows.h"

#include <QUuid>

// Every row of every table of a database file, each prefixed by its table: two copies of a database compared by
// what they hold (an SQLite copy need not equal its source byte for byte).
inline QStringList databaseRows(const QString &path)
{
    DbConnection db(QUuid::createUuid().toString());
    db.open(path);
    QStringList rows;
    for (const QString &table : queryRows(db, QStringLiteral("select name from sqlite_master where type = 'table' order by name")))
        for (const QString &row : queryRows(db, QStringLiteral("select * from \"%1\" order by rowid").arg(table)))
            rows << table + QLatin1Char(':') + row;
    return rows;
}

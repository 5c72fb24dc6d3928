#pragma once

#include "core/data/ColumnMetadata.h"
#include "core/data/Query.h"
#include "core/data/TableSchema.h"
#include "support/TestInstallation.h"

#include <QStringList>

// The columns of the schema that a later step adds to a year database (those of one ColumnOrigin), for tests of
// a database made before that step.

// Drops them from the database file, as a database made before the step lacks them.
inline void dropLaterColumns(const QString &databasePath, ColumnOrigin origin)
{
    QString sql;
    for (const TableSchema &table : TableSchema::yearDatabase())
        for (const ColumnMetadata &c : table.columns())
            if (c.origin == origin)
                sql += QStringLiteral("alter table %1 drop column %2;\n").arg(table.name(), c.name);
    TestInstallation::runSql(databasePath, sql);
}

// Those the database lacks, as "tbl4.dCityTraffic".
inline QStringList lackedLaterColumns(const DbConnection &db, ColumnOrigin origin)
{
    QStringList lacked;
    for (const TableSchema &table : TableSchema::yearDatabase())
        for (const ColumnMetadata &c : table.columns())
            if (c.origin == origin && !Query::hasColumn(db, table.name(), c.name))
                lacked << table.name() + u'.' + c.name;
    return lacked;
}

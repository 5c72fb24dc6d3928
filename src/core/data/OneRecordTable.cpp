/*
 * Picks the record by one rowid subquery that both functions share, so the record select() reads
 * is the one keepAlone() keeps.
 */
#include "core/data/OneRecordTable.h"

#include "core/data/Query.h"

namespace {
// The rowid of the record: number 1 first, then the order of storing.
QString recordRowid(const QString &table)
{
    return QStringLiteral("select rowid from %1 order by case when nLineID = 1 then 0 else 1 end, rowid limit 1")
        .arg(table);
}
} // namespace

QString OneRecordTable::select(const QString &columns, const QString &table, const QString &condition)
{
    QString sql = QStringLiteral("select %1 from %2 where rowid = (%3)").arg(columns, table, recordRowid(table));
    if (!condition.isEmpty())
        sql += QStringLiteral(" and (%1)").arg(condition);
    return sql;
}

bool OneRecordTable::keepAlone(const DbConnection &db, const QString &table)
{
    const QVariant rowid = Query::scalar(db, recordRowid(table));
    if (!rowid.isValid())
        return false;
    // The delete comes before the renumbering: if nLineID were the table's integer primary key it
    // would be the rowid itself, and a record already renumbered would no longer match the rowid
    // spared here.
    Query::exec(db, QStringLiteral("delete from %1 where rowid <> ?").arg(table), {rowid});
    Query::exec(db, QStringLiteral("update %1 set nLineID = 1 where rowid = ?").arg(table), {rowid});
    return true;
}

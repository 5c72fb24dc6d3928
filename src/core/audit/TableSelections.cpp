#include "core/audit/TableSelections.h"

#include "core/data/ColumnList.h"
#include "core/data/OneRecordTable.h"

AuditSelection TableSelections::oneRecord(const QString &table, const QString &columns, const QString &condition)
{
    return {OneRecordTable::select(columns, table, condition), {}};
}

AuditSelection TableSelections::tbl1()
{
    return oneRecord(QStringLiteral("tbl1"),
                     ColumnList::numbered("E", 0, 15) + QLatin1Char(',') + ColumnList::numbered("A", 0, 9));
}

AuditSelection TableSelections::tbl2ToE13()
{
    return oneRecord(QStringLiteral("tbl2"),
                     ColumnList::numbered("E", 0, 13) + QLatin1Char(',') + ColumnList::numbered("A", 0, 5));
}

AuditSelection TableSelections::totalLine(const QString &table, const QString &columns)
{
    return {QStringLiteral("select %1 from %2 where nLineID = 2").arg(columns, table), {}};
}

/*
 * Composes the selections that read single records of the report tables, with the column lists
 * taken from ColumnList and no parameters bound. The one-record tables go through
 * OneRecordTable::select, the list tables through totalLine, which picks the line by nLineID 2 and
 * not by its position.
 */
#include "core/audit/TableSelections.h"

#include "core/data/ColumnList.h"
#include "core/data/OneRecordTable.h"

AuditSelection TableSelections::oneRecord(const QString &table, const QString &columns, const QString &condition)
{
    return {OneRecordTable::select(columns, table, condition), {}};
}

AuditSelection TableSelections::tbl1()
{
    return oneRecord(QStringLiteral("tbl1"), ColumnList::tbl1Record());
}

AuditSelection TableSelections::tbl2ToE13()
{
    return oneRecord(QStringLiteral("tbl2"), ColumnList::tbl2CommonRecord());
}

AuditSelection TableSelections::totalLine(const QString &table, const QString &columns)
{
    return {QStringLiteral("select %1 from %2 where nLineID = 2").arg(columns, table), {}};
}

AuditSelection TableSelections::tbl7Total()
{
    const QString table = QStringLiteral("tbl7");
    return totalLine(table,
                     ColumnList::span(table, QStringLiteral("dYearBeginMoney"), QStringLiteral("dYearEndMoney")));
}

AuditSelection TableSelections::tbl8Total()
{
    const QString table = QStringLiteral("tbl8");
    // The amounts are named by what is left out, because texts stand among them in both halves. A
    // further column of tbl8 that is no amount has to be added to this list.
    return totalLine(table, ColumnList::except(table, {QStringLiteral("nLineID"), QStringLiteral("sName1"),
                                                       QStringLiteral("sReason1"), QStringLiteral("sName2"),
                                                       QStringLiteral("sReason2")}));
}

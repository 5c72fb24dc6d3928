/*
 * Builds comma-joined column lists from the schema instead of from hand-written SQL text. Each
 * list starts from the table's names in storing order and is then cut by name, and an unknown
 * table or column throws before any SQL is made of it. The named records at the end are fixed uses
 * of the same cuts.
 */
#include "core/data/ColumnList.h"

#include "core/common/QzError.h"
#include "core/data/TableSchema.h"

namespace {

const TableSchema &schemaOf(const QString &table)
{
    const TableSchema *schema = TableSchema::find(table);
    if (!schema)
        throw QzError(QStringLiteral("数据库中没有表 %1").arg(table));
    return *schema;
}

QStringList namesOf(const TableSchema &schema)
{
    QStringList names;
    for (const ColumnMetadata &c : schema.columns())
        names << c.name;
    return names;
}

qsizetype indexOf(const QStringList &names, const QString &table, const QString &column)
{
    const qsizetype i = names.indexOf(column);
    if (i < 0)
        throw QzError(QStringLiteral("表 %1 中没有列 %2").arg(table, column));
    return i;
}

} // namespace

QString ColumnList::of(const QString &table)
{
    return namesOf(schemaOf(table)).join(QLatin1Char(','));
}

QString ColumnList::except(const QString &table, const QStringList &leftOut)
{
    QStringList names = namesOf(schemaOf(table));
    // Each name is looked up in the already shortened list, so a name given twice throws on its
    // second turn.
    for (const QString &column : leftOut)
        names.removeAt(indexOf(names, table, column));
    return names.join(QLatin1Char(','));
}

QString ColumnList::span(const QString &table, const QString &first, const QString &last)
{
    const QStringList names = namesOf(schemaOf(table));
    const qsizetype from = indexOf(names, table, first);
    const qsizetype to = indexOf(names, table, last);
    // Reversed names must stop here: from 5 and to 3 would give mid a length of -1, which it takes
    // as all the rest of the list.
    if (to < from)
        throw QzError(QStringLiteral("表 %1 中列 %2 在列 %3 之后").arg(table, first, last));
    return names.mid(from, to - from + 1).join(QLatin1Char(','));
}

QString ColumnList::tbl1Record()
{
    return span(QStringLiteral("tbl1"), QStringLiteral("E0"), QStringLiteral("A9"));
}

QString ColumnList::tbl2CommonRecord()
{
    const QString table = QStringLiteral("tbl2");
    // Two spans, so that whatever the schema stores between E13 and A0 stays out of the list.
    return span(table, QStringLiteral("E0"), QStringLiteral("E13")) + QLatin1Char(',') +
           span(table, QStringLiteral("A0"), QStringLiteral("A5"));
}

QString ColumnList::legacyPlan(const QString &table)
{
    // The first money column in schema order wins, and its variants must equal the legacy set; a
    // column that later variants use as well does not match.
    for (const ColumnMetadata &c : schemaOf(table).columns())
        if (c.kind == ColumnKind::Money && c.usedIn == ReportVariantSets::Legacy)
            return c.name;
    throw QzError(QStringLiteral("表 %1 没有 2010 年及以前的计划列").arg(table));
}

QString ColumnList::tbl9ToE33()
{
    return except(QStringLiteral("tbl9"), {QStringLiteral("E34"), QStringLiteral("E35")});
}

/*
 * Builds the steps and SQL terms of the list-table rules as text; nothing is executed here. The
 * amount terms nest: stored() converts a column, money() and number() turn its NULL into 0, and
 * the quotients put a REAL dividend over a divisor that is NULL when it is 0. The step builders
 * set a caller's condition, usually made of these terms, into one selection ordered by nLineID.
 * Values for a ? are bound in the order their terms stand in the condition.
 */
#include "core/audit/ListRuleSql.h"

#include "core/audit/TableSelections.h"
#include "core/data/ColumnList.h"
#include "core/data/DbConnection.h"

#include <QStringList>

namespace {

// NULL and 0 visits end alike: number() makes the NULL a 0 and NULLIF makes either 0 a NULL
// divisor. kDays works the same way.
const QString kVisits = QStringLiteral("NULLIF(%1, 0)").arg(ListRuleSql::number(QStringLiteral("nExpertNumber")));
const QString kDays = QStringLiteral("NULLIF(%1, 0)").arg(ListRuleSql::number(QStringLiteral("ddateNum")));

// One division of an amount by a whole count: where the amount is over its limit times the count by a cent, the
// quotient is over the limit, and where it is exactly that product, the quotient is exactly the limit.
QString quotient(const QString &dividend, const QString &divisor)
{
    // The cast forces a real division. Between two integers SQLite drops the remainder, so 1801 /
    // 3 would give 600 and hide the excess over a limit of 600.
    return QStringLiteral("(CAST(%1 AS REAL) / %2)").arg(dividend, divisor);
}


AuditStep lineRule(int rule, const QString &table, const QString &columns, const QString &where,
                   const QVariantList &params)
{
    const QString sql = QStringLiteral("select %1 from %2 where %3 order by nLineID").arg(columns, table, where);
    return AuditStep{LineRule{rule, {sql, params}}, 2};
}

} // namespace

AuditStep ListRuleSql::lines(int rule, const QString &table, const QString &columns, const QString &condition,
                             const QVariantList &params)
{
    return lineRule(rule, table, columns, QStringLiteral("nLineID <> 2 and (%1)").arg(condition), params);
}

AuditStep ListRuleSql::everyLine(int rule, const QString &table, const QString &columns, const QString &condition)
{
    return lineRule(rule, table, columns, condition, {});
}

AuditStep ListRuleSql::expertCount(int rule, const QString &table, const QString &columns,
                                   const QString &tbl9Column, int advance)
{
    const AuditSelection first{QStringLiteral("select %1 from %2 order by nLineID limit 1").arg(columns, table), {}};
    const AuditSelection tbl9 = TableSelections::oneRecord(QStringLiteral("tbl9"), ColumnList::tbl9ToE33());
    // The 0 and 1 index the selections in the order the next line lists them: 0 the table's first
    // line, 1 the tbl9 record. Reordering one means reordering both.
    const FigureRule differ{rule, FigureRule::Form::Differ, {0, QStringLiteral("nExpertNumber")}, {1, tbl9Column}};
    return AuditStep{FigureReading{{first, tbl9}, {differ}}, advance};
}

AuditStep ListRuleSql::probed(const QString &table, const QString &columns, std::vector<AuditStep> guarded)
{
    // The group itself advances 0, since its guarded steps carry their own advances.
    return AuditStep{TableProbe{table, std::move(guarded), columns}, 0};
}

QString ListRuleSql::money(const QString &column)
{
    return QStringLiteral("coalesce(%1, 0)").arg(stored(column));
}

QString ListRuleSql::number(const QString &column)
{
    return money(column);
}

QString ListRuleSql::stored(const QString &column)
{
    return QStringLiteral("%1(%2)").arg(DbConnection::storedAmountFunction, column);
}

QString ListRuleSql::text(const QString &column)
{
    return QStringLiteral("coalesce(%1, '')").arg(column);
}

QString ListRuleSql::emptyText(const QString &column)
{
    return text(column) + QStringLiteral(" = ''");
}

QString ListRuleSql::emptyDate(const QString &column)
{
    // date() drops a time part, so 1900-01-01 00:00:00 counts as empty too. A text SQLite reads as
    // no date gives NULL, and the term then holds neither plain nor negated.
    return QStringLiteral("date(coalesce(%1, '1900-01-01')) = '1900-01-01'").arg(column);
}

QString ListRuleSql::notLike(const QString &column)
{
    // Through text() a NULL column is compared as a text, so the term does not turn NULL and drop
    // the line. Each use needs one bound pattern.
    return text(column) + QStringLiteral(" not like ?");
}

QString ListRuleSql::prefixPattern(const QString &prefix)
{
    return prefix + QLatin1Char('%');
}

QString ListRuleSql::perExpert(const QString &amount)
{
    return quotient(money(amount), kVisits);
}

QString ListRuleSql::daysPerExpert()
{
    return quotient(number(QStringLiteral("ddateNum")), kVisits);
}

QString ListRuleSql::perExpertDay(const QString &amount)
{
    // The visits cancel out. Divided by them twice, an amount exactly at its limit can come out a last binary
    // digit over it (1800 over 7 visits and 3 days).
    return QStringLiteral("(case when %1 is not null then %2 end)").arg(kVisits, perDay(amount));
}

QString ListRuleSql::perDay(const QString &amount)
{
    return quotient(money(amount), kDays);
}

QString ListRuleSql::stay()
{
    // The + 1 counts the first day: 2013-03-01 to 2013-03-03 is 2 + 1 = 3. Two NULL dates give 1,
    // not 0.
    return QStringLiteral("(julianday(coalesce(dateEnd, '1900-01-01')) - julianday(coalesce(dateBegin, '1900-01-01')) + 1)");
}

QString ListRuleSql::perExpertStayDay(const QString &amount)
{
    return quotient(money(amount), QStringLiteral("(%1 * NULLIF(%2, 0))").arg(kVisits, stay()));
}

/*
 * Compares this year's opening figures with last year's closing figures and replaces the contents
 * of tblCompare with the findings. run opens the transaction and clears the table, findings
 * collects the texts from the two fixed tables and then the balance lists, and run stores them
 * numbered. Last year's database is only read. The rules decide what is compared; the code here
 * knows just the two ways of comparing, by column and by keyed line.
 */
#include "core/audit/LastYearComparison.h"

#include "core/common/Currency.h"
#include "core/data/OneRecordTable.h"
#include "core/data/Query.h"
#include "core/data/Transaction.h"

#include <QSqlRecord>

namespace {

// Reads everything into memory, so the query has ended when the caller starts, and the rows can be
// gone through repeatedly, as compareBalances does.
QList<QSqlRecord> records(const DbConnection &db, const QString &sql)
{
    QList<QSqlRecord> rows;
    Query q(db, sql);
    while (q.next())
        rows << q.raw().record();
    return rows;
}

// Whether a value of this year differs from last year's: an empty value of this year never does.
bool differs(const QVariant &thisYear, const QVariant &lastYear)
{
    // The test is one-sided: an empty value last year counts as zero, so 5 this year against empty
    // is a difference, while empty this year against 5 is not.
    return !thisYear.isNull() && Currency::fromVariant(thisYear) != Currency::fromVariant(lastYear);
}

// The checks in order on the one records of both years: a check finds when this year's column differs from last
// year's. Without a record last year there is nothing to compare; without one this year nothing differs.
void compareFixed(const QString &table, const QList<ComparisonRules::FixedCheck> &checks,
                  const DbConnection &lastYear, const DbConnection &year, QStringList &findings)
{
    // An empty list would lead to a select without columns.
    if (checks.isEmpty())
        return;
    // Both column lists follow the order of the checks, so position i in either result belongs to
    // checks[i].
    QStringList lastColumns, thisColumns;
    for (const auto &check : checks) {
        lastColumns << check.lastYear;
        thisColumns << check.thisYear;
    }
    Query last(lastYear, OneRecordTable::select(lastColumns.join(QLatin1Char(',')), table));
    Query current(year, OneRecordTable::select(thisColumns.join(QLatin1Char(',')), table));
    if (!last.next() || !current.next())
        return;
    for (qsizetype i = 0; i < checks.size(); ++i)
        if (differs(current.value(int(i)), last.value(int(i))))
            findings << checks[i].finding;
}

bool sameKey(const ComparisonRules::BalancePart &part, const QSqlRecord &a, const QSqlRecord &b)
{
    // Relies on nLineID being the first column of the select in compareBalances.
    if (part.keyedByLine && a.value(0).toLongLong() != b.value(0).toLongLong())
        return false;
    for (const QString &key : part.keys) {
        const QVariant x = a.value(key), y = b.value(key);
        // A null key matches nothing, not even another null, so a line lacking one of its key
        // columns is counted but never compared.
        if (x.isNull() || y.isNull() || x.toString() != y.toString())
            return false;
    }
    return true;
}

void compareBalances(const ComparisonRules::BalancePart &part, const DbConnection &lastYear,
                     const DbConnection &year, QStringList &findings)
{
    const auto linesWith = [&](const DbConnection &db, const QString &amount) {
        QList<QSqlRecord> lines;
        const QString sql = QStringLiteral("select nLineID,%1,%2 from %3 order by nLineID")
                                .arg(part.keys.join(QLatin1Char(',')), amount, part.table);
        // Lines with a zero or empty amount are dropped here, before counting; a project settled
        // last year therefore need not appear this year.
        for (const QSqlRecord &line : records(db, sql))
            if (!Currency::fromVariant(line.value(amount)).isZero())
                lines << line;
        return lines;
    };
    const QList<QSqlRecord> last = linesWith(lastYear, part.lastYearAmount);
    const QList<QSqlRecord> current = linesWith(year, part.thisYearAmount);
    // With unequal counts the part yields this one finding and no comparison by line: 4 closing
    // against 3 opening lines stop here.
    if (last.size() != current.size()) {
        findings << part.countFinding;
        return;
    }
    for (const QSqlRecord &lastLine : last) {
        const Currency closing = Currency::fromVariant(lastLine.value(part.lastYearAmount));
        for (const QSqlRecord &line : current) {
            // A line of last year without a partner gives no finding. A partner with an equal
            // amount does not end the search, so if the key occurs twice this year, with 100 and
            // 50 against a closing 100, the 50 is still reported.
            if (sameKey(part, lastLine, line) && Currency::fromVariant(line.value(part.thisYearAmount)) != closing) {
                const QString lineNumber =
                    part.namesLine ? lastLine.value(0).toString() + QStringLiteral("行次") : QString();
                findings << part.findingPrefix + lineNumber + lastLine.value(part.nameColumn).toString()
                                + ComparisonRules::differs();
                // Limits the findings to one for each line of last year.
                break;
            }
        }
    }
}

QStringList findings(const ComparisonRules &rules, const DbConnection &lastYear, const DbConnection &year,
                     const std::function<void()> &advanced)
{
    // Called after every table or part, even one that returned early, so the number of calls is
    // two plus the number of parts.
    const auto advance = [&] {
        if (advanced)
            advanced();
    };
    QStringList found;
    compareFixed(QStringLiteral("tbl1"), rules.tbl1, lastYear, year, found);
    advance();
    compareFixed(QStringLiteral("tbl2"), rules.tbl2, lastYear, year, found);
    advance();
    for (const ComparisonRules::BalancePart &part : rules.parts) {
        compareBalances(part, lastYear, year, found);
        advance();
    }
    return found;
}

} // namespace

QStringList LastYearComparison::run(const ComparisonRules &rules, const DbConnection &lastYear,
                                    const DbConnection &year, const std::function<void()> &advanced)
{
    // The deletion and the inserts belong to one transaction on this year's database, so the old
    // findings give way to the new ones as a whole.
    Transaction transaction(year);
    Query::exec(year, QStringLiteral("delete from tblCompare"));
    const QStringList found = findings(rules, lastYear, year, advanced);
    // nLineID runs from 1 without gaps in the order found; when nothing differs, the table stays
    // empty.
    for (int n = 1; n <= found.size(); ++n)
        Query::exec(year, QStringLiteral("insert into tblCompare (nLineID, sRelation) values (?, ?)"),
                    {n, found[n - 1]});
    transaction.commit();
    return found;
}

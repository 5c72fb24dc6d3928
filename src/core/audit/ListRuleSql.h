#pragma once

#include "core/audit/AuditStep.h"

#include <QString>
#include <QVariantList>

// The selections of the rules on list tables and the SQL terms their conditions share. Every term reads NULL as
// the column's empty value (0, the empty text, 1900-01-01), and a quotient whose divisor is 0 is NULL, so no
// comparison on it holds for the line. Amounts are read brought to four decimals; a quotient of them is compared
// as it is, never rounded: a cent over 600 a day across 365 days is over the limit.
class ListRuleSql
{
public:
    // A LineRule step over every line of table but the stored total line 2, in ascending nLineID; the selection
    // names columns (nLineID first) and binds params into condition. It advances 2 in the run of 2011 to 2013.
    static AuditStep lines(int rule, const QString &table, const QString &columns, const QString &condition,
                           const QVariantList &params = {});
    // The same over every stored line, the total line included.
    static AuditStep everyLine(int rule, const QString &table, const QString &columns, const QString &condition);
    // A FigureRule step: nExpertNumber of the table's first stored line by nLineID against a head count of 表十,
    // both read as currency values; advance as given.
    static AuditStep expertCount(int rule, const QString &table, const QString &columns, const QString &tbl9Column,
                                 int advance);
    // A group of steps that runs only when table holds more than its total line.
    static AuditStep probed(const QString &table, const QString &columns, std::vector<AuditStep> guarded);

    // A stored amount, count or days as the entry window reads it (a text as the number it spells); NULL as it is.
    static QString stored(const QString &column);
    // The same with an empty value as 0.
    static QString money(const QString &column);
    static QString number(const QString &column);
    static QString text(const QString &column);
    static QString emptyText(const QString &column);
    static QString emptyDate(const QString &column);
    // The column does not match one bound LIKE pattern (prefixPattern gives it).
    static QString notLike(const QString &column);
    static QString prefixPattern(const QString &prefix);

    // An amount term per expert visit (nExpertNumber).
    static QString perExpert(const QString &amount);
    // ddateNum per expert visit.
    static QString daysPerExpert();
    // An amount per expert visit and day: (amount / visits) / (days / visits), for a line with visits the
    // amount per expert-day.
    static QString perExpertDay(const QString &amount);
    // An amount per expert-day: amount / ddateNum.
    static QString perDay(const QString &amount);
    // The calendar days from dateBegin to dateEnd, both counted.
    static QString stay();
    // An amount per expert visit and stay day: amount / (visits x stay).
    static QString perExpertStayDay(const QString &amount);
};

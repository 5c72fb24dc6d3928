#include "core/frame/CarryForward.h"

#include "core/common/Currency.h"
#include "core/data/DbConnection.h"
#include "core/data/ColumnList.h"
#include "core/data/OneRecordTable.h"
#include "core/data/ReportCatalog.h"
#include "core/data/Query.h"
#include "core/data/Transaction.h"

#include <QStringList>
#include <utility>

namespace {
// An amount of last year's table as it is written back: a missing value reads as 0; one beyond what an amount
// holds is refused, since this year's window would show it as another figure.
QVariant amount(const Query &q, const QString &column, const char *table)
{
    const QVariant stored = q.value(column);
    if (Currency::isBeyond(stored)) {
        QString title;
        for (const ReportTable &t : ReportCatalog::tables(ReportLayout::Layout2011))
            if (t.dbTable() == QLatin1String(table))
                title = t.title;
        throw UncarriedBalance(
            QStringLiteral("上年“%1”中存储的金额“%2”超出金额能容纳的范围，不能结转。"
                           "请打开上年的报表录入，按提示改正并保存后再结转。")
                .arg(title, stored.toString()),
            QStringLiteral("%1.%2").arg(QLatin1String(table), column));
    }
    return Currency::fromVariant(stored).toDouble();
}

// 表一: each opening column (年初数) takes last year's closing column (年末数).
const std::pair<const char *, const char *> kBalanceSheetColumns[] = {
    {"E0", "E3"},  {"E1", "E4"},   {"E2", "E5"},   {"E6", "E7"}, {"E8", "E9"}, {"E10", "E13"}, {"E11", "E14"},
    {"E12", "E15"}, {"A0", "A1"}, {"A2", "A3"}, {"A4", "A5"}, {"A6", "A7"}, {"A8", "A9"},
};

// This year's record of a one-record form, alone in its table and numbered 1, for the carried balances to go
// into; a table without one (a year imported from elsewhere) gets record 1 with every amount 0.
void prepareFormRecord(const DbConnection &current, const QString &table)
{
    if (OneRecordTable::keepAlone(current, table))
        return;
    QStringList columns{QStringLiteral("nLineID")};
    QStringList values{QStringLiteral("1")};
    Query info(current, QStringLiteral("pragma table_info(%1)").arg(table));
    while (info.next()) {
        const QString column = info.value(1).toString();
        if (column.compare(QLatin1String("nLineID"), Qt::CaseInsensitive) == 0)
            continue;
        columns << column;
        const bool text = info.value(2).toString().contains(QLatin1String("TEXT"), Qt::CaseInsensitive);
        values << (text ? QStringLiteral("''") : QStringLiteral("0"));
    }
    Query::exec(current, QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(table, columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
}

void carryBalanceSheet(const DbConnection &last, const DbConnection &current)
{
    Query q(last,
            OneRecordTable::select(QStringLiteral("nLineID,") + ColumnList::tbl1Record(), QStringLiteral("tbl1")));
    if (!q.next())
        return;
    prepareFormRecord(current, QStringLiteral("tbl1"));
    QStringList assignments;
    QVariantList values;
    for (const auto &[opening, closing] : kBalanceSheetColumns) {
        assignments << QStringLiteral("%1=?").arg(QLatin1String(opening));
        values << amount(q, QLatin1String(closing), "tbl1");
    }
    // This year's 年末数 columns stay as they are.
    Query::exec(current, QStringLiteral("update tbl1 set %1 where nLineID=1").arg(assignments.join(QLatin1Char(','))),
                values);
}

void carryIncomeStatement(const DbConnection &last, const DbConnection &current)
{
    Query q(last,
            OneRecordTable::select(QStringLiteral("nLineID,") + ColumnList::tbl2CommonRecord(), QStringLiteral("tbl2")));
    if (!q.next())
        return;
    prepareFormRecord(current, QStringLiteral("tbl2"));
    Query::exec(current, QStringLiteral("update tbl2 set E0=? where nLineID=1"), {amount(q, QStringLiteral("A5"), "tbl2")});
}

void carryAllocatedFunds(const DbConnection &last, const DbConnection &current)
{
    Query::exec(current, QStringLiteral("delete from tbl7"));
    // Every column, in storing order: nLineID, sProjectID, sProjectName, sUnitName, dYearBeginMoney, dYearEndMoney.
    const QString columns = ColumnList::of(QStringLiteral("tbl7"));
    Query q(last, QStringLiteral("select %1 from tbl7 where dYearEndMoney<>0 order by nLineID").arg(columns));
    while (q.next())
        Query::exec(current, QStringLiteral("insert into tbl7 (%1) values (?,?,?,?,?,0)").arg(columns),
                    {q.value(0), q.value(1), q.value(2), q.value(3), amount(q, QStringLiteral("dYearEndMoney"), "tbl7")});
    Query::exec(current, QStringLiteral("update tbl7 set nLineID=2,sProjectID='合计' where nLineID=-1"));
}

void carryCurrentAccounts(const DbConnection &last, const DbConnection &current)
{
    Query::exec(current, QStringLiteral("delete from tbl8"));
    // Every column, in storing order: nLineID, then name, reason, opening and closing amount of each half.
    const QString columns = ColumnList::of(QStringLiteral("tbl8"));
    Query q(last, QStringLiteral("select %1 from tbl8 where dYearEndMoney1<>0 or dYearEndMoney2<>0 order by nLineID")
                      .arg(columns));
    while (q.next())
        Query::exec(current, QStringLiteral("insert into tbl8 (%1) values (?,?,?,?,0,?,?,?,0)").arg(columns),
                    {q.value(0), q.value(1), q.value(2), amount(q, QStringLiteral("dYearEndMoney1"), "tbl8"), q.value(5),
                     q.value(6), amount(q, QStringLiteral("dYearEndMoney2"), "tbl8")});
    Query::exec(current,
                QStringLiteral("update tbl8 set nLineID=2,sName1='合计',sName2='合计' where nLineID=-1"));
}
} // namespace

QString CarryForward::previousYear(const QString &year)
{
    return QString::number(year.toInt() - 1);
}

void CarryForward::run(const DbConnection &lastYear, const DbConnection &currentYear,
                       const std::function<void()> &tableDone)
{
    const auto done = [&] {
        if (tableDone)
            tableDone();
    };
    Transaction transaction(currentYear);
    carryBalanceSheet(lastYear, currentYear);
    done();
    carryIncomeStatement(lastYear, currentYear);
    done();
    carryAllocatedFunds(lastYear, currentYear);
    done();
    carryCurrentAccounts(lastYear, currentYear);
    done();
    transaction.commit();
}

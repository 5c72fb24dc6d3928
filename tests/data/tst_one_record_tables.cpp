// The one record of 表一, 表二, 表十 and 表十一 when a year database holds it under another number or beside another
// record: what every reader takes (the entry load, the sheets, the audit, the comparison with last year) and how
// the save and the carry-forward leave the table.
#include "core/audit/AuditRun.h"
#include "core/audit/LastYearComparison.h"
#include "core/data/ProgramFolder.h"
#include "core/entry/TableDescriptions.h"
#include "core/frame/CarryForward.h"
#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"
#include "support/EntryTableFixture.h"
#include "support/FakeSpreadsheet.h"

#include <QtTest>

namespace {

// What one table holds: the record that counts gets `real`, every other record `decoy`.
struct Content
{
    const char *table;
    const char *columns;
    const char *real;
    const char *decoy;
};

// This year's records. The real ones fail rules 101 (A2 against A8), 206 (500 - 300 - 199.99), 402 (表四's
// experts, none, against E3) and 1101 (plan 800 under 800.01 spent); the decoys pass all four.
const Content kThisYear[] = {
    {"tbl1", "E0,E3,A2,A8", "5,55,10,11", "0,0,0,0"},
    {"tbl2", "E0,A0,A3,A4,A5", "7,7,500,300,199.99", "0,0,0,0,0"},
    {"tbl9", "E3,E20", "3,'三人'", "0,''"},
    {"tbl11", "E0,E28", "800,800.01", "0,0"},
};

// Stores the table's records in the order given by their numbers ("NULL" for none).
void store(const DbConnection &db, const Content &content, const QStringList &numbers, int real)
{
    Query::exec(db, QStringLiteral("delete from %1").arg(QLatin1String(content.table)));
    for (int i = 0; i < numbers.size(); ++i)
        Query::exec(db, QStringLiteral("insert into %1 (nLineID,%2) values (%3,%4)")
                            .arg(QLatin1String(content.table), QLatin1String(content.columns), numbers[i],
                                 QString::fromUtf8(i == real ? content.real : content.decoy)));
}

// The grid cell of a stored column in a form's description.
QPoint cellOf(const FixedFormDescription &form, const char *stored)
{
    for (const FixedFormDescription::Cell &cell : form.cells)
        if (cell.stored == QLatin1String(stored))
            return {cell.column, cell.row};
    return {-1, -1};
}

// 2013, the first year that enters all four tables, with 2012 beside it as last year.
struct OneRecordYear : EntryTableFixture
{
    OneRecordYear() : EntryTableFixture(QStringLiteral("2013"))
    {
        installation.addYear(QStringLiteral("2012"));
        lastYear.open(ProgramFolder::yearDatabase(QStringLiteral("2012")));
    }

    QString shown(const char *table, const FixedFormDescription &form, const char *stored)
    {
        const QPoint cell = cellOf(form, stored);
        return grid(tabOf(QLatin1String(table))).cellText(cell.x(), cell.y());
    }
    // The value a sheet fill wrote into a cell ("C7") of its sheet.
    double written(ReportTableId id, int sheet, int row, int column)
    {
        const auto journal = std::make_shared<FakeSpreadsheet::Journal>();
        FakeSpreadsheet spreadsheet(journal);
        TemplateFiller(spreadsheet, year(), {yearText, QStringLiteral("测试单位"), {}, {}, {}, QStringLiteral("元")})
            .fill(*ReportSheets::table(tables->traits(), id));
        return journal->sheets.cell(sheet, row, column).toDouble();
    }
    QStringList failedRules()
    {
        AuditRun::run(AuditRunContext{year(), tables->traits(), yearText, {}, {}});
        return rows("select nLineID from tblAuditing where bError <> 0 and nLineID in (101, 206, 402, 1101) "
                    "order by nLineID");
    }

    DbConnection lastYear{QStringLiteral("oneRecordLastYear")};
};

} // namespace

class TestOneRecordTables : public QObject
{
    Q_OBJECT

    // The record numbers in storing order, and which of them is the table's record: number 1, else the first.
    static void shapes()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("real");
        QTest::newRow("only record 0") << QStringList{"0"} << 0;
        QTest::newRow("only record NULL") << QStringList{"NULL"} << 0;
        QTest::newRow("only record 7") << QStringList{"7"} << 0;
        QTest::newRow("record 1 stored after record 0") << QStringList{"0", "1"} << 1;
        QTest::newRow("records 7 and 3, none numbered 1") << QStringList{"7", "3"} << 0;
    }

private slots:
    // Every reader takes the same record; the save updates it, numbers it 1 and deletes the other.
    void readersAndSave_data() { shapes(); }
    void readersAndSave()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, real);
        OneRecordYear y;
        for (const Content &content : kThisYear)
            store(y.year(), content, numbers, real);
        Query::exec(y.lastYear, "update tbl1 set E3 = 5, A3 = 10, A9 = 11");
        Query::exec(y.lastYear, "update tbl2 set A5 = 7");

        QVERIFY(y.tables->loadAll({}).ok);
        const FixedFormDescription balanceSheet = TableDescriptions::balanceSheet();
        QCOMPARE(y.shown("tbl1", balanceSheet, "E0"), "5.00");
        QCOMPARE(y.shown("tbl1", balanceSheet, "E3"), "55.00");
        QCOMPARE(y.shown("tbl2", TableDescriptions::incomeExpenditure(y.tables->traits()), "E0"), "7.00");
        QCOMPARE(y.shown("tbl9", TableDescriptions::basicFigures(), "E3"), "3");
        QCOMPARE(y.shown("tbl11", TableDescriptions::jointReview(), "E0"), "800.00");

        QCOMPARE(y.written(ReportTableId::BalanceSheet, 1, 7, 3), 5.0);   // C7
        QCOMPARE(y.written(ReportTableId::BalanceSheet, 1, 7, 4), 55.0);  // D7
        QCOMPARE(y.written(ReportTableId::IncomeExpenditure, 2, 6, 3), 7.0);   // C6
        QCOMPARE(y.written(ReportTableId::BasicFigures, 14, 8, 5), 3.0);  // E8
        QCOMPARE(y.written(ReportTableId::JointReview, 15, 4, 5), 800.0); // E4

        QCOMPARE(y.failedRules(), (QStringList{"101", "206", "402", "1101"}));
        QCOMPARE(LastYearComparison::run(ComparisonRules::of(y.tables->traits().comparison), y.lastYear, y.year()),
                 QStringList());

        const QPoint cash = cellOf(balanceSheet, "E0");
        y.grid(0).setCellText(cash.x(), cash.y(), "9");
        QVERIFY(y.tables->saveAll({}).ok);
        QCOMPARE(y.rows("select nLineID, E0, E3 from tbl1"), QStringList{"1|9|55"});
        QCOMPARE(y.rows("select nLineID, E0 from tbl2"), QStringList{"1|7"});
        QCOMPARE(y.rows("select nLineID, E3, E20 from tbl9"), QStringList{"1|3|三人"});
        QCOMPARE(y.rows("select nLineID, E0 from tbl11"), QStringList{"1|800"});
        QCOMPARE(y.written(ReportTableId::BalanceSheet, 1, 7, 3), 9.0);
    }

    // The carry-forward reads last year's record and writes into this year's, which keeps its closing balances
    // and is left alone in its table, numbered 1.
    void carryForward_data() { shapes(); }
    void carryForward()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, real);
        OneRecordYear y;
        store(y.lastYear, {"tbl1", "E3,E13", "66,77", "1,2"}, numbers, real);
        store(y.lastYear, {"tbl2", "A5", "88", "3"}, numbers, real);
        store(y.year(), {"tbl1", "E0,E3", "5,55", "0,0"}, numbers, real);
        store(y.year(), {"tbl2", "E0,A5", "7,199.99", "0,0"}, numbers, real);

        CarryForward::run(y.lastYear, y.year());
        QCOMPARE(y.rows("select nLineID, E0, E3, E10 from tbl1"), QStringList{"1|66|55|77"});
        QCOMPARE(y.rows("select nLineID, E0, A5 from tbl2"), QStringList{"1|88|199.99"});

        QVERIFY(y.tables->loadAll({}).ok);
        const FixedFormDescription balanceSheet = TableDescriptions::balanceSheet();
        QCOMPARE(y.shown("tbl1", balanceSheet, "E0"), "66.00");
        QCOMPARE(y.shown("tbl1", balanceSheet, "E3"), "55.00");
    }
};

QTEST_GUILESS_MAIN(TestOneRecordTables)
#include "tst_one_record_tables.moc"

/*
 * Runs the comparison of last year's closing figures with this year's opening figures against
 * database files of two consecutive years. The table-driven test applies SQL to both databases,
 * runs the comparison, then checks the returned messages and the rows left in tblCompare. Two
 * further tests cover what must not change: last year's file, and the stored findings when a run
 * throws. The fixture has to exist before any SQL is applied, because it adds the years, and the
 * SQL has to come before the run, which opens last year's database read-only.
 */
#include "core/audit/LastYearComparison.h"
#include "core/common/QzError.h"
#include "core/data/DataVersion.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/YearBreakpoints.h"
#include "core/frame/CarryForward.h"
#include "support/QueryRows.h"
#include "support/TestFiles.h"
#include "support/TestInstallation.h"

#include <QtTest>

namespace {

// Tail of the messages about unequal amounts; findings about record counts and about lines of 表二
// have wording of their own. Messages are matched in full, so a changed character here fails the
// rows that use it.
const QString S = QStringLiteral(":上年期末数不等于本年期初数");

// This year and last year in one installation, last year's database open read-only as the comparison opens it.
struct YearPair
{
    // Only this year's database is opened here. Last year's stays closed until run(), so a test
    // can still change its file by path.
    explicit YearPair(const QString &year) : yearText(year), lastYearText(CarryForward::previousYear(year))
    {
        installation.addYear(lastYearText);
        installation.addYear(year);
        current.open(ProgramFolder::yearDatabase(year));
    }
    void openLastYear() { lastYear.open(ProgramFolder::yearDatabase(lastYearText), DbConnection::Access::ReadOnly); }
    // The rules are looked up from the year text, so the year in a data row alone decides which
    // lines are compared and how messages are worded.
    ComparisonRules rules() const
    {
        return ComparisonRules::of(
            YearBreakpoints::traits(YearBreakpoints::variantOf(DataVersion::newVersionText(), yearText)).comparison);
    }
    QStringList run()
    {
        openLastYear();
        return LastYearComparison::run(rules(), lastYear, current);
    }
    // Ordering by rowid rather than nLineID gives the order of insertion, so wrong numbering shows
    // up instead of being sorted away.
    QStringList stored() const { return queryRows(current, "select nLineID, sRelation, sPosition from tblCompare order by rowid"); }

    QString yearText;
    QString lastYearText;
    // Declared before the connections: members are destroyed in reverse order, so both connections
    // go before the installation whose databases they open.
    TestInstallation installation;
    DbConnection current{QStringLiteral("comparisonYear")};
    DbConnection lastYear{QStringLiteral("comparisonLastYear")};
};

void runSql(const QString &path, const QString &sql)
{
    // Data rows use an empty QString for a year that keeps its template content, so blank text is
    // skipped.
    if (!sql.trimmed().isEmpty())
        TestInstallation::runSql(path, sql);
}

} // namespace

class TestLastYearComparison : public QObject
{
    Q_OBJECT

private slots:
    // Each case: this year (its variant follows from it), last year's and this year's statements over the
    // template years, and the findings in order.
    void findings_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("lastYear");
        QTest::addColumn<QString>("thisYear");
        QTest::addColumn<QStringList>("expected");

        // Untouched template years must agree. The row also shows that a run without findings
        // still clears tblCompare, since findings() puts an old row there first.
        QTest::newRow("no finding") << "2012" << QString() << QString() << QStringList();
        // P-2 opens with 0 and is not counted, which gives the 3 against 2. The count finding does
        // not stop 表九: 50 against 40 and 60 against 61 are still reported.
        QTest::newRow("counts 3 against 2, the other parts still run")
            << "2015"
            << "insert into tbl7 (nLineID, sProjectID, dYearEndMoney) values (2, '合计', 300), (3, 'P-1', 100), "
               "(4, 'P-2', 200);\n"
               "insert into tbl8 (nLineID, sName1, sReason1, dYearEndMoney1, sName2, sReason2, dYearEndMoney2) "
               "values (3, '甲', '借', 50, '乙', '存', 60);\n"
            << "insert into tbl7 (nLineID, sProjectID, dYearBeginMoney) values (2, '合计', 300), (3, 'P-1', 100), "
               "(4, 'P-2', 0);\n"
               "insert into tbl8 (nLineID, sName1, sReason1, dYearBeginMoney1, sName2, sReason2, dYearBeginMoney2) "
               "values (3, '甲', '借', 40, '乙', '存', 61);\n"
            << QStringList{"表八本年有年初数的记录和去年有年末数的记录数不同，结转上年数据后再试", "【表9】甲" + S, "乙" + S};
        // Amounts are compared only under the same project ID. One record on either side keeps the
        // counts equal, and P-1 with 100 never meets P-9 with 90.
        QTest::newRow("a changed project ID")
            << "2012" << "insert into tbl7 (nLineID, sProjectID, dYearEndMoney) values (3, 'P-1', 100);\n"
            << "insert into tbl7 (nLineID, sProjectID, dYearBeginMoney) values (3, 'P-9', 90);\n" << QStringList();
        // Both years count three nonzero records. P-1 occurs twice this year, yet is reported
        // once. P-X closes with 5 and opens with 0, which gives no finding because the zero record
        // is left out.
        QTest::newRow("differing total lines, two matches one finding")
            << "2012"
            << "insert into tbl7 (nLineID, sProjectID, dYearEndMoney) values (2, '合计', 300), (3, 'P-1', 300), "
               "(4, 'P-X', 5);\n"
            << "insert into tbl7 (nLineID, sProjectID, dYearBeginMoney) values (2, '合计', 250), (3, 'P-1', 300.0001), "
               "(4, 'P-1', 302), (5, 'P-X', 0);\n"
            << QStringList{"【表8】合计" + S, "【表8】P-1" + S};
        // A5 agrees with A0 at 5 and E16 with E0 at 10, so only E17 = 20 against E1 = 21 is
        // reported. The 999 in E2 must draw no finding.
        QTest::newRow("2014 lines 2 and 3 of 表二")
            << "2014" << "update tbl2 set A5 = 5, E16 = 10, E17 = 20;\n"
            << "update tbl2 set A0 = 5, E0 = 10, E1 = 21, E2 = 999;\n"
            << QStringList{"【表2】今年3行（上年拨入其他经费结余） <> 【表1】上年15行4栏"};
        QTest::newRow("2014 line 1 of 表二 and the two programmes of 表一")
            << "2014" << "update tbl2 set A5 = 5;\nupdate tbl1 set E14 = 1, E15 = 2;\n"
            << "update tbl2 set E0 = 5;\nupdate tbl1 set E11 = 1;\n"
            << QStringList{"【表1】其他引智专项经费结转" + S,
                           "【表2】今年1行（上年拨入经费结余） <> 【表1】上年13行4栏",
                           "【表2】今年2行（上年拨入\"千人计划\"经费结余） <> 【表1】上年14行4栏"};
        // Thirteen cells are set but eleven findings are expected, so setting a cell does not by
        // itself produce one.
        QTest::newRow("2013 compares eleven lines of 表一")
            << "2013"
            << "update tbl1 set E3 = 1, E4 = 1, E5 = 1, E7 = 1, E9 = 1, E13 = 1, E14 = 1, E15 = 1, A1 = 1, A3 = 1, "
               "A5 = 1, A7 = 1, A9 = 1;\n"
            << QString()
            << QStringList{"【表1】现金" + S,     "【表1】银行存款" + S,   "【表1】其他应付款" + S,
                           "【表1】拨出经费" + S, "【表1】其他应收款" + S, "【表1】拨入经费结余" + S,
                           "【表1】资产合计" + S, "【表1】资产部类合计" + S, "【表1】负债合计" + S,
                           "【表1】净资产合计" + S, "【表1】负债部类合计" + S};
        QTest::newRow("2013 names the line of 表九")
            << "2013"
            << "insert into tbl8 (nLineID, sName1, sReason1, dYearEndMoney1, sName2, sReason2, dYearEndMoney2) "
               "values (3, '甲', '借', 50, '乙', '存', 60), (4, '丙', '借', 5, '丁', '存', 6);\n"
            << "insert into tbl8 (nLineID, sName1, sReason1, dYearBeginMoney1, sName2, sReason2, dYearBeginMoney2) "
               "values (3, '甲', '借', 51, '乙', '存', 61), (5, '丙', '借', 7, '丁', '存', 8);\n"
            << QStringList{"【表9】3行次甲" + S, "【表9】3行次乙" + S};
        QTest::newRow("through 2010: 暂付款, 暂存款 and the lists of 表七 and 表八")
            << "2010"
            << "update tbl1 set E5 = 1, E9 = 2;\n"
               "insert into tbl7 (nLineID, sProjectID, dYearEndMoney) values (3, 'P-1', 100);\n"
               "insert into tbl8 (nLineID, sName1, sReason1, dYearEndMoney1, sName2, sReason2, dYearEndMoney2) "
               "values (3, '甲', '借', 50, '乙', '存', 60), (4, '', '', 0, '丙', '存', 1);\n"
            << "update tbl1 set E2 = 5, E8 = 6;\n"
               "insert into tbl7 (nLineID, sProjectID, dYearBeginMoney) values (3, 'P-1', 101);\n"
               "insert into tbl8 (nLineID, sName1, sReason1, dYearBeginMoney1, sName2, sReason2, dYearBeginMoney2) "
               "values (3, '甲', '借', 50, '乙', '存', 60);\n"
            << QStringList{"【表1】暂付款" + S, "【表1】暂存款" + S, "【表7】P-1" + S,
                           "表八暂存款部分本年有年初数的记录和去年有年末数的记录数不同，结转上年数据后再试"};
        // Names and reasons serve as keys, so quotes in them must survive the lookup and reach the
        // message unchanged. The 60 against 60.01 also shows that a difference of 0.01 is
        // reported.
        QTest::newRow("a key with an apostrophe")
            << "2012"
            << "insert into tbl8 (nLineID, sName1, sReason1, dYearEndMoney1, sName2, sReason2, dYearEndMoney2) "
               "values (3, 'O''Brien', 'it''s', 50, 'd''Arc', 'x', 60);\n"
            << "insert into tbl8 (nLineID, sName1, sReason1, dYearBeginMoney1, sName2, sReason2, dYearBeginMoney2) "
               "values (3, 'O''Brien', 'it''s', 51, 'd''Arc', 'x', 60.01);\n"
            << QStringList{"【表9】O'Brien" + S, "d'Arc" + S};
        // Last year's 5 against NULL gives nothing, NULL against 0 is equal, and NULL against 3 is
        // the single finding.
        QTest::newRow("empty values: this year's never differs, last year's counts 0")
            << "2012" << "update tbl1 set E3 = 5, E4 = NULL, E5 = NULL;\nupdate tbl2 set A5 = NULL;\n"
            << "update tbl1 set E0 = NULL, E1 = 0, E2 = 3;\nupdate tbl2 set E0 = NULL;\n"
            << QStringList{"【表1】其他应付款" + S};
    }
    void findings()
    {
        QFETCH(QString, year);
        QFETCH(QString, lastYear);
        QFETCH(QString, thisYear);
        QFETCH(QStringList, expected);
        YearPair y(year);
        runSql(ProgramFolder::yearDatabase(y.lastYearText), lastYear);
        runSql(ProgramFolder::yearDatabase(year), thisYear);
        // An old row with number 1 is planted so that the check of the stored rows fails if a run
        // appends to earlier findings instead of replacing them.
        runSql(ProgramFolder::yearDatabase(year), "insert into tblCompare (nLineID, sRelation) values (1, '旧')");
        QCOMPARE(y.run(), expected);
        QStringList stored;
        // Stored findings are numbered from 1 in the order returned. The trailing bar stands for
        // an empty sPosition.
        for (int n = 1; n <= expected.size(); ++n)
            stored << QStringLiteral("%1|%2|").arg(n).arg(expected[n - 1]);
        QCOMPARE(y.stored(), stored);
    }

    // Last year's database is only read: the file is byte for byte what it was, and the connection refuses writes.
    void lastYearUntouched()
    {
        YearPair y("2012");
        const QString path = ProgramFolder::yearDatabase(y.lastYearText);
        runSql(path, "insert into tbl7 (nLineID, sProjectID, dYearEndMoney) values (3, 'P-1', 100);\n");
        const QByteArray before = readFile(path);
        // One record against none gives one finding, which proves that last year's data was really
        // read before the bytes are compared.
        QCOMPARE(y.run().size(), 1);
        QCOMPARE(readFile(path), before);
        // The connection opened by run() is still open, so this write goes through the same
        // read-only access the comparison used.
        QVERIFY_THROWS_EXCEPTION(DbError, Query::exec(y.lastYear, "delete from tbl7"));
        QCOMPARE(readFile(path), before);
    }

    // A statement failing midway (last year's 表八 lacks a key) throws and leaves tblCompare as it was.
    void failureKeepsStoredFindings()
    {
        YearPair y("2012");
        // E3 = 1 makes 表一 differ as well, so the run has something to report besides the failing
        // statement.
        runSql(ProgramFolder::yearDatabase(y.lastYearText), "update tbl1 set E3 = 1;\nalter table tbl8 drop column sReason2;\n");
        runSql(ProgramFolder::yearDatabase("2012"), "insert into tblCompare (nLineID, sRelation) values (1, '旧')");
        QVERIFY_THROWS_EXCEPTION(DbError, y.run());
        // Neither an emptied table nor a partial list is acceptable: the old row must be the only
        // one left.
        QCOMPARE(y.stored(), QStringList{"1|旧|"});
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestLastYearComparison)
#include "tst_last_year_comparison.moc"

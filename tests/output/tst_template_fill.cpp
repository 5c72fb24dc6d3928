// The fill of single sheets on the fake spreadsheet: value forms, 表一, the cover and the list-sheet steps.
#include "OutputFixture.h"

#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"
#include "core/output/ValueForm.h"

#include <QtTest>

#include <limits>

// The tests compare the exact list of calls the fake recorded, in order. A call is written as its
// name, then row, column, value and number format, so "number 2 3 1234.5 #,##0.00" is an amount in
// C2. An added, missing or reordered call fails the test even where the finished sheet would look
// the same.
class TestTemplateFill : public QObject
{
    Q_OBJECT

private slots:
    void valueForms_data();
    void valueForms();
    void tbl1SheetWritesItsRecord();
    void tbl1SheetWithoutRecordKeepsOnlyTheHeader();
    void cover_data();
    void cover();
    void listSheet_data();
    void listSheet();
    void listTableNotHeadedWhenEmptyLeavesItsSheets();
};

void TestTemplateFill::valueForms_data()
{
    QTest::addColumn<ValueForm>("form");
    QTest::addColumn<QVariant>("value");
    // The one call expected for a value written to row 2, column 3.
    QTest::addColumn<QString>("call");

    using enum ValueForm;
    const QVariant null;
    QTest::newRow("money 0") << CellMoney << QVariant(0.0) << "clear 2 3";
    QTest::newRow("money 1234.5") << CellMoney << QVariant(1234.5) << "number 2 3 1234.5 #,##0.00";
    // Emptiness is decided at four decimals and the amount is then rounded to two. 0.004 is not
    // zero at four decimals, so the cell gets a 0 that shows as 0.00; 0.00004 is zero there, and
    // the cell is cleared.
    QTest::newRow("money 0.004 shows 0.00") << CellMoney << QVariant(0.004) << "number 2 3 0 #,##0.00";
    QTest::newRow("money 0.00004 is empty") << CellMoney << QVariant(0.00004) << "clear 2 3";
    QTest::newRow("money negative") << CellMoney << QVariant(-1234.5) << "number 2 3 -1234.5 #,##0.00";
    QTest::newRow("money NULL") << CellMoney << null << "clear 2 3";
    // A half goes away from zero: 1234.5 becomes 1235, where rounding to the even neighbour would
    // give 1234.
    QTest::newRow("count 1234.5 rounds away") << CellCount << QVariant(1234.5) << "number 2 3 1235 #,##0";
    QTest::newRow("count 0") << CellCount << QVariant(0) << "clear 2 3";
    // This form writes a zero where CellMoney clears the cell, and does so for NULL as well. The
    // zero goes out without a number format, while other amounts carry one.
    QTest::newRow("money zero 0") << CellMoneyZero << QVariant(0.0) << "number 2 3 0";
    QTest::newRow("money zero NULL") << CellMoneyZero << null << "number 2 3 0";
    QTest::newRow("money zero 0.00004") << CellMoneyZero << QVariant(0.00004) << "number 2 3 0";
    QTest::newRow("money zero 1234.5") << CellMoneyZero << QVariant(1234.5) << "number 2 3 1234.5 #,##0.00";
    // Sent as text and not as a value, so the application has no formula to work out.
    QTest::newRow("text =1+1 stays text") << CellText << QVariant(QStringLiteral("=1+1")) << "text 2 3 =1+1";
    QTest::newRow("text empty") << CellText << QVariant(QString()) << "clear 2 3";
    QTest::newRow("text NULL") << CellText << null << "clear 2 3";
    QTest::newRow("int 0") << CellInt << QVariant(0) << "clear 2 3";
    QTest::newRow("int 12") << CellInt << QVariant(12) << "number 2 3 12 0";
    QTest::newRow("int NULL") << CellInt << null << "clear 2 3";
    // This date counts as no date, and the cell is cleared as for NULL.
    QTest::newRow("date 1900-01-01") << CellDate << QVariant(QStringLiteral("1900-01-01")) << "clear 2 3";
    QTest::newRow("date NULL") << CellDate << null << "clear 2 3";
    QTest::newRow("date") << CellDate << QVariant(QStringLiteral("2013-05-06")) << "text 2 3 2013-05-06";
    // The line number may arrive as a string; "0" is still read as the number zero and clears the
    // cell.
    QTest::newRow("line number 0") << CellLineNo << QVariant(QStringLiteral("0")) << "clear 2 3";
    QTest::newRow("line number 3") << CellLineNo << QVariant(3) << "number 2 3 3 0";
    // A stored number beyond what an amount holds prints as the entry window shows it: the largest typed.
    QTest::newRow("money integer 10^15") << CellMoney << QVariant(qint64(1000000000000000))
                                         << "number 2 3 99999999999.990005 #,##0.00";
    QTest::newRow("money -1e300") << CellMoneyZero << QVariant(-1e300) << "number 2 3 -99999999999.990005 #,##0.00";
    // Infinity clears the cell, whereas a finite number that is too large, such as -1e300 above,
    // is brought back to the limit.
    QTest::newRow("money Inf") << CellMoney << QVariant(std::numeric_limits<double>::infinity()) << "clear 2 3";
    // Counts have a limit of their own without decimals, 99999999999, and it holds on the negative
    // side too.
    QTest::newRow("count integer -2^63") << CellCount << QVariant(std::numeric_limits<qint64>::min())
                                         << "number 2 3 -99999999999 #,##0";
    QTest::newRow("int 1e300") << CellInt << QVariant(1e300) << "number 2 3 99999999999 0";
    QTest::newRow("int 2.5 rounds away") << CellInt << QVariant(2.5) << "number 2 3 3 0";
}

void TestTemplateFill::valueForms()
{
    QFETCH(ValueForm, form);
    QFETCH(QVariant, value);
    QFETCH(QString, call);
    // A journal made here and handed straight to the fake is enough, as the value form writes to
    // the sheet it is given and nothing has to be started.
    auto journal = std::make_shared<FakeSpreadsheet::Journal>();
    FakeSpreadsheet sheet(journal);
    ValueForms::write(sheet, 2, 3, form, value);
    QCOMPARE(journal->calls, QStringList{call});
}

void TestTemplateFill::tbl1SheetWritesItsRecord()
{
    OutputFixture f(QStringLiteral("2013"));
    // Picks one value for each case that matters: E0 lands in C7, E1 is too small to show and
    // clears C8, E15 goes to H12, A8 shows as 0.00 in G13, and the negative A9 goes to H13.
    f.sql(QStringLiteral("update tbl1 set E0=1234.5, E1=0.00004, E15=15, A8=0.004, A9=-2.5"));
    TemplateFiller(*Spreadsheet::start(), f.database, f.values).fill(*ReportSheets::table(f.traits(), ReportTableId::BalanceSheet));
    const QStringList calls = f.calls();
    QCOMPARE(calls.mid(0, 3), (QStringList{QStringLiteral("activate 1"), QStringLiteral("text 3 1 单位：测试单位"),
                                           QStringLiteral("number 7 3 1234.5 #,##0.00")}));
    // Two calls for the sheet and its unit line, then one for each of the 26 cells. An empty value
    // is cleared rather than skipped, so the total does not depend on the data.
    QCOMPARE(calls.size(), 2 + 26);
    QVERIFY(calls.contains(QStringLiteral("clear 8 3")));                  // E1, 0 at four decimals
    QVERIFY(calls.contains(QStringLiteral("number 12 8 15 #,##0.00")));    // E15 in H12
    QVERIFY(calls.contains(QStringLiteral("number 13 7 0 #,##0.00")));     // A8 in G13 shows 0.00
    QCOMPARE(calls.last(), QStringLiteral("number 13 8 -2.5 #,##0.00"));   // A9 in H13, written last
}

void TestTemplateFill::tbl1SheetWithoutRecordKeepsOnlyTheHeader()
{
    OutputFixture f;
    f.sql(QStringLiteral("delete from tbl1"));
    TemplateFiller(*Spreadsheet::start(), f.database, f.values).fill(*ReportSheets::table(f.traits(), ReportTableId::BalanceSheet));
    // With no record the 26 cells get no call at all, not even a clear, and keep what the template
    // has in them.
    QCOMPARE(f.calls(), (QStringList{QStringLiteral("activate 1"), QStringLiteral("text 3 1 单位：测试单位")}));
}

void TestTemplateFill::cover_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("sheet");
    // The cover moves by one sheet between these two years, so its number has to come from the
    // year's traits.
    QTest::newRow("2012 on 15") << "2012" << 15;
    QTest::newRow("2013 on 16") << "2013" << 16;
}

void TestTemplateFill::cover()
{
    QFETCH(QString, year);
    QFETCH(int, sheet);
    OutputFixture f(year);
    const std::optional<SheetFill> fill = ReportSheets::cover(f.traits());
    QList<int> told;
    // The callback gets the number of a sheet that was dealt with. It must come once for the
    // cover, with the same number that is activated.
    TemplateFiller(*Spreadsheet::start(), f.database, f.values).fill(*fill, [&](int s) { told << s; });
    QCOMPARE(told, QList<int>{sheet});
    QCOMPARE(f.calls(), (QStringList{QStringLiteral("activate %1").arg(sheet),
                                     QStringLiteral("text 4 2 测试单位 %1年度").arg(year),
                                     QStringLiteral("text 20 6 %1年12月31日").arg(year),
                                     QStringLiteral("clear 23 5"), QStringLiteral("clear 23 10"),
                                     QStringLiteral("clear 23 14")}));
}

namespace {

// A list sheet of the test's own on tbl6: line number, a project name fitted beyond 24 bytes, an amount.
ListSheets ownListSheet(bool headed)
{
    // The flag headed decides what happens without lines: true still activates the sheet and
    // writes its unit line, false leaves it untouched. The 24 on the project name is the length in
    // bytes beyond which its row is fitted.
    return {QStringLiteral("select nLineID, sProjectName, dPlanMoney from tbl6 order by nLineID"),
            headed,
            {{9, 4, 2, 3,
              {{1, QStringLiteral("nLineID"), ValueForm::CellLineNo},
               {2, QStringLiteral("sProjectName"), ValueForm::CellText, 24},
               {3, QStringLiteral("dPlanMoney"), ValueForm::CellMoney}}}}};
}

// The name goes between quotes as it is, and the amount is filled in after it, so a name here must
// contain neither a quote nor a place such as %3.
QString line(int id, const QString &name, double amount)
{
    return QStringLiteral("insert into tbl6 (nLineID, sProjectName, dPlanMoney) values (%1, '%2', %3)")
        .arg(id)
        .arg(name)
        .arg(amount);
}

} // namespace

void TestTemplateFill::listSheet_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("calls");

    // The limit counts two bytes for each of these characters: twelve make 24 and stay within it,
    // thirteen make 26 and go beyond.
    const QString twelve = QStringLiteral("一二三四五六七八九十甲乙");
    const QString thirteen = twelve + QStringLiteral("丙");
    const QStringList head{QStringLiteral("activate 9"), QStringLiteral("text 3 1 单位：测试单位")};
    QTest::newRow("no line, headed") << QStringList() << head;
    // The row steps go out first, as block deletes and inserts; then the lines are written where they end.
    QTest::newRow("total line only")
        << QStringList{line(2, QStringLiteral("合计"), 10)}
        << head + QStringList{QStringLiteral("deleteRows 7 2"), QStringLiteral("number 6 1 2 0"),
                              QStringLiteral("text 6 2 合计"), QStringLiteral("number 6 3 10 #,##0.00")};
    QTest::newRow("lines 2, 3, 5")
        << QStringList{line(2, QStringLiteral("合计"), 0), line(3, QStringLiteral("甲"), 0), line(5, QStringLiteral("乙"), 0)}
        << head + QStringList{QStringLiteral("deleteRows 8 2"), QStringLiteral("insertRows 8 2"),
                              QStringLiteral("number 6 1 2 0"), QStringLiteral("text 6 2 合计"), QStringLiteral("clear 6 3"),
                              QStringLiteral("number 7 1 3 0"), QStringLiteral("text 7 2 甲"), QStringLiteral("clear 7 3"),
                              QStringLiteral("number 9 1 5 0"), QStringLiteral("text 9 2 乙"), QStringLiteral("clear 9 3")};
    const QStringList total{QStringLiteral("deleteRows 7 2"), QStringLiteral("number 6 1 2 0")};
    QTest::newRow("twelve characters, 24 bytes, not fitted")
        << QStringList{line(2, twelve, 0)}
        << head + total + QStringList{QStringLiteral("text 6 2 ") + twelve, QStringLiteral("clear 6 3")};
    // Rows of long texts are fitted after the sheet's writes, in one call from the first of them to the last.
    QTest::newRow("thirteen characters fitted")
        << QStringList{line(2, thirteen, 0)}
        << head + total + QStringList{QStringLiteral("text 6 2 ") + thirteen, QStringLiteral("clear 6 3"), QStringLiteral("fitRows 6 1")};
    QTest::newRow("fits in one call")
        << QStringList{line(2, thirteen, 0), line(3, thirteen, 0), line(4, twelve, 0), line(5, thirteen, 0),
                       line(6, thirteen, 0)}
        << head
               + QStringList{QStringLiteral("deleteRows 8 1"), QStringLiteral("insertRows 8 3"),
                             QStringLiteral("number 6 1 2 0"), QStringLiteral("text 6 2 ") + thirteen, QStringLiteral("clear 6 3"),
                             QStringLiteral("number 7 1 3 0"), QStringLiteral("text 7 2 ") + thirteen, QStringLiteral("clear 7 3"),
                             QStringLiteral("number 8 1 4 0"), QStringLiteral("text 8 2 ") + twelve, QStringLiteral("clear 8 3"),
                             QStringLiteral("number 9 1 5 0"), QStringLiteral("text 9 2 ") + thirteen, QStringLiteral("clear 9 3"),
                             QStringLiteral("number 10 1 6 0"), QStringLiteral("text 10 2 ") + thirteen, QStringLiteral("clear 10 3"),
                             QStringLiteral("fitRows 6 5")};
}

void TestTemplateFill::listSheet()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, calls);
    OutputFixture f;
    // The lines go into the database before the fill, which reads them back by its own query
    // ordered by nLineID.
    for (const QString &statement : lines)
        f.sql(statement);
    QList<int> told;
    TemplateFiller(*Spreadsheet::start(), f.database, f.values)
        .FillListSheet(ownListSheet(true), [&](int s) { told << s; });
    QCOMPARE(f.calls(), calls);
    // The sheet is told once in each case, also when there is no line to write.
    QCOMPARE(told, QList<int>{9});
}

void TestTemplateFill::listTableNotHeadedWhenEmptyLeavesItsSheets()
{
    OutputFixture f;
    ListSheets table = ownListSheet(false);
    // A second sheet is added so that the test can tell a table skipped as a whole from one whose
    // first sheet alone was skipped.
    table.sheets << ListSheet{10, 4, 1, 2, {}};
    QList<int> told;
    TemplateFiller(*Spreadsheet::start(), f.database, f.values).FillListSheet(table, [&](int s) { told << s; });
    // Not even an activate is recorded, yet both sheets are told. Whoever counts sheets through
    // the callback still arrives at the full number when a table is empty.
    QVERIFY(f.calls().isEmpty());
    QCOMPARE(told, (QList<int>{9, 10}));
}

// Runs without a GUI application: the fill is tested on the fake spreadsheet and the database, and
// no widget is created.
QTEST_GUILESS_MAIN(TestTemplateFill)
#include "tst_template_fill.moc"

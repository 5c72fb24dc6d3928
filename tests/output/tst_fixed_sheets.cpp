// The one-record sheets of 表二, 表十 and 表十一 on the fake spreadsheet's sheet model, from records written by
// SQL: which cells each layout writes, in which order and form, and what stays the template's.
#include "OutputFixture.h"

#include "core/output/CellAddress.h"
#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"

#include <QtTest>

namespace {

// The cells a run wrote or cleared, in their order, as "C7".
QStringList touchedCells(const QStringList &calls)
{
    QStringList cells;
    for (const QString &call : calls) {
        const QStringList words = call.split(QLatin1Char(' '));
        // A call reads verb, row, column, so "number 8 3 ..." gives 'A' + 3 - 1 and the row: C8.
        // One letter reaches only to column 26. The length is tested first because a call such as
        // "activate 2" has no third word to read.
        if (words.size() >= 3 && QStringList{"text", "number", "clear"}.contains(words[0]))
            cells << QChar(u'A' + words[2].toInt() - 1) + words[1];
    }
    return cells;
}

// "field cell" pairs of a map, as the record's field names in the order of their cells.
QList<std::pair<QString, QString>> pairs(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<std::pair<QString, QString>> result;
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        result << std::pair{words[i], words[i + 1]};
    return result;
}

// An amount per field that tells the fields apart: E<n> holds 1000 + n, A<n> holds 2000 + n.
double amountOf(const QString &field)
{
    // The fields stay apart only while their numbers are below 1000: E7 gives 1007 and A3 gives
    // 2003. A test that compares with this must write the same amounts by SQL.
    return (field.startsWith(QLatin1Char('E')) ? 1000 : 2000) + field.mid(1).toInt();
}

// Runs on the spreadsheet the fixture installed, so the fixture must exist first. A failing
// QVERIFY returns from this helper only; the calling test then goes on to its own checks.
void fillTable(OutputFixture &f, ReportTableId id)
{
    const std::optional<SheetFill> fill = ReportSheets::table(f.traits(), id);
    QVERIFY(fill);
    TemplateFiller(*Spreadsheet::start(), f.database, f.values).fill(*fill);
}

// Reads what a cell holds after the run, while calls() shows how it got there. The parsed address
// is used unchecked, so cell must be well formed, like "C7".
QVariant modelCell(const OutputFixture &f, int sheet, const QString &cell)
{
    const auto position = CellAddress::parse(cell);
    return f.journal->sheets.cell(sheet, position->first, position->second);
}

// The pairs stand in the order the cells must be written, which tbl2Layouts compares exactly: the
// E fields first, down column C and then F, and after them the A fields.
const QString tbl2From2013 = QStringLiteral(
    "E0 C6 E1 C7 E2 C8 E3 C9 E4 C12 E5 C13 E6 C14 E7 C15 E8 F6 E9 F7 E10 F8 E11 F9 E12 F10 E13 F11 E14 F12 E15 F13 "
    "E16 F15 E17 F16 A0 C5 A1 C10 A2 C11 A3 C16 A4 F5 A5 F14");
// Through 2012 only 19 fields have a cell; E13 to E17 have none. E12 stands between E7 and E8
// because its cell F10 comes before F12 in the column.
const QString tbl2To2012 = QStringLiteral("E0 C5 E1 C6 E2 C10 E3 C11 E4 F6 E5 F7 E6 F8 E7 F9 E12 F10 E8 F12 E9 F13 "
                                          "E10 F14 E11 F15 A0 C7 A1 C9 A2 C16 A3 F5 A4 F11 A5 F16");

} // namespace

// Each test builds its own fixture, so the journal holds that test's calls alone, and the
// fixture's year picks the layout through traits(). Calls are compared as text, so a changed order
// or number format can fail a test even when the cells end up with the same values.
class TestFixedSheets : public QObject
{
    Q_OBJECT

private slots:
    void tbl2Layouts_data();
    void tbl2Layouts();
    void tbl2WithoutRecordKeepsOnlyTheHeader();
    void tbl2NegativeAdjustment();
    void tbl9FiguresAndRemarks();
    void tbl11NotFilledBefore2013();
    void tbl11TitleWithoutRecord_data();
    void tbl11TitleWithoutRecord();
    void tbl11WritesItsRecord_data();
    void tbl11WritesItsRecord();
};

void TestFixedSheets::tbl2Layouts_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("map");
    QTest::newRow("2012, lines to 2012") << "2012" << tbl2To2012;
    QTest::newRow("2013, lines from 2013") << "2013" << tbl2From2013;
    QTest::newRow("2016, the same 24 cells") << "2016" << tbl2From2013;
}

void TestFixedSheets::tbl2Layouts()
{
    QFETCH(QString, year);
    QFETCH(QString, map);
    OutputFixture f(year);
    QStringList sets;
    // All 18 E fields get an amount, also those without a cell in the year's layout, so that a
    // stray write would show up in the cell list.
    for (int n = 0; n <= 17; ++n)
        sets << QStringLiteral("E%1=%2").arg(n).arg(1000 + n);
    for (int n = 0; n <= 5; ++n)
        sets << QStringLiteral("A%1=%2").arg(n).arg(2000 + n);
    f.sql(QStringLiteral("update tbl2 set ") + sets.join(QLatin1Char(',')));
    fillTable(f, ReportTableId::IncomeExpenditure);

    const QList<std::pair<QString, QString>> expected = pairs(map);
    QStringList cells;
    for (const auto &[field, cell] : expected) {
        cells << cell;
        QCOMPARE(modelCell(f, 2, cell), QVariant(amountOf(field)));
    }
    QCOMPARE(f.calls().mid(0, 2), (QStringList{QStringLiteral("activate 2"), QStringLiteral("text 3 1 单位：测试单位")}));
    QCOMPARE(touchedCells(f.calls()), QStringList{QStringLiteral("A3")} + cells);
    // Past the activation and the unit line, each call must end with the money format. No amount
    // here is zero, so a clear, which carries no format, would fail this too.
    for (const QString &call : f.calls().mid(2))
        QVERIFY2(call.endsWith(QStringLiteral(" #,##0.00")), qPrintable(call));
    if (year == QLatin1String("2012")) {
        // E13 has no line before 2013; C8 and C12 to C15 are lines without a field.
        for (const QString &call : f.calls())
            QVERIFY2(!call.contains(QStringLiteral(" 1013")), qPrintable(call));
        for (const char *cell : {"C8", "C12", "C13", "C14", "C15"})
            QVERIFY(!cells.contains(QLatin1String(cell)));
    }
}

// Without a record the figure cells are not even cleared, unlike those of a zero amount: the run
// ends after the header and the template's cells stay as they are.
void TestFixedSheets::tbl2WithoutRecordKeepsOnlyTheHeader()
{
    OutputFixture f(QStringLiteral("2013"));
    f.sql(QStringLiteral("delete from tbl2"));
    fillTable(f, ReportTableId::IncomeExpenditure);
    QCOMPARE(f.calls(), (QStringList{QStringLiteral("activate 2"), QStringLiteral("text 3 1 单位：测试单位")}));
}

void TestFixedSheets::tbl2NegativeAdjustment()
{
    OutputFixture f(QStringLiteral("2013"));
    f.sql(QStringLiteral("update tbl2 set E2=-1234567.5, E3=0.00004, A1=1234.5"));
    fillTable(f, ReportTableId::IncomeExpenditure);
    // By the 2013 map E2 goes to C8, E3 to C9 and A1 to C10. The 0.00004 in E3 is not zero in the
    // database but counts as zero in the output, so C9 is cleared. C5 belongs to A0, which the
    // update leaves alone.
    const QStringList calls = f.calls();
    QVERIFY(calls.contains(QStringLiteral("number 8 3 -1234567.5 #,##0.00")));
    QVERIFY(calls.contains(QStringLiteral("clear 9 3")));
    QVERIFY(calls.contains(QStringLiteral("number 10 3 1234.5 #,##0.00")));
    QVERIFY(calls.contains(QStringLiteral("clear 5 3"))); // a zero leaves its cell empty
}

void TestFixedSheets::tbl9FiguresAndRemarks()
{
    OutputFixture f(QStringLiteral("2012"));
    // Zero head counts, 1,234 experts, zeros in lines 9 to 12 but one; E8-E13 and E25-E30 hold what no line
    // shows.
    f.sql(QStringLiteral("insert into tbl9 (nLineID, E0, E1, E2, E7, E8, E13, E14, E15, E16, E34, E17, E24, E25, E30, E31, E35) "
                         "values (1, 0, 1234, 3, 1234.5, 777, 777, 0, 12.5, NULL, 0, '备注一', '=A1', '不显示', '不显示', '', '末行')"));
    fillTable(f, ReportTableId::BasicFigures);
    const QStringList calls = f.calls();
    // Column 5 takes the figures and column 6 the remarks, in rows 5 to 16. In the first eight
    // rows a zero is cleared and 1234.5 is rounded to 1235; in the last four a zero or NULL is
    // written as 0 without a format, and 12.5 gets two decimals. The remark "=A1" goes out as a
    // text call, and an empty remark clears its cell.
    QCOMPARE(calls,
             (QStringList{QStringLiteral("activate 14"),         QStringLiteral("text 3 1 单位：测试单位"),
                          QStringLiteral("clear 5 5"),           QStringLiteral("number 6 5 1234 #,##0"),
                          QStringLiteral("number 7 5 3 #,##0"),  QStringLiteral("clear 8 5"),
                          QStringLiteral("clear 9 5"),           QStringLiteral("clear 10 5"),
                          QStringLiteral("clear 11 5"),          QStringLiteral("number 12 5 1235 #,##0"),
                          QStringLiteral("number 13 5 0"),       QStringLiteral("number 14 5 12.5 #,##0.00"),
                          QStringLiteral("number 15 5 0"),       QStringLiteral("number 16 5 0"),
                          QStringLiteral("text 5 6 备注一"),     QStringLiteral("clear 6 6"),
                          QStringLiteral("clear 7 6"),           QStringLiteral("clear 8 6"),
                          QStringLiteral("clear 9 6"),           QStringLiteral("clear 10 6"),
                          QStringLiteral("clear 11 6"),          QStringLiteral("text 12 6 =A1"),
                          QStringLiteral("clear 13 6"),          QStringLiteral("clear 14 6"),
                          QStringLiteral("clear 15 6"),          QStringLiteral("text 16 6 末行")}));
}

void TestFixedSheets::tbl11NotFilledBefore2013()
{
    OutputFixture f(QStringLiteral("2012"));
    QVERIFY(!ReportSheets::table(f.traits(), ReportTableId::JointReview));
}

void TestFixedSheets::tbl11TitleWithoutRecord_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("title");
    QTest::newRow("2013") << "2013" << "测试单位" << "2013年测试单位决算汇审表";
    // An empty name must close up, leaving no gap between the year and the rest of the title.
    QTest::newRow("empty unit name") << "2013" << "" << "2013年决算汇审表";
    QTest::newRow("2015") << "2015" << "测试单位" << "2015年测试单位决算汇审表";
}

void TestFixedSheets::tbl11TitleWithoutRecord()
{
    QFETCH(QString, year);
    QFETCH(QString, unit);
    QFETCH(QString, title);
    OutputFixture f(year);
    f.values.unitName = unit;
    fillTable(f, ReportTableId::JointReview);
    QCOMPARE(f.calls(), (QStringList{QStringLiteral("activate 15"), QStringLiteral("text 1 1 ") + title}));
}

void TestFixedSheets::tbl11WritesItsRecord_data()
{
    QTest::addColumn<QString>("year");
    QTest::newRow("2013") << "2013";
    QTest::newRow("2015, the same cells") << "2015";
}

void TestFixedSheets::tbl11WritesItsRecord()
{
    QFETCH(QString, year);
    OutputFixture f(year);
    QStringList columns, values;
    for (int n = 0; n <= 43; ++n) {
        columns << QStringLiteral("E%1").arg(n);
        values << QString::number(n == 13 ? 0 : 1000 + n); // E13, an adjustment, is 0
    }
    const QString remark = QStringLiteral("超计划支出：澜岳司普通专家经费、软件专项");
    f.sql(QStringLiteral("insert into tbl11 (nLineID, %1, M1) values (1, %2, '%3')")
              .arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')), remark));
    fillTable(f, ReportTableId::JointReview);

    // In writing order again: column E for rows 4 to 15, then rows 16 to 21 across B, D and F,
    // then column E from row 22 to 34, and B35 to B37 last.
    const QString map = QStringLiteral(
        "E0 E4 E1 E5 E2 E6 E3 E7 E4 E8 E5 E9 E6 E10 E7 E11 E8 E12 E9 E13 E10 E14 E11 E15 E12 B16 E13 D16 E14 F16 "
        "E15 B17 E16 D17 E17 F17 E18 B18 E19 D18 E20 F18 E21 B19 E22 D19 E23 F19 E24 B20 E25 F20 E26 B21 E27 F21 "
        "E28 E22 E29 E23 E30 E24 E31 E25 E32 E26 E33 E27 E34 E28 E35 E29 E36 E30 E37 E31 E38 E32 E39 E33 E40 E34 "
        "E41 B35 E42 B36 E43 B37");
    QStringList cells{QStringLiteral("A1")};
    for (const auto &[field, cell] : pairs(map)) {
        cells << cell;
        // E13 is 0, so its cell D16 is cleared and reads back as an invalid QVariant. It still
        // belongs in the list, as touchedCells counts a clear as well.
        QCOMPARE(modelCell(f, 15, cell), field == QLatin1String("E13") ? QVariant() : QVariant(amountOf(field)));
    }
    cells << QStringLiteral("D35");
    QCOMPARE(touchedCells(f.calls()), cells); // D20 and D21 stay the template's; no "单位：" in A3
    QCOMPARE(modelCell(f, 15, QStringLiteral("D35")), QVariant(remark));
    QCOMPARE(modelCell(f, 15, QStringLiteral("A1")), QVariant(year + QStringLiteral("年测试单位决算汇审表")));
}

QTEST_GUILESS_MAIN(TestFixedSheets)
#include "tst_fixed_sheets.moc"

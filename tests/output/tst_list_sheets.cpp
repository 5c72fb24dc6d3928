// The sheets of the list tables 表三 to 表九 on the fake spreadsheet's sheet model: where lines, gaps and
// template rows end up, which rows fit, the columns of each template, and their order in printing.
#include "ExpectedListSheets.h"
#include "OutputFixture.h"

#include "core/common/Gbk.h"
#include "core/output/ListRowPlan.h"
#include "core/output/PrintRun.h"
#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"

#include <QtTest>

namespace {

// Fixes the kind to Later, the same filter expectedSheets() applies. The data tables can therefore
// carry a plain sheet number, and the test looks the description up again from it.
const ExpectedListSheet &desc(int sheet)
{
    return expectedListSheet(ListTemplate::Later, sheet);
}

QList<ExpectedListSheet> expectedSheets()
{
    QList<ExpectedListSheet> later;
    for (const ExpectedListSheet &s : expectedListSheets())
        if (s.kind == ListTemplate::Later)
            later << s;
    return later;
}

// Owns the fixture whose journal holds the sheet model. The reference from sheets() is valid only
// as long as this object lives, so callers keep the result of fill() in a named variable.
struct Filled
{
    std::unique_ptr<OutputFixture> fixture;
    const FakeSheetModel &sheets() const { return fixture->journal->sheets; }
};

// Stores lines (nLineID and the given values, the rest left NULL) and fills the sheet's table.
Filled fill(const ExpectedListSheet &s, const QString &year, const QList<std::pair<int, QVariantMap>> &lines)
{
    Filled filled{std::make_unique<OutputFixture>(year)};
    for (const auto &[line, values] : lines)
        storeLine(filled.fixture->database, s.dbTable, line, values);
    OutputFixture &f = *filled.fixture;
    // The started spreadsheet is a temporary that lives to the end of this statement. Constructing
    // the filler and calling fill() must stay in one expression, or the filler would be left with
    // a dead reference. The tests read the journal's model afterwards, not the spreadsheet.
    TemplateFiller(*Spreadsheet::start(), f.database, f.values).fill(*ReportSheets::table(f.traits(), s.table));
    return filled;
}

QVariant lineNumberShown(const ExpectedListSheet &s, int line)
{
    if (s.lineNumberAsText)
        return QString::number(line);
    return line == 0 ? QVariant() : QVariant(double(line));
}

} // namespace

// Each test builds its own fixture or sheet models and there is no init or cleanup, so the tests
// share no state and may run in any order or alone.
class TestListSheets : public QObject
{
    Q_OBJECT

private slots:
    void rowPlanEndsAsTheStepsDo_data();
    void rowPlanEndsAsTheStepsDo();
    void rowSteps_data();
    void rowSteps();
    void columns_data();
    void columns();
    void fits_data();
    void fits();
    void tbl8FitsItsRowOnceAfterItsTexts();
    void lineZero_data();
    void lineZero();
    void printingOutputsTheFirstSheetBeforeFillingTheSecond();
    void printingAnEmptyTableNotHeadedOutputsTheTemplateSheets();
};

void TestListSheets::rowPlanEndsAsTheStepsDo_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("insertOffset");
    QTest::addColumn<int>("trailingRows");
    QList<int> many;
    for (int row = 6; row < 46; ++row)
        many << row;
    // Eight row sets, each run with three pairs of insert offset and trailing rows, make 24 cases.
    // The rows never descend, but they may repeat, skip numbers or begin above row 6.
    const QList<std::pair<const char *, QList<int>>> rowSets{
        {"total row only", {6}},     {"forty rows", many},          {"one gap", {6, 7, 9}},
        {"several gaps", {6, 9, 13, 14, 15, 24}}, {"no total line", {7, 8, 11}}, {"a row twice", {6, 7, 7, 8}},
        {"above the list", {4, 6, 7}}, {"far below", {6, 300}}};
    for (const auto &[name, rows] : rowSets)
        for (const auto &[k, d] : QList<std::pair<int, int>>{{2, 3}, {1, 2}, {1, 3}})
            QTest::newRow(QByteArray(name) + ", k " + QByteArray::number(k) + ", D " + QByteArray::number(d))
                << rows << k << d;
}

// The plan's block steps leave the same rows as the steps done line by line.
void TestListSheets::rowPlanEndsAsTheStepsDo()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, insertOffset);
    QFETCH(int, trailingRows);
    FakeSheetModel steps, planned;
    steps.activate(1);
    planned.activate(1);
    // Each line is written and then one row is inserted below it. For rows 6, 7, 9 with offset 2
    // the inserts go in at 8, 9 and 11. An offset of at least 1 keeps a line's own insert from
    // moving it, and as rows do not descend, later inserts leave it in place too.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        steps.write(rows[i], 1, int(i));
        steps.insertRows(rows[i] + insertOffset, 1);
    }
    // The row number stays the same on each pass because every delete pulls the next row up into
    // it.
    for (int i = 0; i < trailingRows; ++i)
        steps.deleteRows(rows.last() + 1, 1);

    const ListRowPlan plan(rows, insertOffset, trailingRows);
    // The plan's deletes must come before its inserts, since the block rows are counted for that
    // order. The values go in last because finalRow() names a row as it stands after both.
    for (const ListRowPlan::Block &block : plan.deletes())
        planned.deleteRows(block.row, block.count);
    for (const ListRowPlan::Block &block : plan.inserts())
        planned.insertRows(block.row, block.count);
    for (qsizetype i = 0; i < rows.size(); ++i)
        planned.write(plan.finalRow(int(i)), 1, int(i));

    // Compares past the last row that inserts and deletes can touch. Rows 6, 7, 9 with 3 trailing
    // rows are checked up to 9 + 3 + 3 + 5 = 20. The cell values are indexes into the row list, so
    // with a row given twice the later one must win in both models.
    for (int row = 1; row <= rows.last() + int(rows.size()) + trailingRows + 5; ++row) {
        QCOMPARE(planned.templateRow(1, row), steps.templateRow(1, row));
        QCOMPARE(planned.cell(1, row, 1), steps.cell(1, row, 1));
    }
}

void TestListSheets::rowSteps_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<int>>("lines");
    for (const ExpectedListSheet &s : expectedSheets()) {
        const QByteArray name = QByteArray::number(s.sheet);
        QTest::newRow(name + ": no line") << s.sheet << QList<int>{};
        QTest::newRow(name + ": total line only") << s.sheet << QList<int>{2};
        QTest::newRow(name + ": lines 2 to 4") << s.sheet << QList<int>{2, 3, 4};
        QTest::newRow(name + ": lines 2, 3, 5") << s.sheet << QList<int>{2, 3, 5};
    }
}

void TestListSheets::rowSteps()
{
    QFETCH(int, sheet);
    QFETCH(QList<int>, lines);
    const ExpectedListSheet &s = desc(sheet);
    QList<std::pair<int, QVariantMap>> stored;
    for (int line : lines)
        stored.append({line, fullLine(s, line)});
    const Filled filled = fill(s, QStringLiteral("2015"), stored);
    const FakeSheetModel &model = filled.sheets();
    const int totalRow = 2 + s.rowBase;

    if (lines.isEmpty()) {
        // Without lines, a headed sheet gets its unit text but no row moves; any other sheet must
        // not be touched at all.
        QCOMPARE(model.isChanged(sheet), s.headed);
        if (s.headed)
            QCOMPARE(model.cell(sheet, 3, 1), QVariant(QStringLiteral("单位：测试单位")));
        for (int row = 1; row <= totalRow + 6; ++row)
            QCOMPARE(model.templateRow(sheet, row), row);
        QCOMPARE(model.cell(sheet, totalRow, 1), QVariant());
        return;
    }

    // Once there is a line, the unit text is expected whether or not the sheet is headed.
    QCOMPARE(model.cell(sheet, 3, 1), QVariant(QStringLiteral("单位：测试单位")));
    for (int row = 1; row < totalRow; ++row)
        QCOMPARE(model.templateRow(sheet, row), row);
    for (int line = 2; line <= lines.last(); ++line) {
        const int row = line + s.rowBase;
        if (lines.contains(line)) {
            QCOMPARE(model.cell(sheet, row, 1), lineNumberShown(s, line));
            QCOMPARE(model.cell(sheet, row, 2), shownValue(s.allColumns()[1], storedValue(s, s.allColumns()[1], line, 1)));
        } else {
            // A line number that is not stored keeps its place as an empty row; the lines after it
            // do not close up.
            for (int column = 1; column <= s.allColumns().size(); ++column)
                QCOMPARE(model.cell(sheet, row, column), QVariant());
        }
    }
    // Below the last line the template's rows go on after its total row and spare rows; each missing line
    // number takes the deletes one row further down.
    const int missing = lines.last() - 2 + 1 - int(lines.size());
    const int below = lines.last() + s.rowBase + 1;
    QCOMPARE(model.templateRow(sheet, below), totalRow + s.trailingRows + missing);
    QCOMPARE(model.cell(sheet, below, 1), QVariant());
}

void TestListSheets::columns_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("year");
    for (const ExpectedListSheet &s : expectedSheets())
        for (const char *year : {"2012", "2013", "2014", "2015"})
            QTest::newRow(QByteArray::number(s.sheet) + " in " + year) << s.sheet << QString::fromLatin1(year);
}

void TestListSheets::columns()
{
    QFETCH(int, sheet);
    QFETCH(QString, year);
    const ExpectedListSheet &s = desc(sheet);
    const Filled filled = fill(s, year, {{2, fullLine(s, 2)}, {3, fullLine(s, 3)}});
    const QStringList &columns = s.columnsIn(year.toInt());
    for (int line : {2, 3}) {
        const int row = line + s.rowBase;
        for (int column = 1; column <= columns.size(); ++column) {
            const QString &field = columns[column - 1];
            const QVariant expected = field == QLatin1String("nLineID")
                                          ? lineNumberShown(s, line)
                                          : shownValue(field, storedValue(s, field, line, int(s.allColumns().indexOf(field))));
            QVERIFY2(filled.sheets().cell(sheet, row, column) == expected,
                     qPrintable(QStringLiteral("%1 in column %2").arg(field).arg(column)));
        }
        // The cell after the year's last column must stay empty, which catches a field written
        // beyond that year's template.
        QCOMPARE(filled.sheets().cell(sheet, row, int(columns.size()) + 1), QVariant());
    }
}

void TestListSheets::fits_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fitted");
    for (const ExpectedListSheet &s : expectedSheets())
        for (const auto &[field, limit] : s.fits) {
            const QByteArray name = QByteArray::number(s.sheet) + " " + field.toLatin1() + " at ";
            // The limit is inclusive: a text of exactly that many bytes leaves the row alone, and
            // one byte more has it fitted.
            QTest::newRow(name + QByteArray::number(limit)) << s.sheet << field << limit << false;
            QTest::newRow(name + QByteArray::number(limit + 1)) << s.sheet << field << limit + 1 << true;
        }
}

void TestListSheets::fits()
{
    QFETCH(int, sheet);
    QFETCH(QString, field);
    QFETCH(int, bytes);
    QFETCH(bool, fitted);
    const ExpectedListSheet &s = desc(sheet);
    const QString text = bytesOfText(bytes);
    // Checks the helper's text first. Lengths count in GBK, where a Chinese character takes two
    // bytes, so the number of characters would not do.
    QCOMPARE(Gbk::byteLength(text), bytes);
    for (const QString &year : {QStringLiteral("2012"), QStringLiteral("2015")}) {
        const Filled filled = fill(s, year, {{2, {}}, {3, {{field, text}}}});
        const int row = 3 + s.rowBase;
        const QStringList &columns = s.columnsIn(year.toInt());
        QCOMPARE(filled.sheets().cell(sheet, row, int(columns.indexOf(field)) + 1), QVariant(text));
        QCOMPARE(filled.sheets().isFitted(sheet, row), fitted);
        QVERIFY(!filled.sheets().isFitted(sheet, row - 1));
    }
}

void TestListSheets::tbl8FitsItsRowOnceAfterItsTexts()
{
    const QString over = bytesOfText(18);
    const Filled filled = fill(desc(13), QStringLiteral("2015"), {{2, currentAccountTexts(over)}});
    QCOMPARE(rowTextsAndFits(filled.fixture->calls(), 7),
             (QStringList{QStringLiteral("text 7 2"), QStringLiteral("text 7 3"), QStringLiteral("text 7 7"),
                          QStringLiteral("text 7 8"), QStringLiteral("fitRows 7 1")}));
}

void TestListSheets::lineZero_data()
{
    QTest::addColumn<int>("sheet");
    QTest::newRow("表三 shows it") << 3;
    QTest::newRow("表四 leaves it empty") << 5;
}

void TestListSheets::lineZero()
{
    QFETCH(int, sheet);
    const ExpectedListSheet &s = desc(sheet);
    const Filled filled = fill(s, QStringLiteral("2015"), {{0, fullLine(s, 0)}});
    QCOMPARE(filled.sheets().cell(sheet, s.rowBase, 1), lineNumberShown(s, 0));
    QCOMPARE(filled.sheets().cell(sheet, s.rowBase, 2), QVariant(QStringLiteral("sProjectID-0")));
}

void TestListSheets::printingOutputsTheFirstSheetBeforeFillingTheSecond()
{
    OutputFixture f;
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID) values (2, '合计')"));
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID) values (3, 'P1')"));
    // Table 3 has two sheets, 5 and 6. The order is read from the recorded calls, as the final
    // model could not show it.
    PrintRun::run(f.database, f.traits(), f.values, {3}, PrintRun::Mode::Print, {});
    const QStringList calls = f.calls();
    const qsizetype printed5 = calls.indexOf(QStringLiteral("print 5"));
    QVERIFY(printed5 > calls.indexOf(QStringLiteral("text 7 2 P1")));
    QVERIFY(printed5 < calls.indexOf(QStringLiteral("activate 6")));
    QCOMPARE(f.callsOf({QStringLiteral("activate"), QStringLiteral("print")}),
             (QStringList{QStringLiteral("activate 5"), QStringLiteral("print 5"), QStringLiteral("activate 6"),
                          QStringLiteral("print 6")}));
}

void TestListSheets::printingAnEmptyTableNotHeadedOutputsTheTemplateSheets()
{
    OutputFixture f;
    PrintRun::run(f.database, f.traits(), f.values, {6}, PrintRun::Mode::Print, {});
    // The first recorded call is skipped. Right after it come the prints, with no activation or
    // text between, and the workbook is marked saved before it is closed.
    QCOMPARE(f.calls().mid(1), (QStringList{QStringLiteral("print 10"), QStringLiteral("print 11"),
                                            QStringLiteral("markSaved"), QStringLiteral("close"), QStringLiteral("quit")}));
    QVERIFY(!f.journal->sheets.isChanged(10));
    QVERIFY(!f.journal->sheets.isChanged(11));
}

// The spreadsheet is a fake, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestListSheets)
#include "tst_list_sheets.moc"

// The fills of the through-2010 template and the old-version template on the fake spreadsheet's sheet model:
// where the list lines and template rows end up, counted rows, fits, the fixed sheets, the cover, and what a
// print and an export fill differently.
#include "ExpectedListSheets.h"
#include "OutputFixture.h"

#include "core/common/Clock.h"
#include "core/common/Gbk.h"
#include "core/common/QzError.h"
#include "core/output/LegacyReportSheets.h"
#include "core/output/TemplateFiller.h"

#include <QtTest>

namespace {

using Use = FillUse;

// Translates the bool in the tests' data columns into the kind that keys the expected sheets. The
// two templates give different tables the same sheet number, so a sheet number needs this kind
// beside it: sheet 9 is 表六 in one and 表八 in the other.
ListTemplate kindOf(bool oldVersion)
{
    return oldVersion ? ListTemplate::OldVersion : ListTemplate::Layout2010;
}

const ExpectedListSheet &desc(bool oldVersion, int sheet)
{
    return expectedListSheet(kindOf(oldVersion), sheet);
}

// Keeps the list sheets of the two templates tested here by dropping the kind Later. Both
// data-driven list tests loop over this result, so a sheet added to the expected list gets its
// rows and fits tests without a change here.
QList<ExpectedListSheet> expectedSheets()
{
    QList<ExpectedListSheet> legacy;
    for (const ExpectedListSheet &s : expectedListSheets())
        if (s.kind != ListTemplate::Later)
            legacy << s;
    return legacy;
}

// Supplies the template part of the row names in emptyTables_data; the tests that loop over the
// expected sheets take it from the sheet itself.
QByteArray templateName(bool oldVersion)
{
    return oldVersion ? "Model" : "NModel";
}

// A year 2010 database, read as through-2010 or as old-version data.
struct Legacy
{
    // The flag chooses how the data are read, not which database is opened: the fixture is that of
    // 2010 either way.
    explicit Legacy(bool old) : oldVersion(old) {}

    const ReportVariantTraits &traits() const
    {
        // The year is the same for both, so the data version's name alone decides which variant's
        // traits come back.
        return YearBreakpoints::traits(oldVersion ? QStringLiteral("老版本数据") : QStringLiteral("新版本数据"), 2010);
    }
    // Fills one table and returns the sheets told done.
    QList<int> fill(ReportTableId table, Use use = Use::Print) { return fill(LegacyReportSheets::table(traits(), table, use)); }
    QList<int> fillCover() { return fill(LegacyReportSheets::cover(traits())); }
    // Every fill ends here. The callback collects the sheet numbers in the order the filler
    // reports them, so a test can compare order as well as content.
    QList<int> fill(const SheetFill &sheets)
    {
        QList<int> told;
        // A spreadsheet is started for each fill and lives until the end of this statement, which
        // is long enough for the filler that refers to it. What it did stays readable afterwards
        // through the fixture's journal.
        TemplateFiller(*Spreadsheet::start(), f.database, f.values).fill(sheets, [&](int sheet) { told << sheet; });
        return told;
    }
    void store(const QString &table, int line, const QVariantMap &values) const { storeLine(f.database, table, line, values); }
    // Reads the model kept in the fixture's journal, not in the spreadsheet, so it can be asked
    // after the fill is over and after several fills in a row.
    const FakeSheetModel &sheets() const { return f.journal->sheets; }

    OutputFixture f{QStringLiteral("2010")};
    bool oldVersion;
};

// What a cell of the line in the given place (0 for the first) shows.
QVariant shown(const ExpectedListSheet &s, int column, int line, int place, int row)
{
    // The column counts from 0 here, as an index into the sheet's fields, while the sheet model's
    // cells count from 1; callers add the 1.
    const QString &field = s.columns[column];
    if (field == QLatin1String("nLineID")) {
        if (s.kind == ListTemplate::OldVersion)
            return double(row - s.rowBase);
        if (s.lineNumberAsText)
            return QString::number(line);
        return line == 0 ? QVariant() : QVariant(double(line));
    }
    // The first old-version line shows 合计 in the column right of its number, whatever is stored
    // there. The look at column - 1 relies on the line number being the sheet's first column,
    // which has already returned above.
    if (s.kind == ListTemplate::OldVersion && place == 0 && s.columns[column - 1] == QLatin1String("nLineID"))
        return QStringLiteral("合计");
    return shownValue(field, storedValue(s, field, line, column));
}

} // namespace

// Most tests follow one path: build a Legacy, store lines in its database, fill one table, then
// read either the sheet model for where things ended up or the journal of calls for their order.
// Each data row gets its own Legacy, so no lines or calls carry over.
class TestLegacySheets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row, also after a failed one, so the fixed time set by
    // cover() can't leak into another test.
    void cleanup() { Clock::setSource({}); }
    void rows_data();
    void rows();
    void fits_data();
    void fits();
    void tbl8FitsMeasureTheStoredNamesOnTheTotalLine_data();
    void tbl8FitsMeasureTheStoredNamesOnTheTotalLine();
    void lineZero_data();
    void lineZero();
    void oldVersionTbl3ShowsItsDatesAsStored();
    void tbl2_data();
    void tbl2();
    void tbl9_data();
    void tbl9();
    void emptyTables_data();
    void emptyTables();
    void tbl7StepsItsInsertsFurtherDownInTheExport_data();
    void tbl7StepsItsInsertsFurtherDownInTheExport();
    void cover_data();
    void cover();
    void tablesOfTheLaterLayoutAreRefused();
};

void TestLegacySheets::rows_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<int>>("lines");
    for (const ExpectedListSheet &s : expectedSheets()) {
        const bool old = s.kind == ListTemplate::OldVersion;
        const QByteArray name = s.templateName() + " " + QByteArray::number(s.sheet);
        QTest::newRow(name + ": total line only") << old << s.sheet << QList<int>{2};
        QTest::newRow(name + ": lines 2 to 5") << old << s.sheet << QList<int>{2, 3, 4, 5};
        if (old)
            QTest::newRow(name + ": lines 2, 3, 7 counted") << old << s.sheet << QList<int>{2, 3, 7};
        else
            QTest::newRow(name + ": a gap") << old << s.sheet << QList<int>{2, 3, 5};
    }
}

// Checks the sheet from top to bottom: untouched heading rows, the lines' cells, the empty rows
// kept below them, and the template row that follows.
void TestLegacySheets::rows()
{
    QFETCH(bool, oldVersion);
    QFETCH(int, sheet);
    QFETCH(QList<int>, lines);
    const ExpectedListSheet &s = desc(oldVersion, sheet);
    Legacy legacy(oldVersion);
    for (int line : lines)
        legacy.store(s.dbTable, line, fullLine(s, line));
    legacy.fill(s.table);
    const FakeSheetModel &model = legacy.sheets();
    const int totalRow = 2 + s.rowBase;

    QCOMPARE(model.cell(sheet, 3, 1), QVariant(QStringLiteral("单位：测试单位")));
    for (int row = 1; row < totalRow; ++row)
        QCOMPARE(model.templateRow(sheet, row), row);
    int lastRow = 0;
    for (qsizetype place = 0; place < lines.size(); ++place) {
        const int row = oldVersion ? totalRow + int(place) : lines[place] + s.rowBase;
        for (int column = 0; column < s.columns.size(); ++column)
            QVERIFY2(model.cell(sheet, row, column + 1) == shown(s, column, lines[place], int(place), row),
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column + 1)));
        QCOMPARE(model.cell(sheet, row, int(s.columns.size()) + 1), QVariant());
        lastRow = row;
    }
    // The rows kept below the lines are empty; after them the template goes on below its line rows, each
    // missing line number taking the deletes one row further down.
    for (int row = lastRow + 1; row <= lastRow + s.keptRows; ++row)
        for (int column = 1; column <= s.columns.size(); ++column)
            QCOMPARE(model.cell(sheet, row, column), QVariant());
    // Counts the holes in the line numbers, for lines that rise from 2: for 2, 3, 5 it is 5 - 1 -
    // 3 = 1, for 2 to 5 it is 5 - 1 - 4 = 0. Old-version rows are counted, so a hole there moves
    // nothing.
    const int missing = oldVersion ? 0 : lines.last() - 1 - int(lines.size());
    QCOMPARE(model.templateRow(sheet, lastRow + s.keptRows + 1), totalRow + s.keptRows + s.trailingRows + missing);
}

void TestLegacySheets::fits_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fitted");
    for (const ExpectedListSheet &s : expectedSheets())
        for (const auto &[field, limit] : s.fits) {
            const bool old = s.kind == ListTemplate::OldVersion;
            const QByteArray name = s.templateName() + " " + QByteArray::number(s.sheet) + " " + field.toLatin1() + " at ";
            // A text of exactly the limit keeps its row's height and one byte more makes it
            // fitted, so the pair pins the comparison as "greater than", not "at least".
            QTest::newRow(name + QByteArray::number(limit)) << old << s.sheet << field << limit << false;
            QTest::newRow(name + QByteArray::number(limit + 1)) << old << s.sheet << field << limit + 1 << true;
        }
    // The loop above yields nothing for a sheet without limits, so this row adds one by hand: a 60
    // byte name that must leave its row alone.
    QTest::newRow("Model 3 has no fits") << true << 3 << QStringLiteral("sProjectName") << 60 << false;
}

void TestLegacySheets::fits()
{
    QFETCH(bool, oldVersion);
    QFETCH(int, sheet);
    QFETCH(QString, field);
    QFETCH(int, bytes);
    QFETCH(bool, fitted);
    const ExpectedListSheet &s = desc(oldVersion, sheet);
    const QString text = bytesOfText(bytes);
    // Guards the helper: the limits count GBK bytes, so a text of another length would test the
    // wrong side of the limit.
    QCOMPARE(Gbk::byteLength(text), bytes);
    Legacy legacy(oldVersion);
    legacy.store(s.dbTable, 2, {});
    legacy.store(s.dbTable, 3, {{field, text}});
    legacy.fill(s.table);
    const int row = 3 + s.rowBase;
    QCOMPARE(legacy.sheets().cell(sheet, row, int(s.columns.indexOf(field)) + 1), QVariant(text));
    QCOMPARE(legacy.sheets().isFitted(sheet, row), fitted);
    // The fit must cover the long text's row and not reach up to the total line.
    QVERIFY(!legacy.sheets().isFitted(sheet, row - 1));
}

void TestLegacySheets::tbl8FitsMeasureTheStoredNamesOnTheTotalLine_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<int>("sheet");
    QTest::newRow("NModel") << false << 11;
    QTest::newRow("Model, where the total line shows 合计") << true << 9;
}

// The long names and reasons fit their row once, after the line's texts; the stored texts are measured, also
// where the total line shows 合计 instead.
void TestLegacySheets::tbl8FitsMeasureTheStoredNamesOnTheTotalLine()
{
    QFETCH(bool, oldVersion);
    QFETCH(int, sheet);
    const QString over = bytesOfText(18);
    Legacy legacy(oldVersion);
    legacy.store(QStringLiteral("tbl8"), 2, currentAccountTexts(over));
    legacy.fill(ReportTableId::CurrentAccounts);
    // The whole list is compared in order, so a fit made before the last text, or a second fit for
    // another long text in the row, fails the test.
    QCOMPARE(rowTextsAndFits(legacy.f.calls(), 7),
             (QStringList{QStringLiteral("text 7 2"), QStringLiteral("text 7 3"), QStringLiteral("text 7 7"),
                          QStringLiteral("text 7 8"), QStringLiteral("fitRows 7 1")}));
    QCOMPARE(legacy.sheets().cell(sheet, 7, 2), QVariant(oldVersion ? QStringLiteral("合计") : over));
}

void TestLegacySheets::lineZero_data()
{
    QTest::addColumn<int>("sheet");
    QTest::newRow("sheet 3 shows it") << 3;
    QTest::newRow("sheet 5 leaves it empty") << 5;
}

void TestLegacySheets::lineZero()
{
    QFETCH(int, sheet);
    const ExpectedListSheet &s = desc(false, sheet);
    Legacy legacy(false);
    legacy.store(s.dbTable, 0, fullLine(s, 0));
    legacy.fill(s.table);
    QCOMPARE(legacy.sheets().cell(sheet, s.rowBase, 1), shown(s, 0, 0, 0, s.rowBase));
    // Shows that the line itself was written even where its number is left empty.
    QCOMPARE(legacy.sheets().cell(sheet, s.rowBase, 2), QVariant(QStringLiteral("sProjectID-0")));
}

// The date 1900-01-01 normally stands for "no date" and leaves its cell empty, as 表六 does here on
// sheet 7. The old version's 表三 on sheet 3 is the exception, and the later date appears on both.
void TestLegacySheets::oldVersionTbl3ShowsItsDatesAsStored()
{
    Legacy legacy(true);
    legacy.store(QStringLiteral("tbl3"), 2,
                 {{QStringLiteral("dateBegin"), QStringLiteral("1900-01-01")}, {QStringLiteral("dateEnd"), QStringLiteral("2010-12-31")}});
    legacy.store(QStringLiteral("tbl6"), 2,
                 {{QStringLiteral("dateActualizeBegin"), QStringLiteral("1900-01-01")},
                  {QStringLiteral("dateActualizeEnd"), QStringLiteral("2010-12-31")}});
    legacy.fill(ReportTableId::ExpertCosts);
    // Both fills write into the same journal, which lets the two sheets be compared side by side
    // below.
    legacy.fill(ReportTableId::ResultsPromotion);
    QCOMPARE(legacy.sheets().cell(3, 6, 7), QVariant(QStringLiteral("1900-01-01")));
    QCOMPARE(legacy.sheets().cell(3, 6, 8), QVariant(QStringLiteral("2010-12-31")));
    QCOMPARE(legacy.sheets().cell(7, 6, 4), QVariant());
    QCOMPARE(legacy.sheets().cell(7, 6, 5), QVariant(QStringLiteral("2010-12-31")));
}

namespace {

// The amounts a fixed sheet's fill wrote: "C5" -> value, from the journal.
QMap<QString, double> writtenNumbers(const QStringList &calls)
{
    QMap<QString, double> numbers;
    for (const QString &call : calls) {
        const QStringList parts = call.split(QLatin1Char(' '));
        // An entry reads "number row column value format", so "number 5 5 10 #,##0" becomes E5 ->
        // 10. One letter is built per column, which holds for columns 1 to 26; a cell written
        // twice keeps its last value.
        if (parts[0] == QLatin1String("number"))
            numbers[QChar(u'A' + parts[2].toInt() - 1) + parts[1]] = parts[3].toDouble();
    }
    return numbers;
}

} // namespace

void TestLegacySheets::tbl2_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<QStringList>("cells"); // "C5=E0", ...
    // The cells both templates share. Each pair names the target cell first and the stored field
    // after the equals sign.
    const QStringList common = fields("C5=E0 C6=E1 C7=A0 C9=A1 C10=E2 C11=E3 F5=A3 F6=E4 F7=E5 F8=E6 F9=E7 F10=A4 "
                                      "F11=E8 F14=E11 F16=A5");
    // E12 and E13 are stored by the test but have no cell here. F12 and F13 also swap their fields
    // between the templates: F12 shows E10 = 110 here and E9 = 109 in the other one.
    QTest::newRow("NModel: 宣传费 above 其他, A2 in C16") << false << (common + fields("F12=E10 F13=E9 C16=A2"));
    QTest::newRow("Model: E12, E13 and A2 in C18") << true << (common + fields("F12=E9 F13=E10 F17=E12 F18=E13 C18=A2"));
}

void TestLegacySheets::tbl2()
{
    QFETCH(bool, oldVersion);
    QFETCH(QStringList, cells);
    Legacy legacy(oldVersion);
    QVariantMap values;
    for (int i = 0; i < 14; ++i)
        values[QStringLiteral("E%1").arg(i)] = 100 + i;
    for (int i = 0; i < 6; ++i)
        values[QStringLiteral("A%1").arg(i)] = 200 + i;
    // Empties the table first, so that the line stored next is the one the fill finds.
    legacy.f.sql(QStringLiteral("delete from tbl2"));
    legacy.store(QStringLiteral("tbl2"), 1, values);
    legacy.fill(ReportTableId::IncomeExpenditure);
    QMap<QString, double> expected;
    for (const QString &pair : cells)
        expected[pair.section(QLatin1Char('='), 0, 0)] = values[pair.section(QLatin1Char('='), 1)].toDouble();
    // Comparing whole maps also catches an amount written to a cell that isn't listed, such as E12
    // in the through-2010 template.
    QCOMPARE(writtenNumbers(legacy.f.calls()), expected);
    QCOMPARE(legacy.f.calls().mid(0, 2), (QStringList{QStringLiteral("activate 2"), QStringLiteral("text 3 1 单位：测试单位")}));
}

void TestLegacySheets::tbl9_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<int>>("numbers"); // the numbers shown from row 5 on
    // The through-2010 template leaves out numbers 2 and 7 to 13 and closes the rows up: row 7
    // shows number 3, and the last, 16, stands in row 13 rather than 21.
    QTest::newRow("NModel") << false << 12 << QList<int>{0, 1, 3, 4, 5, 6, 14, 15, 16};
    QTest::newRow("Model, rows 5 to 21") << true << 10 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

void TestLegacySheets::tbl9()
{
    QFETCH(bool, oldVersion);
    QFETCH(int, sheet);
    QFETCH(QList<int>, numbers);
    for (const Use use : {Use::Print, Use::Export}) {
        Legacy legacy(oldVersion);
        QVariantMap values;
        for (int i = 0; i < 17; ++i) {
            values[QStringLiteral("E%1").arg(i)] = 10 + i;
            // Each figure's note is stored 17 fields further on: E3 holds 13 and E20 its note 说明3.
            // Both must meet in one row, columns 5 and 6.
            values[QStringLiteral("E%1").arg(i + 17)] = QStringLiteral("说明%1").arg(i);
        }
        legacy.f.sql(QStringLiteral("delete from tbl9"));
        legacy.store(QStringLiteral("tbl9"), 1, values);
        legacy.fill(ReportTableId::BasicFigures, use);
        const FakeSheetModel &model = legacy.sheets();
        // The caption names the unit in a print but the currency in an export.
        QCOMPARE(model.cell(sheet, 3, 1),
                 QVariant(use == Use::Print ? QStringLiteral("单位：测试单位") : QStringLiteral("单位：元")));
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            const int row = 5 + int(i);
            QCOMPARE(model.cell(sheet, row, 5), QVariant(double(10 + numbers[i])));
            QCOMPARE(model.cell(sheet, row, 6), QVariant(QStringLiteral("说明%1").arg(numbers[i])));
        }
        QCOMPARE(model.cell(sheet, 5 + int(numbers.size()), 5), QVariant());
        // The counts show whole numbers, the three amounts at the end money.
        QVERIFY(legacy.f.calls().contains(QStringLiteral("number 5 5 10 #,##0")));
        // E16 = 26 is the last figure, in row 4 + 9 = 13 or 4 + 17 = 21.
        QVERIFY(legacy.f.calls().contains(QStringLiteral("number %1 5 26 #,##0.00").arg(4 + numbers.size())));
    }
}

void TestLegacySheets::emptyTables_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<ReportTableId>("table");
    QTest::addColumn<int>("use");
    QTest::addColumn<QList<int>>("headed");
    QTest::addColumn<QList<int>>("told");
    const int print = int(Use::Print), exported = int(Use::Export);
    for (const int use : {print, exported}) {
        const QByteArray how = use == print ? " printed" : " exported";
        QTest::newRow("NModel 表三" + how) << false << ReportTableId::ExpertCosts << use << QList<int>{3, 4} << QList<int>{3, 4};
        // The one case here where sheets get their heading and yet none is reported as done; the
        // same table in the other template reports both.
        QTest::newRow("Model 表三" + how) << true << ReportTableId::ExpertCosts << use << QList<int>{3, 4} << QList<int>{};
        QTest::newRow("NModel 表四" + how) << false << ReportTableId::SoftwareProgramme << use << QList<int>{} << QList<int>{5, 6};
        QTest::newRow("NModel 表五" + how) << false << ReportTableId::CisProgramme << use << QList<int>{} << QList<int>{7, 8};
        QTest::newRow("Model 表四" + how) << true << ReportTableId::SoftwareProgramme << use << QList<int>{5} << QList<int>{5};
        QTest::newRow("Model 表五" + how) << true << ReportTableId::CisProgramme << use << QList<int>{6} << QList<int>{6};
    }
    // 表六, 表七 and 表八 on three sheets in a row.
    const ReportTableId lastThree[]{ReportTableId::ResultsPromotion, ReportTableId::AllocatedFunds,
                                    ReportTableId::CurrentAccounts};
    // The three tables take sheets 9 to 11 in one template and 7 to 9 in the other. Printed empty
    // they still get their heading; exported they are left untouched, but are reported as done
    // both times.
    for (const auto &[old, first] : {std::pair{false, 9}, std::pair{true, 7}})
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = templateName(old) + " " + QByteArray::number(first + i);
            QTest::newRow(name + " printed") << old << lastThree[i] << print << QList<int>{first + i} << QList<int>{first + i};
            QTest::newRow(name + " exported") << old << lastThree[i] << exported << QList<int>{} << QList<int>{first + i};
        }
}

// An empty table: which sheets are headed (and otherwise left as the template has them) and which are output.
void TestLegacySheets::emptyTables()
{
    QFETCH(bool, oldVersion);
    QFETCH(ReportTableId, table);
    QFETCH(int, use);
    QFETCH(QList<int>, headed);
    QFETCH(QList<int>, told);
    Legacy legacy(oldVersion);
    QCOMPARE(legacy.fill(table, Use(use)), told);
    QStringList expected;
    for (int sheet : headed)
        expected << QStringLiteral("activate %1").arg(sheet) << QStringLiteral("text 3 1 单位：测试单位");
    // The journal must hold these calls and nothing else, so a stray write, insert or delete on an
    // empty table fails.
    QCOMPARE(legacy.f.calls(), expected);
}

void TestLegacySheets::tbl7StepsItsInsertsFurtherDownInTheExport_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<int>("sheet");
    QTest::newRow("NModel") << false << 10;
    QTest::newRow("Model") << true << 8;
}

// Printed, the second line goes into the row inserted below the first; exported, into the template's row.
void TestLegacySheets::tbl7StepsItsInsertsFurtherDownInTheExport()
{
    QFETCH(bool, oldVersion);
    QFETCH(int, sheet);
    for (const Use use : {Use::Print, Use::Export}) {
        Legacy legacy(oldVersion);
        legacy.store(QStringLiteral("tbl7"), 2, {{QStringLiteral("sProjectID"), QStringLiteral("P2")}});
        legacy.store(QStringLiteral("tbl7"), 3, {{QStringLiteral("sProjectID"), QStringLiteral("P3")}});
        legacy.fill(ReportTableId::AllocatedFunds, use);
        // The model answers 0 for a row that was inserted rather than taken from the template. The
        // text in row 7 is the same for both uses; what differs is whose row it stands in.
        QCOMPARE(legacy.sheets().templateRow(sheet, 7), use == Use::Print ? 0 : 7);
        QCOMPARE(legacy.sheets().cell(sheet, 7, 2), QVariant(QStringLiteral("P3")));
        // Below the lines both ways meet again: row 8 is the template's row 9 in print and export
        // alike.
        QCOMPARE(legacy.sheets().templateRow(sheet, 8), 9);
    }
}

void TestLegacySheets::cover_data()
{
    QTest::addColumn<bool>("oldVersion");
    QTest::addColumn<int>("sheet");
    QTest::newRow("NModel on 13") << false << 13;
    QTest::newRow("Model on 11") << true << 11;
}

void TestLegacySheets::cover()
{
    QFETCH(bool, oldVersion);
    QFETCH(int, sheet);
    // The cover shows the current day, so the clock is held at 5 March 2010 before the fill; month
    // and day are expected as 3 and 5, without leading zeros.
    Clock::setSource([] { return QDateTime(QDate(2010, 3, 5), QTime(9, 30)); });
    Legacy legacy(oldVersion);
    // Three different names, so that two signatures written into each other's cells would show.
    legacy.f.values.unitMaster = QStringLiteral("甲");
    legacy.f.values.financeMaster = QStringLiteral("乙");
    legacy.f.values.lister = QStringLiteral("丙");
    QCOMPARE(legacy.fillCover(), QList<int>{sheet});
    QCOMPARE(legacy.f.calls(),
             (QStringList{QStringLiteral("activate %1").arg(sheet), QStringLiteral("text 4 3 测试单位 2010年度"),
                          QStringLiteral("text 20 6 2010"), QStringLiteral("text 20 8 3"), QStringLiteral("text 20 10 5"),
                          QStringLiteral("text 23 5 甲"), QStringLiteral("text 23 10 乙"), QStringLiteral("text 23 14 丙")}));
}

// 表七 (千人计划) and 表十一 exist from 2011 only: asking the through-2010 templates for them is refused with the
// table's number, in both data versions, rather than filling some other table.
void TestLegacySheets::tablesOfTheLaterLayoutAreRefused()
{
    for (bool oldVersion : {false, true}) {
        const Legacy legacy(oldVersion);
        for (ReportTableId id : {ReportTableId::ThousandTalents, ReportTableId::JointReview}) {
            try {
                // The refusal must come while the sheets are being chosen: no spreadsheet is
                // started and nothing is filled here.
                LegacyReportSheets::table(legacy.traits(), id, Use::Print);
                // Reached when nothing was thrown. QFAIL records the failure and returns from the
                // test, so the catch below doesn't see it.
                QFAIL("the table should have been refused");
            } catch (const QzError &e) {
                QCOMPARE(e.text(), QStringLiteral("第%1号报表不属于2010年及以前的报表。").arg(int(id)));
            }
        }
    }
}

// Runs the tests on a QCoreApplication, without a display; the spreadsheet here is the fake one,
// so no window is needed.
QTEST_GUILESS_MAIN(TestLegacySheets)
#include "tst_legacy_sheets.moc"

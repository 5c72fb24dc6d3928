// The sheets of the list tables 表三 to 表九 on the fake spreadsheet's sheet model: where lines, gaps and
// template rows end up, which rows fit, the columns of each template, and their order in printing.
#include "OutputFixture.h"

#include "core/common/Gbk.h"
#include "core/output/ListRowPlan.h"
#include "core/output/PrintRun.h"
#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"

#include <QtTest>

namespace {

// A list sheet as the report shows it: its print item, table, row base, trailing rows and the fields of its
// columns from A on, in the templates to 2013 and from 2014.
struct SheetSpec
{
    int sheet;
    int item;
    QString table;
    bool headed;
    int rowBase;
    int trailingRows;
    bool lineNumberAsText; // column A shows the stored text of nLineID, "0" included
    QStringList columns2011;
    QStringList columns2015;
    QList<std::pair<QString, int>> fits; // field, bytes beyond which its row fits
};

QStringList fields(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

const QList<SheetSpec> &specs()
{
    static const QList<SheetSpec> all{
        {3, 2, QStringLiteral("tbl3"), true, 4, 3, true,
         fields("nLineID sProjectID sProjectName sProjectType dateBegin dateEnd nExpertNumber sExpertName sExpertCountry"),
         fields("nLineID sProjectID sProjectName sProjectType dateBegin dateEnd ddateNum nExpertNumber sExpertName "
                "sExpertCountry"),
         {{QStringLiteral("sProjectName"), 24}, {QStringLiteral("sExpertName"), 26}, {QStringLiteral("sExpertCountry"), 16}}},
        {4, 2, QStringLiteral("tbl3"), true, 4, 2, true,
         fields("nLineID sProjectID dExpertPay dIntViaticum dExpertPocketMoney dRBTraffic dCityTraffic dOtherOutlay dTotal"),
         fields("nLineID sProjectID dExpertPay dIntViaticum dExpertPocketMoney dRBTraffic dCityTraffic dOtherOutlay dTotal"),
         {}},
        {5, 3, QStringLiteral("tbl4"), false, 4, 3, false,
         fields("nLineID sProjectID sProjectName dateBegin dateEnd nExpertNumber sExpertName sExpertCountry"),
         fields("nLineID sProjectID sProjectName dateBegin dateEnd ddateNum nExpertNumber sExpertName sExpertCountry"),
         {{QStringLiteral("sProjectName"), 24}, {QStringLiteral("sExpertName"), 26}, {QStringLiteral("sExpertCountry"), 22}}},
        {6, 3, QStringLiteral("tbl4"), false, 4, 2, false,
         fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum dExpertAlimony dCityTraffic dOtherOutlay dTotal"),
         fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum dExpertAlimony dExpertPocketMoney dCityTraffic "
                "dOtherOutlay dTotal"),
         {}},
        {7, 4, QStringLiteral("tbl5"), false, 4, 3, false,
         fields("nLineID sProjectID sProjectName dateBegin dateEnd nExpertNumber sExpertName sExpertCountry"),
         fields("nLineID sProjectID sProjectName dateBegin dateEnd ddateNum nExpertNumber sExpertName sExpertCountry"),
         {{QStringLiteral("sProjectName"), 28}, {QStringLiteral("sExpertName"), 18}, {QStringLiteral("sExpertCountry"), 22}}},
        {8, 4, QStringLiteral("tbl5"), false, 4, 2, false,
         fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum dExpertAlimony dCityTraffic dOtherOutlay dTotal"),
         fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum dExpertAlimony dExpertPocketMoney dCityTraffic "
                "dOtherOutlay dTotal"),
         {}},
        {9, 5, QStringLiteral("tbl6"), true, 4, 3, false,
         fields("nLineID sProjectID sProjectName dateActualizeBegin dateActualizeEnd sProjectContent dPlanMoney "
                "dPracticeMoney"),
         fields("nLineID sProjectID sProjectName dateActualizeBegin dateActualizeEnd sProjectContent dPlanMoney "
                "dPracticeMoney"),
         {{QStringLiteral("sProjectName"), 22}, {QStringLiteral("sProjectContent"), 24}}},
        {10, 6, QStringLiteral("tbl10"), false, 4, 3, false,
         fields("nLineID sProjectID sProjectName sProjectType dateBegin dateEnd nExpertNumber sExpertName sExpertCountry"),
         fields("nLineID sProjectID sProjectName sProjectType dateBegin dateEnd ddateNum nExpertNumber sExpertName "
                "sExpertCountry"),
         {{QStringLiteral("sProjectName"), 28}, {QStringLiteral("sExpertName"), 18}, {QStringLiteral("sExpertCountry"), 22}}},
        {11, 6, QStringLiteral("tbl10"), false, 4, 2, false,
         fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum dExpertAlimony dCityTraffic dOtherOutlay dTotal"),
         fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum dExpertAlimony dCityTraffic dOtherOutlay dTotal"),
         {}},
        {12, 7, QStringLiteral("tbl7"), true, 4, 3, false,
         fields("nLineID sProjectID sProjectName sUnitName dYearBeginMoney dYearEndMoney"),
         fields("nLineID sProjectID sProjectName sUnitName dYearBeginMoney dYearEndMoney"),
         {{QStringLiteral("sProjectName"), 34}, {QStringLiteral("sUnitName"), 36}}},
        {13, 8, QStringLiteral("tbl8"), true, 5, 3, false,
         fields("nLineID sName1 sReason1 dYearBeginMoney1 dYearEndMoney1 nLineID sName2 sReason2 dYearBeginMoney2 "
                "dYearEndMoney2"),
         fields("nLineID sName1 sReason1 dYearBeginMoney1 dYearEndMoney1 nLineID sName2 sReason2 dYearBeginMoney2 "
                "dYearEndMoney2"),
         {{QStringLiteral("sName1"), 14}, {QStringLiteral("sReason1"), 17}, {QStringLiteral("sName2"), 14},
          {QStringLiteral("sReason2"), 14}}},
    };
    return all;
}

const SheetSpec &desc(int sheet)
{
    for (const SheetSpec &s : specs())
        if (s.sheet == sheet)
            return s;
    qFatal("no list sheet %d", sheet);
}

bool isMoney(const QString &field)
{
    return field.size() > 1 && field[0] == QLatin1Char('d') && field[1].isUpper() && field != QLatin1String("ddateNum");
}

bool isCount(const QString &field)
{
    return field == QLatin1String("ddateNum") || field == QLatin1String("nExpertNumber");
}

// A value of its own for each field of a line, and what its cell then holds.
QVariant storedValue(const QString &field, int line, int index)
{
    if (isMoney(field))
        return 1000.25 * line + index;
    if (isCount(field))
        return 10 * line + index;
    if (field.startsWith(QLatin1String("date")))
        return QStringLiteral("2015-%1-%2").arg(line % 12 + 1, 2, 10, QLatin1Char('0')).arg(index + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1-%2").arg(field).arg(line);
}

QVariant shownValue(const QString &field, const QVariant &stored)
{
    if (isMoney(field) || isCount(field))
        return stored.toDouble();
    return stored.toString();
}

QString bytesOfText(int bytes)
{
    // Chinese characters of two GBK bytes each, and one letter for an odd count.
    return QString(bytes / 2, QChar(0x4E2D)) + (bytes % 2 ? QStringLiteral("a") : QString());
}

struct Filled
{
    std::unique_ptr<OutputFixture> fixture;
    const FakeSheetModel &sheets() const { return fixture->journal->sheets; }
};

// Stores lines (nLineID and the given values, the rest left NULL) and fills the sheet's table.
Filled fill(const SheetSpec &s, const QString &year, const QList<std::pair<int, QVariantMap>> &lines)
{
    Filled filled{std::make_unique<OutputFixture>(year)};
    for (const auto &[line, values] : lines) {
        QStringList columns{QStringLiteral("nLineID")};
        QVariantList params{line};
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << it.key();
            params << it.value();
        }
        Query::exec(filled.fixture->database,
                    QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(s.table, columns.join(QLatin1Char(',')),
                             QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                    params);
    }
    OutputFixture &f = *filled.fixture;
    TemplateFiller(*Spreadsheet::start(), f.database, f.values).fill(*ReportSheets::item(f.traits(), s.item));
    return filled;
}

// Every field of the year's columns with a value of its own.
QVariantMap fullLine(const SheetSpec &s, int line)
{
    QVariantMap values;
    for (qsizetype i = 0; i < s.columns2015.size(); ++i)
        if (s.columns2015[i] != QLatin1String("nLineID"))
            values[s.columns2015[i]] = storedValue(s.columns2015[i], line, int(i));
    return values;
}

QVariant lineNumberShown(const SheetSpec &s, int line)
{
    if (s.lineNumberAsText)
        return QString::number(line);
    return line == 0 ? QVariant() : QVariant(double(line));
}

} // namespace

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
    for (qsizetype i = 0; i < rows.size(); ++i) {
        steps.write(rows[i], 1, int(i));
        steps.insertRows(rows[i] + insertOffset, 1);
    }
    for (int i = 0; i < trailingRows; ++i)
        steps.deleteRows(rows.last() + 1, 1);

    const ListRowPlan plan(rows, insertOffset, trailingRows);
    for (const ListRowPlan::Block &block : plan.deletes())
        planned.deleteRows(block.row, block.count);
    for (const ListRowPlan::Block &block : plan.inserts())
        planned.insertRows(block.row, block.count);
    for (qsizetype i = 0; i < rows.size(); ++i)
        planned.write(plan.finalRow(int(i)), 1, int(i));

    for (int row = 1; row <= rows.last() + int(rows.size()) + trailingRows + 5; ++row) {
        QCOMPARE(planned.templateRow(1, row), steps.templateRow(1, row));
        QCOMPARE(planned.cell(1, row, 1), steps.cell(1, row, 1));
    }
}

void TestListSheets::rowSteps_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<int>>("lines");
    for (const SheetSpec &s : specs()) {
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
    const SheetSpec &s = desc(sheet);
    QList<std::pair<int, QVariantMap>> stored;
    for (int line : lines)
        stored.append({line, fullLine(s, line)});
    const Filled filled = fill(s, QStringLiteral("2015"), stored);
    const FakeSheetModel &model = filled.sheets();
    const int totalRow = 2 + s.rowBase;

    if (lines.isEmpty()) {
        QCOMPARE(model.isChanged(sheet), s.headed);
        if (s.headed)
            QCOMPARE(model.cell(sheet, 3, 1), QVariant(QStringLiteral("单位：测试单位")));
        for (int row = 1; row <= totalRow + 6; ++row)
            QCOMPARE(model.templateRow(sheet, row), row);
        QCOMPARE(model.cell(sheet, totalRow, 1), QVariant());
        return;
    }

    QCOMPARE(model.cell(sheet, 3, 1), QVariant(QStringLiteral("单位：测试单位")));
    for (int row = 1; row < totalRow; ++row)
        QCOMPARE(model.templateRow(sheet, row), row);
    for (int line = 2; line <= lines.last(); ++line) {
        const int row = line + s.rowBase;
        if (lines.contains(line)) {
            QCOMPARE(model.cell(sheet, row, 1), lineNumberShown(s, line));
            QCOMPARE(model.cell(sheet, row, 2), shownValue(s.columns2015[1], storedValue(s.columns2015[1], line, 1)));
        } else {
            for (int column = 1; column <= s.columns2015.size(); ++column)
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
    for (const SheetSpec &s : specs())
        for (const char *year : {"2012", "2013", "2014", "2015"})
            QTest::newRow(QByteArray::number(s.sheet) + " in " + year) << s.sheet << QString::fromLatin1(year);
}

void TestListSheets::columns()
{
    QFETCH(int, sheet);
    QFETCH(QString, year);
    const SheetSpec &s = desc(sheet);
    const Filled filled = fill(s, year, {{2, fullLine(s, 2)}, {3, fullLine(s, 3)}});
    const QStringList &columns = year.toInt() >= 2014 ? s.columns2015 : s.columns2011;
    for (int line : {2, 3}) {
        const int row = line + s.rowBase;
        for (int column = 1; column <= columns.size(); ++column) {
            const QString &field = columns[column - 1];
            const QVariant expected = field == QLatin1String("nLineID")
                                          ? lineNumberShown(s, line)
                                          : shownValue(field, storedValue(field, line, int(s.columns2015.indexOf(field))));
            QVERIFY2(filled.sheets().cell(sheet, row, column) == expected,
                     qPrintable(QStringLiteral("%1 in column %2").arg(field).arg(column)));
        }
        QCOMPARE(filled.sheets().cell(sheet, row, int(columns.size()) + 1), QVariant());
    }
}

void TestListSheets::fits_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fitted");
    for (const SheetSpec &s : specs())
        for (const auto &[field, limit] : s.fits) {
            const QByteArray name = QByteArray::number(s.sheet) + " " + field.toLatin1() + " at ";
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
    const SheetSpec &s = desc(sheet);
    const QString text = bytesOfText(bytes);
    QCOMPARE(Gbk::byteLength(text), bytes);
    for (const QString &year : {QStringLiteral("2012"), QStringLiteral("2015")}) {
        const Filled filled = fill(s, year, {{2, {}}, {3, {{field, text}}}});
        const int row = 3 + s.rowBase;
        const QStringList &columns = year == QLatin1String("2015") ? s.columns2015 : s.columns2011;
        QCOMPARE(filled.sheets().cell(sheet, row, int(columns.indexOf(field)) + 1), QVariant(text));
        QCOMPARE(filled.sheets().isFitted(sheet, row), fitted);
        QVERIFY(!filled.sheets().isFitted(sheet, row - 1));
    }
}

void TestListSheets::tbl8FitsItsRowOnceAfterItsTexts()
{
    const QString over = bytesOfText(18);
    const Filled filled = fill(desc(13), QStringLiteral("2015"),
                               {{2, {{QStringLiteral("sName1"), over}, {QStringLiteral("sReason1"), over},
                                     {QStringLiteral("sName2"), over}, {QStringLiteral("sReason2"), over}}}});
    QStringList order;
    for (const QString &call : filled.fixture->callsOf({QStringLiteral("text"), QStringLiteral("fitRows")}))
        if (call.startsWith(QLatin1String("text 7 ")) || call.startsWith(QLatin1String("fitRows")))
            order << call.section(QLatin1Char(' '), 0, 2);
    QCOMPARE(order, (QStringList{QStringLiteral("text 7 2"), QStringLiteral("text 7 3"), QStringLiteral("text 7 7"),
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
    const SheetSpec &s = desc(sheet);
    const Filled filled = fill(s, QStringLiteral("2015"), {{0, fullLine(s, 0)}});
    QCOMPARE(filled.sheets().cell(sheet, s.rowBase, 1), lineNumberShown(s, 0));
    QCOMPARE(filled.sheets().cell(sheet, s.rowBase, 2), QVariant(QStringLiteral("sProjectID-0")));
}

void TestListSheets::printingOutputsTheFirstSheetBeforeFillingTheSecond()
{
    OutputFixture f;
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID) values (2, '合计')"));
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID) values (3, 'P1')"));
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
    QCOMPARE(f.calls().mid(1), (QStringList{QStringLiteral("print 10"), QStringLiteral("print 11"),
                                            QStringLiteral("markSaved"), QStringLiteral("close"), QStringLiteral("quit")}));
    QVERIFY(!f.journal->sheets.isChanged(10));
    QVERIFY(!f.journal->sheets.isChanged(11));
}

QTEST_GUILESS_MAIN(TestListSheets)
#include "tst_list_sheets.moc"

// Exports and prints of the report templates through the real office: every exported workbook is reopened,
// rendered sheet by sheet and read back.
#include "OutputFixture.h"

#include "core/common/Clock.h"
#include "core/common/QzError.h"
#include "core/output/ExportRun.h"
#include "core/output/PrintRun.h"
#include "support/LaterColumns.h"
#include "support/PrintQueue.h"
#include "support/SharedOffice.h"
#include "support/WorkbookRender.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A unit name of forty Chinese characters, as units have them: on paper it is shown whole, never cut.
const QString kLongUnitName = QStringLiteral("青禾市高新技术产业开发区管理委员会外国专家引智服务中心国际人才交流合作与科技成果");

// The rendered sheets go to QZ_KEEP_RENDER/<name> when that is set, to be looked at.
QString renderFolder(const QTemporaryDir &out, const QString &name)
{
    // An unset variable and one set to nothing both read as an empty string, and either way the
    // pictures land in the test's temporary folder, which is removed with the test object.
    const QString keep = qEnvironmentVariable("QZ_KEEP_RENDER");
    return QDir(keep.isEmpty() ? out.path() : keep).filePath(name);
}

} // namespace

// An export test seeds a year through OutputFixture, lets ExportRun write a workbook into m_out,
// has reopenAndRender open it again, and compares what the cells hold, how they are shown, the
// page count and the PDF text. The print tests send one item through PrintRun and look at the
// print queue or at the error instead. One office serves the whole run: initTestCase makes it and
// cleanupTestCase lets it go.
class TestOutputOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportedWorkbookRendersAndReadsBack_data();
    void exportedWorkbookRendersAndReadsBack();
    void yearWithoutTheEntryWindowsColumnsExports();
    void legacyExportRendersAndReadsBack_data();
    void legacyExportRendersAndReadsBack();
    void printGivesTheTickedSheetOnly_data();
    void printGivesTheTickedSheetOnly();
    void aRefusedPrintNamesTheSheetAndTheQueue();

private:
    // Held for its lifetime alone: no test reaches the office through this pointer.
    std::unique_ptr<SharedOffice> m_office;
    // Takes the exported workbooks of all the cases, so each case needs a file name of its own,
    // such as "2012输出.xls" or "老版本数据.xls".
    QTemporaryDir m_out;
};

void TestOutputOffice::initTestCase()
{
    // A failure in initTestCase keeps Qt Test from running the test slots, so none of them starts
    // without a place to export to.
    QVERIFY(m_out.isValid());
    m_office = std::make_unique<SharedOffice>();
}

void TestOutputOffice::cleanupTestCase()
{
    // legacyExportRendersAndReadsBack installs a fixed clock and does not take it back itself, so
    // it is cleared here for the whole run.
    Clock::setSource({});
    m_office.reset();
}

// One year for each template the export chooses among: the runs test expects NModel2011 for 2012,
// NModel2013 for 2013 and NModel2015 for 2016. From 2013 on there is one sheet more.
void TestOutputOffice::exportedWorkbookRendersAndReadsBack_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("sheets");
    QTest::newRow("2012") << "2012" << 15;
    QTest::newRow("2013") << "2013" << 16;
    QTest::newRow("2016") << "2016" << 16;
}

void TestOutputOffice::exportedWorkbookRendersAndReadsBack()
{
    QFETCH(QString, year);
    QFETCH(int, sheets);
    OutputFixture f(year, OutputFixture::Sheets::Installed);
    // The cover's title begins with the unit, so its cell text starts with "=". Entered as a
    // formula it would show a result; the comparison with the whole string proves it went in as
    // text.
    const QString unit = QStringLiteral("=1+1") + kLongUnitName;
    // The order counts: year, unit, the three names of the cover's foot, and the money unit. The
    // third name is left empty on purpose, to see its cell stay empty.
    f.values = {year, unit, QStringLiteral("张三"), QStringLiteral("李四"), QString(), QStringLiteral("元")};
    // Four kinds of amount: one with a thousands separator, one that would round to 0.00, a whole
    // number and a negative one. They are looked up on the first sheet below.
    f.sql(QStringLiteral("update tbl1 set E0=1234.5, E1=0.00004, E15=15, A9=-2.5"));
    // 表十一's remark as long as its computation makes it when eight categories exceed their plans.
    QString remark;
    // Builds eight entries, from "1,234,567.89" up to "8,234,567.89", each led by "; ". The insert
    // drops the first two characters, so the remark does not begin with a separator.
    for (int i = 1; i <= 8; ++i)
        remark += QStringLiteral("; 高端外国专家项目超计划数（经技类）：%1,234,567.89").arg(i);
    if (year.toInt() >= 2013) {
        // Emptied first, so that the inserted line is the table's only one. The year 2012 is left
        // out because it has no such table to print.
        f.sql(QStringLiteral("delete from tbl11"));
        f.sql(QStringLiteral("insert into tbl11 (nLineID, E41, M1) values (1, 1234.5, '%1')").arg(remark.mid(2)));
    }
    const QString target = m_out.filePath(year + QStringLiteral("输出.xls"));
    ExportRun::run(f.database, f.traits(), f.values, target);

    const QList<RenderedSheet> rendered = reopenAndRender(target, sheets, renderFolder(m_out, year));
    QCOMPARE(rendered.size(), sheets);
    // Each sheet, with no more lines than its template holds, prints on one page.
    for (const RenderedSheet &sheet : rendered) {
        // A long unit name or remark that made its rows grow past the paper would show up here as
        // a second page.
        QVERIFY2(sheet.pages == 1, qPrintable(QStringLiteral("sheet %1 has %2 pages").arg(sheet.sheet).arg(sheet.pages)));
        QVERIFY(!sheet.firstPage.isNull());
    }

    // Cells are addressed by row and then column, counted from 1, so (3, 1) is A3.
    const RenderedSheet &tbl1 = rendered.first();
    QVERIFY(tbl1.cell(3, 1).isText());
    QCOMPARE(tbl1.cell(3, 1).text, QStringLiteral("单位：") + unit);
    // Number and text are both checked: 1234.5 must be stored as a number and shown as "1,234.50",
    // which a text cell of the same look would not pass.
    const struct { int row, column; double value; const char *shown; } amounts[] = {
        {7, 3, 1234.5, "1,234.50"}, {12, 8, 15, "15.00"}, {13, 8, -2.5, "-2.50"}};
    for (const auto &a : amounts) {
        const SheetCell &cell = tbl1.cell(a.row, a.column);
        QVERIFY(cell.isNumber());
        QCOMPARE(cell.number, a.value);
        QCOMPARE(cell.text, QString::fromUtf8(a.shown));
    }
    // E1 was set to 0.00004: an amount that rounds to nothing leaves its cell empty instead of
    // showing 0.00.
    QVERIFY(tbl1.cell(8, 3).isEmpty());
    // The cell's text says what the sheet holds, the PDF what reaches the paper: an amount too
    // wide for its column would be drawn as marks in place of the digits.
    QVERIFY(tbl1.pdfText.contains(QLatin1String("1,234.50")));
    QVERIFY(tbl1.pdfText.contains(QStringLiteral("资产负债简表")));

    // The cover is the last sheet, whatever the number of tables before it. Its date is the last
    // day of the report year, not the day of the export.
    const RenderedSheet &cover = rendered.last();
    QCOMPARE(cover.cell(4, 2).text, QStringLiteral("%1 %2年度").arg(unit, year));
    QCOMPARE(cover.cell(20, 6).text, QStringLiteral("%1年12月31日").arg(year));
    QCOMPARE(cover.cell(23, 5).text, QStringLiteral("张三"));
    QCOMPARE(cover.cell(23, 10).text, QStringLiteral("李四"));
    QVERIFY(cover.cell(23, 14).isEmpty());
}

// A year whose 2011-onward entry window never opened lacks the columns that window adds (a year import takes such
// a file): the export adds them, as the window does, and writes every table; the cells of those columns are empty.
void TestOutputOffice::yearWithoutTheEntryWindowsColumnsExports()
{
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    // The columns go before the lines are inserted, so the insert has to make do with those an
    // unopened year has.
    dropLaterColumns(ProgramFolder::yearDatabase(f.yearText), ColumnOrigin::Reading2011);
    // A total line and one project line. The project is expected in row 7, under the total.
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID, sProjectName, dOtherOutlay, dTotal) "
                         "values (2, '合计', '', 5, 5), (3, 'P-4', '软件项目', 5, 5)"));
    const QString target = m_out.filePath(QStringLiteral("无新列.xls"));
    ExportRun::run(f.database, f.traits(), f.values, target);

    const QList<RenderedSheet> rendered = reopenAndRender(target, 16, renderFolder(m_out, QStringLiteral("无新列")));
    QCOMPARE(rendered.size(), 16);
    // The list counts from 0: at(4) and at(5) are the fifth and sixth sheets, over which tbl4 is
    // spread. The project's number stands in the same row on both.
    QCOMPARE(rendered.at(4).cell(7, 2).text, QStringLiteral("P-4"));
    const RenderedSheet &costs = rendered.at(5);
    QCOMPARE(costs.cell(7, 2).text, QStringLiteral("P-4"));
    QCOMPARE(costs.cell(7, 9).text, QStringLiteral("5.00")); // 其他费用
    QVERIFY(costs.cell(7, 8).isEmpty());                     // 城市间交通费
}

// Both rows are the year 2010 and differ in the data version, which decides the template and its
// number of sheets. tbl9Sheet counts from 1 and is the sheet before the cover in both: 12 of 13
// and 10 of 11.
void TestOutputOffice::legacyExportRendersAndReadsBack_data()
{
    QTest::addColumn<QString>("dataVersion");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("tbl9Sheet");
    QTest::newRow("NModel") << "新版本数据" << 13 << 12;
    QTest::newRow("Model") << "老版本数据" << 11 << 10;
}

void TestOutputOffice::legacyExportRendersAndReadsBack()
{
    QFETCH(QString, dataVersion);
    QFETCH(int, sheets);
    QFETCH(int, tbl9Sheet);
    const bool oldVersion = dataVersion == QStringLiteral("老版本数据");
    // Here the cover shows the day of the export, so the clock is fixed; 2010, 3 and 5 are looked
    // for in three separate cells below.
    Clock::setSource([] { return QDateTime(QDate(2010, 3, 5), QTime(9, 0)); });
    OutputFixture f(QStringLiteral("2010"), OutputFixture::Sheets::Installed);
    f.values = {QStringLiteral("2010"), kLongUnitName, QStringLiteral("张三"), QString(), QString(), QStringLiteral("元")};
    f.sql(QStringLiteral("update tbl2 set E0=1234.5"));
    // The total line carries 1900-01-01 as its date. Old-version data shows it as it is, the new
    // version leaves the cell empty.
    f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, sProjectName, dateBegin, dExpertPay) "
                         "values (2, '合计', '', '1900-01-01', 300)"));
    f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, sProjectName, dateBegin, dExpertPay) "
                         "values (3, 'P1', '=1+1', '2010-04-01', 300)"));
    f.sql(QStringLiteral("delete from tbl9"));
    f.sql(QStringLiteral("insert into tbl9 (nLineID, E0, E17) values (1, 12, '说明')"));
    const QString target = m_out.filePath(dataVersion + QStringLiteral(".xls"));
    // The traits come from the row's data version, since the year alone could not tell the two
    // cases apart.
    ExportRun::run(f.database, YearBreakpoints::traits(dataVersion, 2010), f.values, target);

    const QList<RenderedSheet> rendered = reopenAndRender(target, sheets, renderFolder(m_out, dataVersion));
    QCOMPARE(rendered.size(), sheets);
    for (const RenderedSheet &sheet : rendered)
        QVERIFY2(sheet.pages == 1, qPrintable(QStringLiteral("sheet %1 has %2 pages").arg(sheet.sheet).arg(sheet.pages)));

    const RenderedSheet &tbl2 = rendered.at(1);
    QCOMPARE(tbl2.cell(3, 1).text, QStringLiteral("单位：") + kLongUnitName);
    QVERIFY(tbl2.cell(5, 3).isNumber());
    QCOMPARE(tbl2.cell(5, 3).text, QStringLiteral("1,234.50"));

    const RenderedSheet &tbl3 = rendered.at(2);
    // The project's name looks like a formula and has to arrive as text in either layout.
    const SheetCell &name = tbl3.cell(7, 3);
    QVERIFY(name.isText());
    QCOMPARE(name.text, QStringLiteral("=1+1"));
    // The two layouts put the start date in different columns, 7 in the old one and 5 in the new
    // one, so the expectations part here. The first column shows the line's nLineID in both.
    if (oldVersion) {
        QCOMPARE(tbl3.cell(6, 1).text, QStringLiteral("2"));
        QCOMPARE(tbl3.cell(6, 2).text, QStringLiteral("合计"));
        QCOMPARE(tbl3.cell(7, 1).text, QStringLiteral("3"));
        QCOMPARE(tbl3.cell(6, 7).text, QStringLiteral("1900-01-01"));
    } else {
        QCOMPARE(tbl3.cell(7, 1).text, QStringLiteral("3"));
        QCOMPARE(tbl3.cell(7, 2).text, QStringLiteral("P1"));
        QVERIFY(tbl3.cell(6, 5).isEmpty());
        QCOMPARE(tbl3.cell(7, 5).text, QStringLiteral("2010-04-01"));
    }
    // The expert pay of tbl3 stands on the next sheet, in the same row 7 as the project on the
    // sheet before.
    QCOMPARE(rendered.at(3).cell(7, 3).text, QStringLiteral("300.00"));

    const RenderedSheet &tbl9 = rendered.at(tbl9Sheet - 1);
    // In this heading 单位 is the money unit, the last of the values, and not the organisation as on
    // tbl2. The 12 below is shown without decimals, unlike the amounts.
    QCOMPARE(tbl9.cell(3, 1).text, QStringLiteral("单位：元"));
    QCOMPARE(tbl9.cell(5, 5).text, QStringLiteral("12"));
    QCOMPARE(tbl9.cell(5, 6).text, QStringLiteral("说明"));

    const RenderedSheet &cover = rendered.last();
    QCOMPARE(cover.cell(4, 3).text, kLongUnitName + QStringLiteral(" 2010年度"));
    QCOMPARE(cover.cell(20, 6).text, QStringLiteral("2010"));
    QCOMPARE(cover.cell(20, 8).text, QStringLiteral("3"));
    QCOMPARE(cover.cell(20, 10).text, QStringLiteral("5"));
    QCOMPARE(cover.cell(23, 5).text, QStringLiteral("张三"));
    // Found in one piece in the PDF, the title was drawn whole and not cut at the cell's edge.
    QVERIFY(cover.pdfText.contains(kLongUnitName + QStringLiteral(" 2010年度")));
}

// The item counts from 0, and the job is the title under which the queue's PDF is looked up.
void TestOutputOffice::printGivesTheTickedSheetOnly_data()
{
    QTest::addColumn<QString>("dataVersion");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("job");
    QTest::newRow("2015, 表一") << "新版本数据" << "2015" << 0 << "表一 决算报表";
    QTest::newRow("old-version data, 表二") << "老版本数据" << "2010" << 1 << "表二 决算报表";
}

void TestOutputOffice::printGivesTheTickedSheetOnly()
{
    // Needs a default queue that writes PDF files; without one there would be no output to count
    // pages in.
    if (!PrintQueue::pdfQueueIsDefault())
        QSKIP("no default PDF print queue");
    QFETCH(QString, dataVersion);
    QFETCH(QString, year);
    QFETCH(int, item);
    QFETCH(QString, job);
    OutputFixture f(year, OutputFixture::Sheets::Installed);
    // System time and not Clock, which may still stand at the legacy test's 2010. The two seconds
    // taken off keep a PDF stamped with a coarser time from counting as older than the run.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    PrintRun::run(f.database, YearBreakpoints::traits(dataVersion, year.toInt()), f.values, {item}, PrintRun::Mode::Print, {});

    const int pages = PrintQueue::jobPages(started, job);
    // Checked apart from the count, so that a job that did not arrive reads differently from one
    // with too many pages. One page means that just the ticked sheet went out.
    QVERIFY2(pages > 0, "no PDF of the job appeared");
    QCOMPARE(pages, 1);
}

// A queue that refuses the job is told with the sheet as its tab names it, the queue by its name.
void TestOutputOffice::aRefusedPrintNamesTheSheetAndTheQueue()
{
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    const QByteArray printer = qgetenv("PRINTER");
    const QByteArray lpdest = qgetenv("LPDEST");
    // CUPS looks at LPDEST before PRINTER, so a value left there would win over the queue set on
    // the next line.
    qunsetenv("LPDEST");
    qputenv("PRINTER", "QzNoSuchQueue");
    QString told;
    // The error is kept and compared after the environment is put back, because a failing QCOMPARE
    // leaves the function at once. If nothing is thrown, told stays empty and the comparison
    // fails.
    try {
        // Item 2 covers two sheets; the message names the first of them, where the run stopped.
        PrintRun::run(f.database, YearBreakpoints::traits(QStringLiteral("新版本数据"), 2015), f.values, {2},
                      PrintRun::Mode::Print, {});
    } catch (const QzError &e) {
        told = e.text();
    }
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so either state is restored as it was.
    printer.isNull() ? qunsetenv("PRINTER") : qputenv("PRINTER", printer);
    if (!lpdest.isNull())
        qputenv("LPDEST", lpdest);
    QCOMPARE(told, QStringLiteral("无法打印工作表“表三1”：打印机“QzNoSuchQueue”不存在。"));
}

QTEST_MAIN(TestOutputOffice)
#include "tst_output_office.moc"

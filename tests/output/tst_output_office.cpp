// Exports and prints of the report templates through the real office: every exported workbook is reopened,
// rendered sheet by sheet and read back.
#include "OutputFixture.h"

#include "core/output/ExportRun.h"
#include "core/output/PrintRun.h"
#include "platform/uno/OfficeProcess.h"
#include "support/PrintQueue.h"
#include "support/WorkbookRender.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

class TestOutputOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportedWorkbookRendersAndReadsBack_data();
    void exportedWorkbookRendersAndReadsBack();
    void printOfTbl1GivesSheet1Only();

private:
    std::shared_ptr<OfficeProcess> m_office;
    QTemporaryDir m_out;
};

void TestOutputOffice::initTestCase()
{
    QVERIFY(m_out.isValid());
    m_office = OfficeProcess::start();
    const std::shared_ptr<OfficeProcess> office = m_office;
    Spreadsheet::setStarter([office] { return std::make_unique<UnoSpreadsheet>(office); });
}

void TestOutputOffice::cleanupTestCase()
{
    Spreadsheet::setStarter({});
    m_office.reset();
}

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
    f.values = {year, QStringLiteral("=1+1"), QStringLiteral("张三"), QStringLiteral("李四"), QString()};
    f.sql(QStringLiteral("update tbl1 set E0=1234.5, E1=0.00004, E15=15, A9=-2.5"));
    const QString target = m_out.filePath(year + QStringLiteral("输出.xls"));
    ExportRun::run(f.database, f.traits(), f.values, target);

    const QList<RenderedSheet> rendered = reopenAndRender(target, sheets, m_out.filePath(year));
    QCOMPARE(rendered.size(), sheets);
    for (const RenderedSheet &sheet : rendered) {
        QVERIFY2(sheet.pages > 0, qPrintable(QStringLiteral("sheet %1 has no page").arg(sheet.sheet)));
        QVERIFY(!sheet.firstPage.isNull());
    }

    const RenderedSheet &tbl1 = rendered.first();
    QVERIFY(tbl1.cell(3, 1).isText());
    QCOMPARE(tbl1.cell(3, 1).text, QStringLiteral("单位：=1+1"));
    const struct { int row, column; double value; const char *shown; } amounts[] = {
        {7, 3, 1234.5, "1,234.50"}, {12, 8, 15, "15.00"}, {13, 8, -2.5, "-2.50"}};
    for (const auto &a : amounts) {
        const SheetCell &cell = tbl1.cell(a.row, a.column);
        QVERIFY(cell.isNumber());
        QCOMPARE(cell.number, a.value);
        QCOMPARE(cell.text, QString::fromUtf8(a.shown));
    }
    QVERIFY(tbl1.cell(8, 3).isEmpty());
    QVERIFY(tbl1.pdfText.contains(QLatin1String("1,234.50")));
    QVERIFY(tbl1.pdfText.contains(QStringLiteral("资产负债简表")));

    const RenderedSheet &cover = rendered.last();
    QCOMPARE(cover.cell(4, 2).text, QStringLiteral("=1+1 %1年度").arg(year));
    QCOMPARE(cover.cell(20, 6).text, QStringLiteral("%1年12月31日").arg(year));
    QCOMPARE(cover.cell(23, 5).text, QStringLiteral("张三"));
    QCOMPARE(cover.cell(23, 10).text, QStringLiteral("李四"));
    QVERIFY(cover.cell(23, 14).isEmpty());
}

void TestOutputOffice::printOfTbl1GivesSheet1Only()
{
    if (!PrintQueue::pdfQueueIsDefault())
        QSKIP("no default PDF print queue");
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    PrintRun::run(f.database, f.traits(), f.values, {0}, PrintRun::Mode::Print, {});

    // The queue's PDF loses the text of the job, and its file is named after the untitled workbook: the job
    // is the one such file written since the run started, and its pages tell the sheets printed.
    QString printed;
    int pages = 0;
    QElapsedTimer waited;
    waited.start();
    while (pages == 0 && waited.elapsed() < 60000) {
        QTest::qWait(300);
        for (const QString &file : PrintQueue::pdfsSince(started)) {
            QPdfDocument pdf;
            if (QFileInfo(file).fileName().startsWith(QLatin1String("Untitled"))
                && pdf.load(file) == QPdfDocument::Error::None) {
                printed = file;
                pages = pdf.pageCount();
            }
        }
    }
    QVERIFY2(!printed.isEmpty(), "no PDF of the job appeared");
    QFile::remove(printed);
    QCOMPARE(pages, 1);
}

QTEST_MAIN(TestOutputOffice)
#include "tst_output_office.moc"

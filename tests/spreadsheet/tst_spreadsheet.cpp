// The spreadsheet layer against the real office: one office serves every case of this executable.
#include "OfficeProcesses.h"
#include "support/PrintQueue.h"

#include "core/platform/Spreadsheet.h"
#include "core/platform/SpreadsheetError.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/PdfPreviewWindow.h"
#include "platform/uno/UnoSheetDesigner.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "platform/uno/UnoStrings.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/XMergeable.hpp>

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>

using namespace css;

namespace {

QString sampleTemplate()
{
    return QStringLiteral(QZ_BUILT_PROGRAM_DIR "/data/Sample.xlt");
}

// SHA-256 of a file's bytes, to show that a file was not changed. An unreadable file gives an
// empty array, which is no file's digest.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The cast to a reference throws std::bad_cast if the starter made some other kind of spreadsheet.
UnoSpreadsheet &unoOf(Spreadsheet &sheet)
{
    return dynamic_cast<UnoSpreadsheet &>(sheet);
}

// Height in hundredths of a millimetre of a row of the active sheet.
sal_Int32 rowHeight(Spreadsheet &sheet, int row)
{
    // Writes made just before must have reached the office, or the height read would not take them
    // in.
    unoOf(sheet).flush();
    const uno::Reference<table::XColumnRowRange> range(unoOf(sheet).activeSheet(), uno::UNO_QUERY_THROW);
    sal_Int32 height = 0;
    // Rows count from 1 here and from 0 in the office's interface.
    uno::Reference<beans::XPropertySet>(range->getRows()->getByIndex(row - 1), uno::UNO_QUERY_THROW)
        ->getPropertyValue(OUString("Height")) >>= height;
    return height;
}

// The range is named as in "B11:D11" and looked up on the active sheet. Unlike rowHeight this does
// not flush; its callers ask after saveAs.
bool isMerged(Spreadsheet &sheet, const QString &range)
{
    const uno::Reference<util::XMergeable> cells(unoOf(sheet).activeSheet()->getCellRangeByName(toOUString(range)),
                                                 uno::UNO_QUERY_THROW);
    return cells->getIsMerged();
}

// The text of all pages, joined without a separator. If the file cannot be loaded the result is
// empty and *pages keeps its value, so callers set it to 0 first.
QString pdfText(const QString &path, int *pages)
{
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None)
        return {};
    *pages = pdf.pageCount();
    QString text;
    for (int p = 0; p < pdf.pageCount(); ++p)
        text += pdf.getAllText(p).text();
    return text;
}

} // namespace

// Each case makes its own spreadsheet and quits it, while the office behind them runs on until
// cleanupTestCase. A case that replaces the preview shower puts the program's own window back
// before it ends, because its shower refers to local variables.
class TestSpreadsheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void templateOpensAsUntitledCopyAndSavesAsXls();
    void writesKeepTheirKind();
    void insertedRowMovesFormulaAndMergedRow();
    void deletedRowMovesFormulaAndMergedRow();
    void fittedRowGrowsForLongWrappedText();
    void badCallsFailWithoutEndingTheOffice();
    void printsOneSheetToTheDefaultPrinter();
    void aRefusedPrintSaysWhy_data();
    void aRefusedPrintSaysWhy();
    void previewShowsTheSheetsPagesOneWindowAfterTheOther();
    void theNextSheetIsConvertedWhileTheUserReads();
    void aSheetThatCannotBeShownIsToldWhenItsTurnComes();
    void readsFormulaResultsAndDates();
    void readsANamedSheetOrFails();
    void readsShownTextsOfASheetAwayFromA1();

private:
    // The sample workbook open in a new spreadsheet; the caller quits it.
    std::unique_ptr<Spreadsheet> openSample();
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // One of two shares in the office: the starter set in initTestCase holds the other, and the
    // office ends when both are gone.
    std::shared_ptr<OfficeProcess> m_office;
    QTemporaryDir m_dir;
    QString m_template;
};

void TestSpreadsheet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(sampleTemplate()), "the build writes data/Sample.xlt");
    // The blank, the Chinese characters and the # try the conversion to a file URL, where a bare #
    // would begin a fragment and cut the name short.
    m_template = path(QStringLiteral("样例 #1.xlt"));
    QVERIFY(QFile::copy(sampleTemplate(), m_template));
    m_office = OfficeProcess::start();
    // The starter captures a copy of the pointer, not this, and so keeps the office alive by
    // itself.
    const std::shared_ptr<OfficeProcess> office = m_office;
    Spreadsheet::setStarter([office] { return std::make_unique<UnoSpreadsheet>(office); });
}

void TestSpreadsheet::cleanupTestCase()
{
    // The starter's share must go first. If it stayed, the reset below would not release the last
    // one and the office would still be running at the checks.
    Spreadsheet::setStarter({});
    UnoSpreadsheet::setPreviewShower({});
    // Without an office, as when initTestCase failed before the start, there is nothing to check.
    if (!m_office)
        return;
    // Both are read while the office object still exists; after the reset nothing could name the
    // group or the profile.
    const pid_t group = m_office->processGroup();
    const QString profile = m_office->profileFolder();
    m_office.reset();
    QVERIFY(!OfficeProcesses::groupExists(group));
    QVERIFY(!QFileInfo::exists(profile));
}

std::unique_ptr<Spreadsheet> TestSpreadsheet::openSample()
{
    std::unique_ptr<Spreadsheet> sheet = Spreadsheet::start();
    sheet->openTemplate(m_template);
    return sheet;
}

void TestSpreadsheet::templateOpensAsUntitledCopyAndSavesAsXls()
{
    const QByteArray before = digest(m_template);
    std::unique_ptr<Spreadsheet> sheet = openSample();
    // An untitled workbook has no location, so a plain save could not write over the template.
    const uno::Reference<frame::XStorable> storable(unoOf(*sheet).document(), uno::UNO_QUERY_THROW);
    QVERIFY2(!storable->hasLocation(), "a template opens as an untitled workbook");
    lang::Locale asian;
    uno::Reference<beans::XPropertySet>(unoOf(*sheet).document(), uno::UNO_QUERY_THROW)
        ->getPropertyValue(OUString("CharLocaleAsian")) >>= asian;
    QCOMPARE(toQString(asian.Language) + QLatin1Char('-') + toQString(asian.Country), QStringLiteral("zh-CN"));

    sheet->activateSheet(1);
    sheet->writeText(3, 1, QStringLiteral("单位：测试单位"));
    // C6 is the only one of the lines to get a number, so the total in C9 must read back as 6.
    sheet->writeNumber(6, 3, 6, QStringLiteral("#,##0.00"));
    const QString saved = path(QStringLiteral("决算报表_表1.xls"));
    sheet->saveAs(saved);
    sheet->markSaved();
    sheet->close();
    // Writing, saving under another name and closing must all leave the template's bytes as they
    // were.
    QCOMPARE(digest(m_template), before);

    // The saved file is read after the workbook was closed, so reading needs no open workbook.
    const SheetArea area = sheet->readWorksheet(saved);
    sheet->quit();
    // The area starts at row 1, so index 2 below is row 3 and index 8 is row 9.
    QCOMPARE(area.firstRow(), 1);
    QCOMPARE(area.at(0, 0).text, QStringLiteral("样例表"));
    QCOMPARE(area.at(2, 0).text, QStringLiteral("单位：测试单位"));
    QCOMPARE(area.at(8, 2).number, 6.0); // the template's own formula, computed
}

void TestSpreadsheet::writesKeepTheirKind()
{
    std::unique_ptr<Spreadsheet> sheet = openSample();
    sheet->activateSheet(1);
    // Text that looks like a formula or a number must stay text: neither 2 nor 123 may come back.
    sheet->writeText(6, 2, QStringLiteral("=1+1"));
    sheet->writeText(7, 2, QStringLiteral("00123"));
    sheet->writeText(8, 2, QStringLiteral("专家工薪"));
    sheet->writeNumber(6, 3, 1234.5, QStringLiteral("#,##0.00"));
    // Shown as 0.00 but kept as 0.004, which the total in C9 proves: 1234.5 + 0.004 + 1234 =
    // 2468.504.
    sheet->writeNumber(7, 3, 0.004, QStringLiteral("#,##0.00"));
    sheet->writeNumber(8, 3, 1234.0, QStringLiteral("#,##0"));
    sheet->writeNumber(6, 4, 0); // the template leaves D6 in the general format
    // Writing an empty text and clearing a cell must come to the same: both cells read back as
    // empty, not as text of no length.
    sheet->writeText(5, 1, QString());
    sheet->clearCell(5, 2);
    sheet->writeText(12, 1, QStringLiteral("新写入"));
    sheet->writeNumber(12, 2, 7, QStringLiteral("#,##0"));
    sheet->writeText(12, 1, QStringLiteral("再写入")); // a later write wins
    const QString saved = path(QStringLiteral("kinds.xls"));
    sheet->saveAs(saved);
    const SheetArea area = sheet->readWorksheet(saved);
    sheet->quit();

    // Rows and columns are those of the sheet, counted from 1. A null text leaves the shown text
    // unchecked, as for the total.
    struct Expected {
        int row, column;
        SheetCell::Kind kind;
        double number;
        const char *text;
    };
    using K = SheetCell::Kind;
    const Expected cases[] = {
        {6, 2, K::Text, 0, "=1+1"},       {7, 2, K::Text, 0, "00123"},       {8, 2, K::Text, 0, "专家工薪"},
        {6, 3, K::Number, 1234.5, "1,234.50"}, {7, 3, K::Number, 0.004, "0.00"}, {8, 3, K::Number, 1234, "1,234"},
        {6, 4, K::Number, 0, "0"},        {5, 1, K::Empty, 0, ""},           {5, 2, K::Empty, 0, ""},
        {12, 1, K::Text, 0, "再写入"},     {12, 2, K::Number, 7, "7"},        {9, 3, K::Number, 1234.5 + 0.004 + 1234, nullptr},
    };
    for (const Expected &e : cases) {
        // Turns sheet positions into indexes of the area, which begins at its first used cell:
        // with first row 1, row 6 is index 5.
        const SheetCell &cell = area.at(e.row - area.firstRow(), e.column - area.firstColumn());
        const QByteArray where = QStringLiteral("row %1 column %2").arg(e.row).arg(e.column).toUtf8();
        QVERIFY2(cell.kind == e.kind, where);
        // qFuzzyCompare measures relative to the values and is of no use next to 0, as expected in
        // D6; adding 1 to both sides avoids that.
        if (e.kind == K::Number)
            QVERIFY2(qFuzzyCompare(cell.number + 1, e.number + 1), where);
        if (e.text)
            QVERIFY2(cell.text == QString::fromUtf8(e.text), where + ": " + cell.text.toUtf8());
    }
}

void TestSpreadsheet::insertedRowMovesFormulaAndMergedRow()
{
    std::unique_ptr<Spreadsheet> sheet = openSample();
    sheet->activateSheet(1);
    sheet->insertRows(7, 1); // between the lines: the total moves to row 10, the merged note to row 11
    sheet->writeNumber(6, 3, 1, QStringLiteral("#,##0.00"));
    // Row 7 is the inserted one. The total proves that the formula's range grew with it: 1 + 5 + 2
    // + 3 = 11, where a range without the new row would give 6.
    sheet->writeNumber(7, 3, 5, QStringLiteral("#,##0.00"));
    sheet->writeNumber(8, 3, 2, QStringLiteral("#,##0.00"));
    sheet->writeNumber(9, 3, 3, QStringLiteral("#,##0.00"));
    const QString saved = path(QStringLiteral("inserted.xls"));
    sheet->saveAs(saved);
    // Both rows are asked, since the merge must have moved and not merely been copied: the note's
    // new row has it, and its old row, now the total's, does not.
    QVERIFY(isMerged(*sheet, QStringLiteral("B11:D11")));
    QVERIFY(!isMerged(*sheet, QStringLiteral("B10:D10")));
    const SheetArea area = sheet->readWorksheet(saved);
    sheet->quit();
    QCOMPARE(area.at(9, 1).text, QStringLiteral("合计"));
    QCOMPARE(area.at(9, 2).number, 11.0);
    QCOMPARE(area.at(10, 1).text, QStringLiteral("（本行为合并单元格）"));
}

void TestSpreadsheet::deletedRowMovesFormulaAndMergedRow()
{
    std::unique_ptr<Spreadsheet> sheet = openSample();
    sheet->activateSheet(1);
    // The three numbers differ in their digits, so the total tells which row went: 100 + 3 = 103.
    sheet->writeNumber(6, 3, 100);
    sheet->writeNumber(7, 3, 20);
    sheet->writeNumber(8, 3, 3);
    // The writes must take effect before the deletion. The other way round row 7 would read 20,
    // and the 3 would land on the total, by then in row 8.
    sheet->deleteRows(7, 1);
    const QString saved = path(QStringLiteral("deleted.xls"));
    sheet->saveAs(saved);
    QVERIFY(isMerged(*sheet, QStringLiteral("B9:D9")));
    const SheetArea area = sheet->readWorksheet(saved);
    sheet->quit();
    QCOMPARE(area.at(6, 2).number, 3.0);
    QCOMPARE(area.at(7, 1).text, QStringLiteral("合计"));
    QCOMPARE(area.at(7, 2).number, 103.0);
    QCOMPARE(area.at(8, 1).text, QStringLiteral("（本行为合并单元格）"));
}

void TestSpreadsheet::fittedRowGrowsForLongWrappedText()
{
    std::unique_ptr<Spreadsheet> sheet = openSample();
    sheet->activateSheet(1);
    // Eight characters twelve times make 96, too many for one line of the cell.
    const QString longText = QString(QStringLiteral("国际合作项目经费")).repeated(12);
    const sal_Int32 fixed = rowHeight(*sheet, 7);
    // The row is marked for fitting before its text is written, so the height must follow a later
    // write.
    sheet->fitRows(6, 1);
    sheet->writeText(6, 2, longText);
    sheet->writeText(7, 2, longText); // not fitted: keeps the template's height
    const sal_Int32 fitted = rowHeight(*sheet, 6);
    QCOMPARE(rowHeight(*sheet, 7), fixed);
    // More than twice the template's height, that is, several lines and not just a small
    // adjustment.
    QVERIFY2(fitted > 2 * fixed, QByteArray::number(fitted) + " against " + QByteArray::number(fixed));
    sheet->quit();
}

// Provokes one error after another on the same spreadsheet, then shows that it still writes, saves
// and reads, and that the shared office has survived.
void TestSpreadsheet::badCallsFailWithoutEndingTheOffice()
{
    std::unique_ptr<Spreadsheet> sheet = Spreadsheet::start();
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError, sheet->openTemplate(path(QStringLiteral("missing.xlt"))));
    // The error must come from the write itself and not from some later call.
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError, sheet->writeText(1, 1, QStringLiteral("x"))); // no workbook
    sheet->openTemplate(m_template);
    try {
        sheet->activateSheet(3);
        // QFAIL returns from the test, so reaching the checks below means that the exception came.
        QFAIL("sheet 3 of a two-sheet workbook was activated");
    } catch (const SpreadsheetError &e) {
        QVERIFY2(e.text().contains(QLatin1String("3")), e.what());
    }
    // The failed save and the failed read must leave the workbook open, as the work on sheet 2
    // below needs it.
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError, sheet->saveAs(path(QStringLiteral("no/such/folder/x.xls"))));
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError, sheet->readWorksheet(path(QStringLiteral("missing.xls"))));
    sheet->activateSheet(2);
    sheet->writeText(2, 1, QStringLiteral("仍可使用"));
    const QString saved = path(QStringLiteral("after-errors.xls"));
    sheet->saveAs(saved);
    QCOMPARE(sheet->readWorksheet(saved, QStringLiteral("第二页")).at(1, 0).text, QStringLiteral("仍可使用"));
    sheet->quit();
    // Quitting a spreadsheet that shares its office must not end the office, or the cases after
    // this one would have none.
    QVERIFY(m_office->isRunning());
}

void TestSpreadsheet::printsOneSheetToTheDefaultPrinter()
{
    if (!PrintQueue::pdfQueueIsDefault())
        QSKIP("no default PDF print queue (scripts/start-print-queue sets one up)");
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    // The queue names its file after the job: unique job names tell these jobs' files from those of other runs.
    const QString mark = QStringLiteral("qzprint") + QUuid::createUuid().toString(QUuid::Id128).left(12);

    std::unique_ptr<Spreadsheet> sheet = openSample();
    // Sheet 2 runs over three pages, sheet 1 fits on one: the page count shows which sheets were printed.
    sheet->activateSheet(2);
    sheet->writeText(150, 1, QStringLiteral("第二页末行"));
    QMap<int, int> exportedPages;
    // Runs inside previewSheet in place of the window and notes the page count of the PDF it is
    // given.
    UnoSpreadsheet::setPreviewShower([&](const QString &pdf, const QString &, const QString &) {
        QPdfDocument document;
        // size() + 1 is worked out before operator[] adds the entry, so the previews are numbered
        // 1 and 2 in the order of the calls.
        document.load(pdf);
        exportedPages[exportedPages.size() + 1] = document.pageCount();
    });
    sheet->previewSheet(1, mark);
    sheet->previewSheet(2, mark);
    UnoSpreadsheet::setPreviewShower({});
    QCOMPARE(exportedPages.value(1), 1);
    QVERIFY(exportedPages.value(2) > 1);

    sheet->printSheet(2, mark + QStringLiteral("p"));

    // 打印 in the preview window prints the previewed sheet, under the job name the preview was given; the
    // window opens with the page as wide as the view.
    QPdfView::ZoomMode zoom = QPdfView::ZoomMode::Custom;
    // previewSheet does not return until its window closes, so the timer is set first and fires in
    // the window's own event loop. The click prints while the window is open, and reject() then
    // lets previewSheet return.
    QTimer::singleShot(50, [&] {
        auto *window = qobject_cast<PdfPreviewWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        zoom = window->findChild<QPdfView *>(QStringLiteral("pdfView"))->zoomMode();
        window->findChild<QPushButton *>(QStringLiteral("printButton"))->click();
        window->reject();
    });
    sheet->previewSheet(1, mark + QStringLiteral("v"));
    sheet->quit(); // the jobs were handed over before print returned
    // Still Custom if the timer's steps never reached the window, so this also shows that they
    // ran.
    QCOMPARE(zoom, QPdfView::ZoomMode::FitToWidth);

    // As many pages as the preview of sheet 2 had: sheet 1 printed along with it would add one.
    QCOMPARE(PrintQueue::jobPages(started, mark + QStringLiteral("p")), exportedPages.value(2));
    QCOMPARE(PrintQueue::jobPages(started, mark + QStringLiteral("v")), 1);
}

// lp's usual refusals in the user's words, naming the sheet by its tab and the queue: a default queue that is not
// there, and no default at all (a print service that cannot be reached has none).
void TestSpreadsheet::aRefusedPrintSaysWhy_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("reason");
    // The reason is only the end of the message; the test puts the part that names the sheet in
    // front.
    QTest::newRow("queue missing") << QByteArray("PRINTER") << QByteArray("QzNoSuchQueue")
                                   << "打印机“QzNoSuchQueue”不存在。";
    QTest::newRow("queue missing, LPDEST") << QByteArray("LPDEST") << QByteArray("Qz 无此队列")
                                           << "打印机“Qz 无此队列”不存在。";
    QTest::newRow("no default printer") << QByteArray("CUPS_SERVER") << QByteArray("127.0.0.1:1") << "没有默认打印机。";
}

void TestSpreadsheet::aRefusedPrintSaysWhy()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(QString, reason);
    std::unique_ptr<Spreadsheet> sheet = openSample();
    // lp takes its queue from these before the print service's default.
    const QList<const char *> chosen{"PRINTER", "LPDEST", "CUPS_SERVER"};
    // An optional tells a variable that was not set from one set to nothing, so each can be put
    // back just as it was.
    QList<std::optional<QByteArray>> before;
    for (const char *name : chosen) {
        before << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        // All three are cleared, or a printer chosen in the user's environment could decide the
        // case instead of the variable under test.
        qunsetenv(name);
    }
    qputenv(variable, value);
    QString text;
    try {
        // If nothing is thrown the text stays empty and the comparison at the end fails.
        sheet->printSheet(1, QStringLiteral("不会打印"));
    } catch (const SpreadsheetError &e) {
        text = e.text();
    }
    // Restored before any check: a failing QCOMPARE returns at once and would leave the changed
    // environment to the cases after this one.
    for (qsizetype i = 0; i < chosen.size(); ++i)
        before[i] ? qputenv(chosen[i], *before[i]) : qunsetenv(chosen[i]);
    sheet->quit();
    QCOMPARE(text, QStringLiteral("无法打印工作表“第一页”：") + reason);
}

void TestSpreadsheet::previewShowsTheSheetsPagesOneWindowAfterTheOther()
{
    std::unique_ptr<Spreadsheet> sheet = openSample();
    sheet->activateSheet(1);
    // Each sheet gets a word of its own, so the PDF's text tells which sheet it came from. Neither
    // is saved, so the preview must show the workbook as it stands.
    sheet->writeText(2, 1, QStringLiteral("PREVIEWONE"));
    sheet->activateSheet(2);
    sheet->writeText(2, 1, QStringLiteral("PREVIEWTWO"));

    QString text;
    int pages = 0;
    UnoSpreadsheet::setPreviewShower([&](const QString &pdf, const QString &, const QString &) { text = pdfText(pdf, &pages); });
    sheet->previewSheet(1, QStringLiteral("样本 第一页"));
    // An empty shower brings back the program's own window, which the second half of the test
    // needs.
    UnoSpreadsheet::setPreviewShower({});
    QVERIFY(text.contains(QLatin1String("PREVIEWONE")));
    QVERIFY(!text.contains(QLatin1String("PREVIEWTWO")));
    QCOMPARE(pages, 1);

    // The program's own window: modal, so each preview opens when the one before is closed.
    QList<int> shownPages;
    // Looks again every 50 ms until the window is up, since the time the conversion takes is not
    // known. It is a std::function so that it can name itself for the next try.
    std::function<void()> closeWhenShown = [&] {
        auto *window = qobject_cast<PdfPreviewWindow *>(QApplication::activeModalWidget());
        if (!window) {
            QTimer::singleShot(50, closeWhenShown);
            return;
        }
        shownPages << window->pageCount();
        window->reject();
    };
    QTimer::singleShot(50, closeWhenShown);
    sheet->previewSheet(2, QStringLiteral("样本 第二页"));
    // The entry is there as soon as previewSheet returns, so the call has waited until the window
    // was closed.
    QCOMPARE(shownPages, QList<int>{1});
    QTimer::singleShot(50, closeWhenShown);
    sheet->previewSheet(1, QStringLiteral("样本 第一页"));
    QCOMPARE(shownPages, (QList<int>{1, 1}));
    sheet->quit();
}

// While the user reads one sheet the office converts the next, so that it is there when the window is closed;
// each window still shows its own sheet, in the order asked.
void TestSpreadsheet::theNextSheetIsConvertedWhileTheUserReads()
{
    std::unique_ptr<Spreadsheet> sheet = openSample();
    sheet->activateSheet(1);
    sheet->writeText(2, 1, QStringLiteral("PREVIEWONE"));
    sheet->activateSheet(2);
    sheet->writeText(2, 1, QStringLiteral("PREVIEWTWO"));

    // The text of a sheet converted for its preview, other than the one shown.
    const auto otherPdfText = [](const QString &shown) {
        // Every preview.pdf under the temporary folder but the shown one is tried. One that cannot
        // be loaded yet, perhaps half written, gives no text and is passed over until the next
        // look.
        QDirIterator found(QDir::tempPath(), {QStringLiteral("preview.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString pdf = found.next();
            int pages = 0;
            if (pdf != shown)
                if (const QString text = pdfText(pdf, &pages); !text.isEmpty())
                    return text;
        }
        return QString();
    };
    QStringList shown, readyWhileShown;
    UnoSpreadsheet::setPreviewShower([&](const QString &pdf, const QString &, const QString &job) {
        int pages = 0;
        // The job name in front ties each text to its request, as sheet 1 is asked for twice.
        shown << job + QLatin1Char(' ') + pdfText(pdf, &pages).simplified();
        // Nothing comes after the third sheet, so waiting for a next one would only use up the
        // time limit.
        if (shown.size() == 3)
            return;
        QElapsedTimer reading;
        reading.start();
        QString next;
        // msleep runs no event loop, so the next sheet must get converted without any help from
        // this thread, which is held here as long as the user would read.
        while ((next = otherPdfText(pdf)).isEmpty() && reading.elapsed() < 30000)
            QThread::msleep(50);
        // Also adds an empty text when the 30 seconds ran out, so the list keeps its length and
        // the check of that entry fails.
        readyWhileShown << next.simplified();
    });
    sheet->previewSheets({{1, QStringLiteral("一")}, {2, QStringLiteral("二")}, {1, QStringLiteral("三")}});
    UnoSpreadsheet::setPreviewShower({});
    sheet->quit();
    QCOMPARE(shown.size(), 3);
    QVERIFY2(shown[0].startsWith(QStringLiteral("一 ")) && shown[0].contains(QLatin1String("PREVIEWONE")), qPrintable(shown[0]));
    QVERIFY2(shown[1].startsWith(QStringLiteral("二 ")) && shown[1].contains(QLatin1String("PREVIEWTWO")), qPrintable(shown[1]));
    QVERIFY2(shown[2].startsWith(QStringLiteral("三 ")) && shown[2].contains(QLatin1String("PREVIEWONE")), qPrintable(shown[2]));
    QCOMPARE(readyWhileShown.size(), 2);
    // While sheet 1 is shown sheet 2 is ready, and while sheet 2 is shown sheet 1 is ready again
    // for the third request.
    QVERIFY2(readyWhileShown[0].contains(QLatin1String("PREVIEWTWO")), qPrintable(readyWhileShown[0]));
    QVERIFY2(readyWhileShown[1].contains(QLatin1String("PREVIEWONE")), qPrintable(readyWhileShown[1]));
}

// A sheet that cannot be converted is told once the user has closed the sheet before it, as its own preview would
// tell it; the office goes on.
void TestSpreadsheet::aSheetThatCannotBeShownIsToldWhenItsTurnComes()
{
    std::unique_ptr<Spreadsheet> sheet = openSample();
    // Shown jobs and the error's text go into one list, so its order proves that the first sheet
    // was shown before the error came.
    QStringList events;
    UnoSpreadsheet::setPreviewShower([&](const QString &, const QString &, const QString &job) { events << job; });
    try {
        sheet->previewSheets({{1, QStringLiteral("一")}, {9, QStringLiteral("九")}});
    } catch (const SpreadsheetError &e) {
        events << e.text();
    }
    // An ordinary preview after the error shows that spreadsheet and office can still be used.
    sheet->previewSheet(2, QStringLiteral("二"));
    UnoSpreadsheet::setPreviewShower({});
    sheet->quit();
    QCOMPARE(events, (QStringList{QStringLiteral("一"), QStringLiteral("模板文件“%1”中没有第 9 个工作表（共 2 个）。").arg(m_template),
                                  QStringLiteral("二")}));
}

void TestSpreadsheet::readsFormulaResultsAndDates()
{
    // A user's workbook: headings, a date, formulas with a number and a text result, a gap.
    const QString workbook = path(QStringLiteral("项目 列表.xls"));
    {
        // Made directly on the shared office, not through the starter, because the designer works
        // on an UnoSpreadsheet. The block ends both before the file is read back.
        UnoSpreadsheet sheet(m_office);
        UnoSheetDesigner designer(sheet);
        sheet.newWorkbook();
        designer.addSheet(QStringLiteral("项目"));
        sheet.writeText(1, 1, QStringLiteral("项目号"));
        sheet.writeText(1, 2, QStringLiteral("专家来华起始时间"));
        sheet.writeText(1, 3, QStringLiteral("专家工薪"));
        sheet.writeText(1, 4, QStringLiteral("说明"));
        sheet.writeText(2, 1, QStringLiteral("P-01"));
        // Dates are day counts from 1899-12-30 shown in a date format: 45000 is 2023-03-15.
        sheet.writeNumber(2, 2, 45000, QStringLiteral("YYYY-MM-DD"));
        designer.writeFormula(QStringLiteral("C2"), QStringLiteral("=1000.25*2"));
        designer.writeFormula(QStringLiteral("D2"), QStringLiteral("=\"甲\"&\"乙\""));
        sheet.writeText(4, 1, QStringLiteral("P-03"));
        // A date cell no day count reaches.
        sheet.writeNumber(3, 2, 1e300, QStringLiteral("YYYY-MM-DD"));
        sheet.saveAs(workbook);
        sheet.quit();
    }
    const QByteArray before = digest(workbook);
    std::unique_ptr<Spreadsheet> sheet = Spreadsheet::start();
    const SheetArea area = sheet->readWorksheet(workbook);
    sheet->quit();
    // Reading a user's workbook must not change it, not even by storing freshly computed results.
    QCOMPARE(digest(workbook), before);
    // Row 3 has no project number but belongs to the area, so P-03 from row 4 stays at index 3.
    QCOMPARE(area.rowCount(), 4);
    QCOMPARE(area.columnCount(), 4);
    QCOMPARE(area.at(0, 1).text, QStringLiteral("专家来华起始时间"));
    const SheetCell &date = area.at(1, 1);
    QVERIFY(date.isNumber() && date.isDate);
    QCOMPARE(date.date, QDate(2023, 3, 15));
    QCOMPARE(date.text, QStringLiteral("2023-03-15"));
    // C2 gives the formula's result, 1000.25 * 2 = 2000.5, and a plain number format must not make
    // it a date.
    QVERIFY(area.at(1, 2).isNumber() && !area.at(1, 2).isDate);
    QCOMPARE(area.at(1, 2).number, 2000.5);
    QCOMPARE(area.at(1, 3).text, QStringLiteral("甲乙"));
    QVERIFY(area.at(2, 0).isEmpty());
    QCOMPARE(area.at(3, 0).text, QStringLiteral("P-03"));
    // Its format makes it a date cell, but QDate cannot hold such a day: the number is kept and
    // the date is invalid.
    const SheetCell &beyond = area.at(2, 1);
    QVERIFY(beyond.isNumber() && beyond.isDate);
    QCOMPARE(beyond.number, 1e300);
    QVERIFY(!beyond.date.isValid());
}

void TestSpreadsheet::readsANamedSheetOrFails()
{
    std::unique_ptr<Spreadsheet> sheet = Spreadsheet::start();
    const SheetArea second = sheet->readWorksheet(m_template, QStringLiteral("第二页"));
    QCOMPARE(second.at(0, 0).text, QStringLiteral("第二页"));
    // Only the first row of this sheet is in use, so the area ends there.
    QCOMPARE(second.rowCount(), 1);
    // A name that no sheet has must fail and not fall back to another sheet.
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError, sheet->readWorksheet(m_template, QStringLiteral("第三页")));
    sheet->quit();
}

// The shown texts of a second sheet whose cells start at C3, behind texts with commas, quotes and line breaks:
// every number gets the text of its own cell.
void TestSpreadsheet::readsShownTextsOfASheetAwayFromA1()
{
    const QString workbook = path(QStringLiteral("第二页.xls"));
    {
        UnoSpreadsheet sheet(m_office);
        UnoSheetDesigner designer(sheet);
        sheet.newWorkbook();
        designer.addSheet(QStringLiteral("首页"));
        // A number on the first sheet as well, so that texts taken from the wrong sheet would
        // show.
        sheet.writeNumber(1, 1, 111, QStringLiteral("#,##0.00"));
        designer.addSheet(QStringLiteral("清单"));
        sheet.writeText(3, 3, QStringLiteral("甲,乙"));
        // Comma, quotes and a line break in one cell, ahead of the numbers in its row: texts split
        // at such characters would shift every number after it.
        sheet.writeText(3, 4, QStringLiteral("说\"明\"，\n第二行"));
        sheet.writeNumber(3, 5, 1234567.891, QStringLiteral("#,##0.00"));
        sheet.writeNumber(3, 6, 45000, QStringLiteral("YYYY-MM-DD"));
        // A text made of nothing but two quotes must not pass for an empty one.
        sheet.writeText(4, 4, QStringLiteral("\"\""));
        sheet.writeNumber(4, 5, 2.5);
        // The second part of the format is for negative numbers and has no minus sign: -3 shows as
        // (3.0).
        sheet.writeNumber(4, 6, -3, QStringLiteral("0.0;(0.0)"));
        // 12.5 percent without decimals rounds up to 13%.
        sheet.writeNumber(5, 3, 0.125, QStringLiteral("0%"));
        sheet.saveAs(workbook);
        sheet.quit();
    }
    std::unique_ptr<Spreadsheet> sheet = Spreadsheet::start();
    // Sheets count from 1, so 2 is 清单.
    const SheetArea area = sheet->readWorksheet(workbook, 2);
    sheet->quit();
    // The area begins at C3, so index (0, 2) below is E3 and (2, 0) is C5.
    QCOMPARE(area.firstRow(), 3);
    QCOMPARE(area.firstColumn(), 3);
    QCOMPARE(area.rowCount(), 3);
    // Columns C to F, though row 5 has a value in C alone.
    QCOMPARE(area.columnCount(), 4);
    QCOMPARE(area.at(0, 1).text, QStringLiteral("说\"明\"，\n第二行"));
    const QStringList shown{area.at(0, 2).text, area.at(0, 3).text, area.at(1, 2).text, area.at(1, 3).text,
                            area.at(2, 0).text};
    QCOMPARE(shown, (QStringList{"1,234,567.89", "2023-03-15", "2.5", "(3.0)", "13%"}));
    // The number keeps its sign, which the shown text gives only as brackets.
    QCOMPARE(area.at(1, 3).number, -3.0);
}

QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"

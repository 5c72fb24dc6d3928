#include "core/common/QzError.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/grid/ReportGridModel.h"
#include "frame/YearFixture.h"
#include "support/PrintQueue.h"
#include "ui/common/AppSetup.h"
#include "ui/common/LinePrinter.h"
#include "ui/common/ReportGrid.h"
#include "ui/entry/TfrmInReport.h"

#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QtTest>

namespace {

constexpr int ExpertCostsTab = 2;
constexpr int BalanceSheetTab = 0;
const int LegalityTab = ReportCatalog::legalityTab(ReportLayout::Layout2011);

// The 2015 entry window; the clock saves at every sixth tick.
struct LegalityWindow
{
    LegalityWindow() : fixture(QStringLiteral("2015"))
    {
        gnInterval = 1;
        fixture.sql("update tbl1 set E0 = 5 where nLineID = 1");
        window = std::make_unique<TfrmInReport>();
        window->resize(1200, 700);
        window->show();
    }

    QTabWidget *pages() const { return window->findChild<QTabWidget *>("pgReport"); }
    void click(const char *button) const { window->findChild<QPushButton *>(button)->click(); }
    void pickTab(int index) const
    {
        QTabBar *bar = pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    bool tabShown() const { return pages()->isTabVisible(LegalityTab); }
    QString memo() const { return window->findChild<QPlainTextEdit *>("Memo")->toPlainText(); }
    ReportGridModel &cells(int tab) const { return window->grid(tab)->cells(); }
    void sixTicks() const
    {
        for (int i = 0; i < 6; ++i)
            window->Timer1Timer();
    }
    // 增行 on 表三: one empty line, eight findings.
    void addEmptyExpertLine() const
    {
        pickTab(ExpertCostsTab);
        click("AdvbnAddRow");
    }
    QVariant storedE0() const { return Query::scalar(fixture.year(), "select E0 from tbl1 where nLineID = 1"); }
    int storedExpertLines() const
    {
        return Query::scalar(fixture.year(), "select count(*) from tbl3 where nLineID >= 3").toInt();
    }

    YearFixture fixture;
    std::unique_ptr<TfrmInReport> window;
};

const QString kEmptyLineMemo = QStringLiteral(
    "【表3】3 行 0 列不能为空\n\n【表3】3 行 1 列不能为空\n\n【表3】3 行 3 列不能为空\n\n【表3】3 行 3 列不能为空\n\n"
    "【表3】3 行 专家来华天数数不能小于0\n\n【表3】3 行 专家人数不能小于0\n\n【表3】3 行 6 列不能为空\n\n"
    "【表3】3 行 7 列不能为空\n");

// The text of each page of a PDF file.
QStringList pdfPages(const QString &file)
{
    QPdfDocument document;
    if (document.load(file) != QPdfDocument::Error::None)
        return {};
    QStringList pages;
    for (int p = 0; p < document.pageCount(); ++p)
        pages << document.getAllText(p).text().normalized(QString::NormalizationForm_KC); // 行 may come back as ⾏
    return pages;
}

} // namespace

class TestLegalityTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // 保存 stores every table whatever the check finds, then shows the findings on 合法提示, an empty line after
    // each; a check that finds nothing hides the tab again.
    void saveShowsTheFindings()
    {
        LegalityWindow w;
        w.addEmptyExpertLine();
        w.cells(BalanceSheetTab).setCellText(2, 3, "12");
        w.click("AdvbnSave");
        QCOMPARE(w.storedE0(), QVariant(12.0));
        QCOMPARE(w.storedExpertLines(), 1);
        QVERIFY(w.tabShown());
        QCOMPARE(w.pages()->currentIndex(), LegalityTab);
        QCOMPARE(w.memo(), kEmptyLineMemo);
        QCOMPARE(w.fixture.shown(), QStringList());

        w.pickTab(ExpertCostsTab);
        w.window->grid(ExpertCostsTab)->selectCell(5, 3);
        w.click("AdvbnDelRow");
        w.pages()->setCurrentIndex(LegalityTab);
        w.click("AdvbnSave");
        QVERIFY(!w.tabShown());
        QCOMPARE(w.memo(), QString());
        QCOMPARE(w.storedExpertLines(), 0);
    }

    // With findings the clock stores nothing and shows 合法提示 among the tabs at every interval, leaving the front
    // tab and the keyboard focus where the user works.
    void theAutosaveWaitsForTheFindings()
    {
        LegalityWindow w;
        w.addEmptyExpertLine();
        w.pickTab(BalanceSheetTab);
        w.window->grid(BalanceSheetTab)->setFocus();
        QWidget *focus = QApplication::focusWidget();
        w.cells(BalanceSheetTab).setCellText(2, 3, "12");
        w.sixTicks();
        QCOMPARE(w.storedE0(), QVariant(5.0));
        QVERIFY(w.tabShown());
        QCOMPARE(w.pages()->currentIndex(), BalanceSheetTab);
        QCOMPARE(QApplication::focusWidget(), focus);
        w.sixTicks();
        QCOMPARE(w.pages()->currentIndex(), BalanceSheetTab);
        QCOMPARE(w.storedE0(), QVariant(5.0));

        w.pages()->setCurrentIndex(LegalityTab);
        w.click("bbnHide");
        QCOMPARE(w.pages()->currentIndex(), BalanceSheetTab);
        QVERIFY(!w.tabShown());
        w.pickTab(ExpertCostsTab);
        w.window->grid(ExpertCostsTab)->selectCell(5, 3);
        w.click("AdvbnDelRow");
        w.sixTicks();
        QCOMPARE(w.storedE0(), QVariant(12.0));
        QCOMPARE(w.pages()->currentIndex(), ExpertCostsTab);
        QCOMPARE(w.fixture.shown(), QStringList());
    }

    // A date that is no date ends the check with one message: the memo keeps the lines found before it, the tab
    // keeps its visibility, and the clock stores nothing.
    void anUnreadableDateStopsTheCheck()
    {
        LegalityWindow w;
        w.addEmptyExpertLine();
        w.click("AdvbnSave");
        QVERIFY(w.tabShown());
        w.cells(ExpertCostsTab).setCellText(5, 3, "2015-13-01");
        w.cells(BalanceSheetTab).setCellText(2, 3, "12");
        w.fixture.sql("update tbl1 set E0 = 5 where nLineID = 1");
        w.sixTicks();
        const QString error = QStringLiteral("【表3】3 行 3 列的“2015-13-01”不是日期，合法性检查不能继续。");
        QCOMPARE(w.fixture.shown(), QStringList{error});
        QCOMPARE(w.storedE0(), QVariant(5.0));
        QVERIFY(w.tabShown());
        QCOMPARE(w.memo(), QStringLiteral("【表3】3 行 0 列不能为空\n\n【表3】3 行 1 列不能为空\n\n"
                                          "【表3】3 行 3 列不能为空\n"));

        w.click("bbnHide");
        UiSeams::instance().clearShown();
        w.click("AdvbnSave");
        // The date fails the save of 表三, which stores nothing and shows the date's cell; no check follows it.
        QCOMPARE(w.fixture.shown(), QStringList{"保存表3数据失败！\n表三 行次3 专家来华起止时间（栏次3）：“2015-13-01”不是日期"});
        QVERIFY(!w.tabShown());
        QCOMPARE(w.pages()->currentIndex(), ExpertCostsTab);
        QCOMPARE(w.storedE0(), QVariant(5.0));
    }

    // A memo longer than a page: every line on paper in order, the empty ones taking their place, each page from
    // its top and no line cut at a page's end.
    void aLongMemoPrintsWhole()
    {
        QTemporaryDir dir;
        QStringList lines;
        QStringList textLines;
        for (int i = 1; i <= 120; ++i) {
            textLines << QStringLiteral("【表3】%1 行 1 列不能为空").arg(i);
            lines << textLines.last() << QString();
        }
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(12);
        const auto print = [&](const QStringList &memo, const QString &name) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(name));
            LinePrinter::print(printer, memo, font);
            return pdfPages(dir.filePath(name));
        };
        const QStringList pages = print(lines, "memo.pdf");
        QVERIFY(pages.size() > 1);
        QStringList printed;
        for (const QString &page : pages)
            for (const QString &l : page.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts))
                printed << l.trimmed();
        QCOMPARE(printed, textLines);
        // Without the empty lines the same findings take about half the pages.
        const QStringList dense = print(textLines, "dense.pdf");
        QVERIFY(dense.size() < pages.size());
        QVERIFY(pages.size() <= 2 * dense.size());

        QPdfDocument document;
        QCOMPARE(document.load(dir.filePath("memo.pdf")), QPdfDocument::Error::None);
        for (int p = 0; p < document.pageCount(); ++p) {
            const QRectF text = document.getAllText(p).boundingRectangle();
            const QSizeF page = document.pagePointSize(p);
            QVERIFY2(text.top() < 12 && text.bottom() <= page.height(), qPrintable(QString::number(p)));
        }
    }

    // A job the printer refuses ends 打印 with an error; 打印 on 合法提示 goes to the default printer.
    void printingReportsARefusal()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/no-such-folder/memo.pdf"));
        QVERIFY_THROWS_EXCEPTION(QzError, LinePrinter::print(printer, {"【表3】3 行 1 列不能为空", ""}, QFont()));

        if (!PrintQueue::pdfQueueIsDefault())
            QSKIP("no default PDF print queue");
        LegalityWindow w;
        w.addEmptyExpertLine();
        w.click("AdvbnSave");
        const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
        w.click("bbnPrintErr");
        QCOMPARE(w.fixture.shown(), QStringList());
        QCOMPARE(PrintQueue::jobPages(started, QStringLiteral("合法提示")), 1);
    }
};

QTEST_MAIN(TestLegalityTab)
#include "tst_legality_tab.moc"

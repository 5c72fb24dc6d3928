#include "core/audit/AuditListWorkbook.h"
#include "core/audit/AuditRules2010.h"
#include "core/common/AppTexts.h"
#include "core/data/DataSet.h"
#include "core/data/ProgramFolder.h"
#include "core/grid/ReportGridModel.h"
#include "frame/YearFixture.h"
#include "support/FakeSpreadsheet.h"
#include "support/PrintQueue.h"
#include "support/QueryRows.h"
#include "support/TestFiles.h"
#include "ui/audit/TfrmAuditing.h"
#include "ui/audit/TFormPreview.h"
#include "ui/audit/TfrmAuditingO.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/WindowFactory.h"
#include "ui/entry/TfrmInReport.h"
#include "ui/frame/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kPassed = QStringLiteral("审核通过无出错记录");
const QString kRule101 = QStringLiteral("【表1】资产部类总计年初数 = 负债部类总计年初数");
const QString kRule1101 = QStringLiteral("【表11】澜岳司普通专家经费支出数大于计划数");
const QByteArray kBlock = " \r\n----------------------------------------\r\n";

// Stored results of an earlier audit that today's data would not give: three failed rules, one without a text.
const char *kStoredResults = R"(
update tblAuditing set bError = 1 where nLineID in (101, 205, 1101);
update tblAuditing set sRelation = '' where nLineID = 205;
update tblAuditing set sPosition = ' 3 4' where nLineID = 1101;
)";

QStringList listRows(const ReportGridModel &list)
{
    QStringList rows;
    for (int r = 0; r < list.rowCount(); ++r)
        rows << QStringList{list.cellText(0, r), list.cellText(1, r), list.cellText(2, r)}.join(QLatin1Char('|'));
    return rows;
}

const QStringList kCaptionRow{"序号|审核关系|出错位置"};
const QStringList kEmptyList = kCaptionRow + QStringList{"||"};

// Runs the command; while the modal window it opens is up, reads that window's list and closes it. Empty when no
// audit window opened. The progress window lets events through, so the window is looked for until it is there.
QStringList openedList(const std::function<void()> &command, QStringList *boxesBefore = nullptr)
{
    QStringList rows;
    bool opened = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *window = qobject_cast<TfrmAuditing *>(QApplication::activeModalWidget())) {
            poll.stop();
            opened = true;
            rows = listRows(window->resultList()->cells());
            if (boxesBefore)
                *boxesBefore = UiSeams::instance().shownTexts();
            window->findChild<QPushButton *>("AdvbnExit")->click();
        }
    });
    poll.start();
    command();
    poll.stop();
    return opened ? rows : QStringList{"no window"};
}

bool progressWindowLeft()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("ProgressWindow"))
            return true;
    return false;
}

// The audit window of a year (through 2010 its own), shown as a window of its own.
struct AuditWindowFixture
{
    explicit AuditWindowFixture(const QString &year = QStringLiteral("2015"), const QString &stored = {}) : f(year)
    {
        if (!stored.isEmpty())
            TestInstallation::runSql(f.yearDatabase(), stored);
        if (year.toInt() <= 2010)
            window = std::make_unique<TfrmAuditingO>();
        else
            window = std::make_unique<TfrmAuditing>();
        window->show();
    }
    QLabel *panel2() const { return window->findChild<QLabel *>("StatusPanel2"); }
    QStringList compared() const { return queryRows(f.year(), "select * from tblCompare order by rowid"); }
    // Last year's database of the installation, with statements run on it.
    void addLastYear(const QString &sql = {}) const
    {
        const QString last = QString::number(f.yearText.toInt() - 1);
        f.installation.addYear(last);
        if (!sql.isEmpty())
            TestInstallation::runSql(ProgramFolder::yearDatabase(last), sql);
    }
    // 与上年数据比较: the boxes it shows, each with the second panel's text while the box was up, marked when the
    // panel was too narrow to show it whole.
    QStringList compare() const
    {
        QStringList boxes;
        UiSeams::instance().clearShown();
        UiSeams::instance().setWhileBoxShown([&](const UiSeams::ShownBox &box) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QLabel *panel = panel2();
            const bool cut = panel->fontMetrics().horizontalAdvance(panel->text()) > panel->contentsRect().width();
            boxes << box.text + " / " + panel->text() + (cut ? " (cut)" : "");
        });
        button("AdvbnChkPre")->click();
        UiSeams::instance().setWhileBoxShown({});
        return boxes;
    }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }
    QStringList list() const { return listRows(window->resultList()->cells()); }
    QStringList stored() const { return queryRows(f.year(), "select * from tblAuditing order by rowid"); }
    QByteArray output(const QString &path) const
    {
        UiSeams::instance().queueFileName(path);
        button("AdvbnOutput")->click();
        return readFile(path);
    }

    YearFixture f;
    std::unique_ptr<AuditWindow> window;
};

// Prints the banded list of the through-2010 window into a PDF file, as its 打印 does on paper, and loads it.
void printToPdf(TFormPreview &preview, const QString &path, QPdfDocument &pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    TFormPreview::FormCreate(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    preview.paintReport(&printer);
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
}

// Page 1 of the PDF as an image on white paper at that resolution, kept as a PNG for a look when QZ_KEEP_PREVIEW
// names a file.
QImage firstPage(QPdfDocument &pdf, double dpi)
{
    const QImage rendered = pdf.render(0, (pdf.pagePointSize(0) * dpi / 72).toSize());
    QImage page(rendered.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, rendered);
    if (const QByteArray keep = qgetenv("QZ_KEEP_PREVIEW"); !keep.isEmpty())
        page.save(QString::fromLocal8Bit(keep));
    return page;
}

// Where a length of the banded report (pixels of 96 dpi from the 10 mm margin) falls on a page at that resolution.
double onPage(double reportPixels, double dpi)
{
    return (10 / 25.4 + reportPixels / 96) * dpi;
}

} // namespace

class TestAuditWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("className");
        QTest::newRow("2011 onward") << "2015" << "TfrmAuditing";
        QTest::newRow("through 2010") << "2010" << "TfrmAuditingO";
    }
    void layout()
    {
        QFETCH(QString, year);
        QFETCH(QString, className);
        AuditWindowFixture a(year);
        AuditWindow &w = *a.window;
        QCOMPARE(w.objectName(), className);
        QCOMPARE(w.windowTitle(), QStringLiteral("审核报表"));
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        const QList<std::tuple<const char *, QString, int, int, bool>> buttons{
            {"AdvbnPrint", "打印", 6, 100, true},        {"AdvbnOutput", "输出", 110, 100, true},
            {"AdvbnChick", "检查/审核", 214, 114, true},  {"AdvbnChkPre", "与上年数据比较", 332, 177, true},
            {"AdvbnHelp", "帮助", 513, 100, true},        {"AdvbnExit", "退出", 617, 100, true}};
        for (const auto &[name, caption, left, width, enabled] : buttons) {
            QPushButton *b = a.button(name);
            QVERIFY2(b, name);
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->geometry(), QRect(left, 4, width, 41));
            QCOMPARE(b->isEnabled(), enabled);
            QVERIFY2(!b->icon().isNull(), name);
        }
        const ReportGridModel &list = w.resultList()->cells();
        QCOMPARE(list.fixedRows(), 0);
        QCOMPARE(list.columnWidth(0), 40);
        QCOMPARE(list.columnWidth(1), 460);
        QCOMPARE(list.columnWidth(2), 200);
        QCOMPARE(list.defaultRowHeight(), 25);
        QVERIFY(!list.cellEditor(1, 1).editable);
        QVERIFY(!(list.flags(list.index(1, 1)) & Qt::ItemIsEditable));
        QCOMPARE(list.cellStyle(1, 0).align, CellStyle::Align::Center);
        QCOMPARE(list.cellStyle(1, 1).align, CellStyle::Align::Left);
        QCOMPARE(w.findChild<QLabel *>("StatusPanel1")->width(), 200);
        QCOMPARE(w.findChild<QLabel *>("StatusPanel2")->width(), 50);
    }

    // A rule text longer than 审核关系 wraps in a row tall enough for it, the others keep their height, and
    // 出错位置 reaches the list's right edge while keeping the width it prints with.
    void longRuleTextsWrap()
    {
        const QString rule = QString(QStringLiteral("【表6】专家来华天数乘以每天标准应大于等于专家生活费合计")).repeated(2);
        AuditWindowFixture a("2015", "update tblAuditing set bError = 1 where nLineID in (101, 601);\n"
                                     "update tblAuditing set sRelation = '" + rule + "' where nLineID = 601;");
        a.window->resize(1366, 700);
        ReportGrid *list = a.window->resultList();
        QVERIFY(QTest::qWaitForWindowExposed(a.window.get()));
        QTRY_COMPARE(list->cells().cellText(1, 2), rule);
        const CellStyle style = list->cells().cellStyle(1, 2);
        QFont font(style.fontFamily);
        font.setPixelSize(style.fontPixelSize);
        const QFontMetrics metrics(font);
        const int wrapped = metrics.boundingRect(QRect(0, 0, 460 - 2, 1000), int(Qt::TextWordWrap), rule).height();
        QVERIFY(wrapped > metrics.height());
        QTRY_VERIFY(list->rowHeight(2) >= wrapped);
        QCOMPARE(list->rowHeight(1), 25);
        QCOMPARE(list->columnViewportPosition(2) + list->columnWidth(2), list->viewport()->width());
        QCOMPARE(list->cells().columnWidth(2), 200);
    }

    // The main window's 审核 lists what is stored without running the rules, numbered 1, 2, 3; an empty rule text
    // is an empty cell. Nothing stored failed: the caption row and one empty row, no message.
    void mainWindowListsStoredResults()
    {
        YearFixture f;
        TestInstallation::runSql(f.yearDatabase(), kStoredResults);
        const QStringList before = queryRows(f.year(), "select * from tblAuditing order by rowid");
        TfrmMain main;
        QAction *audit = main.findChild<QAction *>("miAuditing");
        const QStringList listed = openedList([&] { audit->trigger(); });
        const QStringList expected = kCaptionRow + QStringList{"1|" + kRule101 + "|", "2||", "3|" + kRule1101 + "| 3 4"};
        QCOMPARE(listed, expected);
        QCOMPARE(queryRows(f.year(), "select * from tblAuditing order by rowid"), before);

        f.sql("update tblAuditing set bError = 0");
        const QStringList none = openedList([&] { audit->trigger(); });
        QCOMPARE(none, kEmptyList);
        QCOMPARE(f.shown(), QStringList());
    }

    // The entry window's 审核 runs the rules first: a clean run says so before the window opens, which lists
    // nothing; a failing run shows its error once and opens no window.
    void entryWindowRunsFirst()
    {
        YearFixture f(QStringLiteral("2013"));
        TestInstallation::runSql(f.yearDatabase(), kStoredResults);
        TfrmInReport entry;
        QPushButton *check = entry.findChild<QPushButton *>("AdvbnCheck");
        QStringList boxes;
        const QStringList listed = openedList([&] { check->click(); }, &boxes);
        QCOMPARE(listed, kEmptyList);
        QCOMPARE(boxes, QStringList{kPassed});
        QVERIFY(!progressWindowLeft());

        TestInstallation::runSql(f.yearDatabase(), kStoredResults);
        f.sql("update tbl1 set A2 = 1");
        f.sql("alter table tbl2 drop column E16");
        const QStringList before = queryRows(f.year(), "select * from tblAuditing order by rowid");
        UiSeams::instance().clearShown();
        const QStringList failed = openedList([&] { check->click(); });
        QCOMPARE(failed, QStringList{"no window"});
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        // In the audit's words; the statement and the database's own text only behind the details button.
        QCOMPARE(UiSeams::instance().shownBoxes().first().text, QStringLiteral("审核报表失败，原有的审核结果没有改动！"));
        QVERIFY(UiSeams::instance().shownBoxes().first().details.contains("no such column: E16"));
        QVERIFY(!progressWindowLeft());
        QCOMPARE(queryRows(f.year(), "select * from tblAuditing order by rowid"), before);
    }

    // 检查/审核 in the window: the list follows the run and the second panel is emptied; a failing run keeps
    // both the stored results and the list.
    void checkInTheWindow()
    {
        AuditWindowFixture a(QStringLiteral("2013"), kStoredResults);
        a.f.sql("update tbl1 set A2 = 1");
        a.window->findChild<QLabel *>("StatusPanel2")->setText("x");
        a.button("AdvbnChick")->click();
        QCOMPARE(a.list(), kCaptionRow + QStringList{"1|" + kRule101 + "|"});
        QCOMPARE(a.f.shown(), QStringList());
        QCOMPARE(a.window->findChild<QLabel *>("StatusPanel2")->text(), QString());

        a.f.sql("alter table tbl2 drop column E16");
        a.f.sql("update tblAuditing set bError = 1 where nLineID = 1101");
        const QStringList stored = a.stored();
        a.button("AdvbnChick")->click();
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(a.list(), kCaptionRow + QStringList{"1|" + kRule101 + "|"});
        QCOMPARE(a.stored(), stored);
        QVERIFY(!progressWindowLeft());
    }

    // The through-2010 window lists what is stored when it opens and runs its own rule set only on 检查/审核,
    // with the through-2010 texts of the rules it rewords.
    void through2010Check()
    {
        AuditWindowFixture a(QStringLiteral("2010"), kStoredResults);
        const QStringList stored = kCaptionRow + QStringList{"1|" + kRule101 + "|", "2||", "3|" + kRule1101 + "| 3 4"};
        QCOMPARE(a.list(), stored);
        a.f.sql("update tbl1 set E10 = 1");
        a.panel2()->setText("x");
        a.button("AdvbnChick")->click();
        QCOMPARE(a.list(), kCaptionRow + QStringList{"1|" + AuditRules2010::texts()[3].text + "|"});
        QCOMPARE(a.f.shown(), QStringList());
        QCOMPARE(a.panel2()->text(), QString());
        QVERIFY(!progressWindowLeft());

        a.f.sql("update tbl1 set E10 = 0");
        a.button("AdvbnChick")->click();
        QCOMPARE(a.list(), kEmptyList);
        QCOMPARE(a.f.shown(), QStringList{kPassed});
    }

    // 与上年数据比较 in both windows: the findings of the year's variant in the list and in tblCompare, the
    // result in the second panel while its box is up and emptied afterwards; last year's database stays open.
    void compareWithLastYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("lastYear");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("box");
        const QString S = QStringLiteral(":上年期末数不等于本年期初数");
        QTest::newRow("no finding") << "2015" << QString() << kEmptyList << "比较完成,未出现不同";
        QTest::newRow("2011 onward")
            << "2015" << "update tbl1 set E5 = 1;\ninsert into tbl7 (nLineID, sProjectID, dYearEndMoney) values (3, 'P', 1);\n"
            << kCaptionRow + QStringList{"1|【表1】其他应付款" + S + "|",
                                         "2|表八本年有年初数的记录和去年有年末数的记录数不同，结转上年数据后再试|"}
            << "比较上年数据完成！";
        QTest::newRow("through 2010")
            << "2010" << "update tbl1 set E5 = 1, E9 = 1;\n"
            << kCaptionRow + QStringList{"1|【表1】暂付款" + S + "|", "2|【表1】暂存款" + S + "|"}
            << "比较上年数据完成！";
    }
    void compareWithLastYear()
    {
        QFETCH(QString, year);
        QFETCH(QString, lastYear);
        QFETCH(QStringList, listed);
        QFETCH(QString, box);
        AuditWindowFixture a(year, kStoredResults);
        a.addLastYear(lastYear);
        QCOMPARE(a.compare(), QStringList{box + " / " + box});
        QCOMPARE(a.list(), listed);
        const int findings = listed == kEmptyList ? 0 : int(listed.size()) - 1;
        QCOMPARE(a.compared().size(), findings);
        QCOMPARE(a.panel2()->text(), QString());
        QVERIFY(frmDM->ADOConLyear.isOpen());
        QCOMPARE(frmDM->ADOConLyear.path(), ProgramFolder::yearDatabase(QString::number(year.toInt() - 1)));
        QVERIFY(!progressWindowLeft());
    }

    // Without last year's database nothing is compared: the list is emptied, tblCompare and the status panel
    // are left. A comparison failing midway says so, closes last year's database and keeps the emptied list.
    void compareRefusedOrFailing()
    {
        AuditWindowFixture a(QStringLiteral("2015"), kStoredResults);
        a.f.sql("insert into tblCompare (nLineID, sRelation) values (1, '旧')");
        a.panel2()->setText("x");
        QCOMPARE(a.compare(), QStringList{"上年数据不存在，不能进行比较 / x"});
        QCOMPARE(a.list(), kEmptyList);
        QCOMPARE(a.compared(), QStringList{"1|旧|"});
        QCOMPARE(a.panel2()->text(), QStringLiteral("x"));

        a.addLastYear("update tbl1 set E3 = 1;\nalter table tbl8 drop column sName2;\n");
        QCOMPARE(a.compare(), QStringList{"比较上年数据失败！ / x"});
        QCOMPARE(a.list(), kEmptyList);
        QCOMPARE(a.compared(), QStringList{"1|旧|"});
        QCOMPARE(a.panel2()->text(), QString());
        QVERIFY(!frmDM->ADOConLyear.isOpen());
        QVERIFY(!progressWindowLeft());
    }

    // 打印 refuses an empty list in both windows, also after a comparison that found nothing.
    void printRefusesEmptyList_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("2011 onward") << "2015";
        QTest::newRow("through 2010") << "2010";
    }
    void printRefusesEmptyList()
    {
        QFETCH(QString, year);
        AuditWindowFixture a(year);
        a.button("AdvbnPrint")->click();
        QCOMPARE(a.f.shown(), QStringList{"无可打印的内容"});
        QVERIFY(a.button("AdvbnPrint")->isEnabled());
    }

    // 打印 of the 2011-onward window fills the audit-list template with the unit and the list and saves it in
    // the home folder.
    void printFrom2011()
    {
        AuditWindowFixture a(QStringLiteral("2015"), kStoredResults);
        gsUnitName = QStringLiteral("测试单位");
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto journal = FakeSpreadsheet::install();
        a.button("AdvbnPrint")->click();
        FakeSpreadsheet::uninstall();
        qputenv("HOME", oldHome);
        QVERIFY(journal->calls.contains("text 3 1 单位：测试单位"));
        QVERIFY(journal->calls.contains("text 7 3  3 4"));
        QVERIFY(journal->calls.contains("preview 1"));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files),
                 QStringList{"测试单位审核情况表" + Clock::today().toString("yyyy-MM-dd") + ".xls"});
        QCOMPARE(a.f.shown(), QStringList());
    }

    // 打印 of the through-2010 window numbers the listed rules in tblAuditing and opens the preview, as large as
    // the other previews and at the page's width.
    void printThrough2010()
    {
        AuditWindowFixture a(QStringLiteral("2010"), "update tblAuditing set bError = 1 where nLineID in (101, 903);");
        QString title;
        QSize size;
        std::optional<QPrintPreviewWidget::ZoomMode> zoom;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *preview = qobject_cast<TFormPreview *>(QApplication::activeModalWidget())) {
                poll.stop();
                title = preview->windowTitle();
                size = preview->size();
                if (const auto *pages = preview->findChild<QPrintPreviewWidget *>())
                    zoom = pages->zoomMode();
                preview->reject();
            }
        });
        poll.start();
        a.button("AdvbnPrint")->click();
        QCOMPARE(title, QStringLiteral("报表预览"));
        QCOMPARE(size, QGuiApplication::primaryScreen()->availableSize() * 0.8);
        QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
        QCOMPARE(queryRows(a.f.year(), "select nLineID, IID from tblAuditing where IID <> 0 order by nLineID"),
                 (QStringList{"101|1", "903|2"}));
        QCOMPARE(a.f.shown(), QStringList());
    }

    // The banded report: a header band on every page above as many 30-pixel detail bands as the A4 page holds
    // within its margins (rules of one line each); without a failed rule the header alone on one page. Every rule,
    // the long ones in taller bands, takes at least as many pages. The long list is kept as a PDF for a look.
    void bandedReportPages_data()
    {
        QTest::addColumn<QString>("failed");
        QTest::addColumn<int>("pages"); // -1: at least as many as 30-pixel bands would take
        const QString oneLine = "update tblAuditing set bError = (nLineID in (select nLineID from tblAuditing "
                                "where length(sRelation) <= 30 order by nLineID limit %1))";
        QTest::newRow("none") << "update tblAuditing set bError = 0" << 1;
        QTest::newRow("33 rules, one page") << oneLine.arg(33) << 1;
        QTest::newRow("34 rules, two pages") << oneLine.arg(34) << 2;
        QTest::newRow("every rule") << "update tblAuditing set bError = 1, sPosition = ' 3 4 5'" << -1;
    }
    void bandedReportPages()
    {
        QFETCH(QString, failed);
        QFETCH(int, pages);
        YearFixture f(QStringLiteral("2010"));
        f.sql(failed);
        DataSet rows;
        rows.open(f.year(), "select IID, sRelation, sPosition from tblAuditing where bError <> 0 order by nLineID");
        TFormPreview preview(rows, {40, 460, 200}, {"序号", "审核关系", "出错位置"});
        QCOMPARE(preview.windowTitle(), QStringLiteral("报表预览"));
        QTemporaryDir dir;
        QPdfDocument pdf;
        printToPdf(preview, dir.filePath("list.pdf"), pdf);
        if (pages < 0)
            QVERIFY(pdf.pageCount() >= int((rows.rows().size() + 32) / 33));
        else
            QCOMPARE(pdf.pageCount(), pages);
        const QString page1 = pdf.getAllText(0).text();
        QVERIFY(page1.contains(QStringLiteral("审核关系")));
        if (!rows.rows().isEmpty())
            QVERIFY(page1.contains(rows.rows().first().at(1).toString().left(6)));
        if (const QByteArray keep = qgetenv("QZ_KEEP_PREVIEW"); !keep.isEmpty() && pdf.pageCount() > 1)
            QFile::copy(dir.filePath("list.pdf"), QString::fromLocal8Bit(keep));
    }

    // A rule longer than 审核关系 wraps within its column, in a band as high as the wrapped text (the preview and
    // the paper are painted alike); the job is named as the 2011-onward list's is.
    void bandedReportWrapsLongRules()
    {
        YearFixture f(QStringLiteral("2010"));
        f.sql("update tblAuditing set bError = (nLineID in (101, 903, 904))");
        DataSet rows;
        rows.open(f.year(), "select IID, sRelation, sPosition from tblAuditing where bError <> 0 order by nLineID");
        const QString rule = rows.rows().at(1).at(1).toString();
        QVERIFY2(rule.startsWith(QStringLiteral("【表3】")) && rule.endsWith(QStringLiteral("专家国别不能为空")),
                 qPrintable(rule));
        TFormPreview preview(rows, {40, 460, 200}, {"序号", "审核关系", "出错位置"});
        QTemporaryDir dir;
        QPdfDocument pdf;
        printToPdf(preview, dir.filePath("list.pdf"), pdf);

        // Where the rule's text stands, in points from the page's top left: from its first character to its last.
        // (The text read back from the PDF may spell some characters by their radicals' code points.)
        const QString text = pdf.getAllText(0).text();
        const qsizetype first = text.indexOf(QStringLiteral("【表3】"));
        const qsizetype last = text.indexOf(QStringLiteral("能为空"), first);
        QVERIFY2(first >= 0 && last > first, qPrintable(text));
        const QRectF ruleBox = pdf.getSelectionAtIndex(0, int(first), int(last + 3 - first)).boundingRectangle();

        constexpr double dpi = 300;
        const QImage page = firstPage(pdf, dpi);
        const auto report = [&](double pixels) { return onPage(pixels, dpi); };
        const auto points = [&](double pt) { return pt * dpi / 72; };
        // The frame lines across the bands, seen in 序号 left of its number.
        QList<int> lines;
        for (int y = 0; y < page.height(); ++y)
            if (page.pixelColor(int(report(8)), y).lightness() < 128 && (lines.isEmpty() || lines.last() < y - 1))
                lines << y;
        QVERIFY2(lines.size() >= 5, qPrintable(QString::number(lines.size()))); // header, three rules
        // The text keeps to its column (the line right of 审核关系 is at 499) and no frame line crosses it.
        QVERIFY2(points(ruleBox.right()) < report(499), qPrintable(QString::number(ruleBox.right())));
        QVERIFY(points(ruleBox.left()) > report(40));
        for (int y : lines)
            QVERIFY2(y < points(ruleBox.top()) || y > points(ruleBox.bottom()),
                     qPrintable(QStringLiteral("a frame line at %1 crosses the text from %2 to %3")
                                    .arg(y).arg(points(ruleBox.top())).arg(points(ruleBox.bottom()))));
        QVERIFY(ruleBox.height() > 20); // two lines of 9 points
        QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), AuditListWorkbook::jobName);
    }

    // The banded list prints on the default printer under the list's job name.
    void bandedReportPrintsAsItsJob()
    {
        if (!PrintQueue::pdfQueueIsDefault())
            QSKIP("no default PDF print queue (scripts/start-print-queue sets one up)");
        YearFixture f(QStringLiteral("2010"));
        f.sql("update tblAuditing set bError = (nLineID in (101, 903))");
        DataSet rows;
        rows.open(f.year(), "select IID, sRelation, sPosition from tblAuditing where bError <> 0 order by nLineID");
        TFormPreview preview(rows, {40, 460, 200}, {"序号", "审核关系", "出错位置"});
        const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
        preview.paintReport(preview.printer());
        QCOMPARE(PrintQueue::jobPages(started, AuditListWorkbook::jobName), 1);
    }

    // The right-aligned 出错位置 stays clear of the frame line on its right: at least half a millimetre of paper.
    void positionsKeepOffTheFrame()
    {
        YearFixture f(QStringLiteral("2010"));
        f.sql("update tblAuditing set bError = (nLineID = 101), sPosition = ' 3 4 18'");
        DataSet rows;
        rows.open(f.year(), "select IID, sRelation, sPosition from tblAuditing where bError <> 0 order by nLineID");
        QCOMPARE(rows.rows().size(), 1);
        TFormPreview preview(rows, {40, 460, 200}, {"序号", "审核关系", "出错位置"});
        QTemporaryDir dir;
        QPdfDocument pdf;
        printToPdf(preview, dir.filePath("list.pdf"), pdf);
        constexpr double dpi = 600;
        const QImage page = firstPage(pdf, dpi);
        // The first detail band's text, 32 to 44 pixels of the report's 96 dpi below the 10 mm margin.
        const auto y = [&](double reportPixels) { return int(onPage(reportPixels, dpi)); };
        QList<bool> ink(page.width());
        for (int row = y(32); row < y(44); ++row)
            for (int x = 0; x < page.width(); ++x)
                ink[x] = ink[x] || page.pixelColor(x, row).lightness() < 128;
        int x = page.width() - 1;
        while (x > 0 && !ink[x]) // the page right of the frame
            --x;
        while (x > 0 && ink[x]) // the frame line
            --x;
        int gap = 0;
        for (; x > 0 && !ink[x]; --x)
            ++gap;
        QVERIFY(x > page.width() / 2); // the digits were found
        QVERIFY2(gap * 25.4 / dpi >= 0.5, qPrintable(QStringLiteral("%1 mm").arg(gap * 25.4 / dpi)));
    }

    // 输出: three lines per row in GBK with CR LF, the running number before "行：", no 出错位置.
    void output_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("nothing failed") << QString() << QByteArray("\xd0\xd0\xa3\xba\r\n") + kBlock;
        QTest::newRow("two rules") << QString("update tblAuditing set bError = 1, sRelation = '甲', sPosition = ' 3' "
                                              "where nLineID = 102;\n"
                                              "update tblAuditing set bError = 1, sRelation = 'B' where nLineID = 1110;\n")
                                   << QByteArray("1\xd0\xd0\xa3\xba\xbc\xd7\r\n") + kBlock
                                          + QByteArray("2\xd0\xd0\xa3\xba" "B\r\n") + kBlock;
        QTest::newRow("outside GBK") << QString("update tblAuditing set bError = 1, sRelation = 'a😀b' "
                                                "where nLineID = 101;\n")
                                     << QByteArray("1\xd0\xd0\xa3\xba" "a?b\r\n") + kBlock;
    }
    void output()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, expected);
        AuditWindowFixture a(QStringLiteral("2015"), stored);
        QTemporaryDir dir;
        const QString path = dir.filePath("审核结果");
        writeFile(path, "an older list, longer than the new one\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        QCOMPARE(a.output(path), expected);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"审核结果"});
        QCOMPARE(a.f.shown(), QStringList());
    }

    // A target that is a folder: the error is shown and no file is left behind.
    void outputOntoFolder()
    {
        AuditWindowFixture a;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("list.TxT"));
        a.output(dir.filePath("list.TxT"));
        QCOMPARE(a.f.shown().size(), 1);
        QVERIFY(a.f.shown().first().contains("list.TxT"));
        QVERIFY(QFileInfo(dir.filePath("list.TxT")).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestAuditWindow)
#include "tst_audit_window.moc"

#include "core/data/DataVersion.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"
#include "EntryWindowFixture.h"
#include "ui/common/AppSetup.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/WindowFactory.h"
#include "ui/entry/TfrmInReportO.h"
#include "ui/output/TfrmPrintRepO.h"

#include <QApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int ExpertCostsTab = 2;
constexpr int CurrentAccountsTab = 7;
constexpr int BasicFiguresTab = 8;
const int LegalityTab = ReportCatalog::legalityTab(ReportLayout::Layout2010);

const QStringList kRowButtons{"AdvbnInsertRow", "AdvbnAddRow", "AdvbnDelRow"};
const QStringList kSortButtons{"AdvbnARow", "AdvbnDRow"};
const QStringList kStoreButtons{"AdvbnSave", "AdvbnCheck"};
const QStringList kAlwaysOn{"AdvbnReportW", "AdvbnPrint", "AdvbnHelp", "AdvbnExit"};

// The entry window of a through-2010 year, opened by another window. Old-version data is marked in the options
// row as the program reads it.
struct LegacyWindow : EntryWindowFixture<TfrmInReportO>
{
    explicit LegacyWindow(bool oldData = false, const QString &year = QStringLiteral("2009")) : EntryWindowFixture(year)
    {
        if (oldData) {
            fixture.sql("update tblOptions set nYear = '2002' where id = 1");
            gsDataVersion = DataVersion::oldVersionText();
        }
        open();
    }
    ~LegacyWindow() { window.reset(); }
    void open() { EntryWindowFixture::open(&owner); }
    bool findingsShown() const { return pages()->isTabVisible(LegalityTab); }

    QWidget owner;
};

// The text lines of every page of a PDF file, and its page count.
QStringList pdfLines(const QString &file, int *pageCount)
{
    QPdfDocument document;
    if (document.load(file) != QPdfDocument::Error::None)
        return {};
    *pageCount = document.pageCount();
    QStringList lines;
    for (int p = 0; p < document.pageCount(); ++p) {
        const QString text = document.getAllText(p).text().normalized(QString::NormalizationForm_KC);
        for (const QString &l : text.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts))
            lines << l.trimmed();
    }
    return lines;
}

} // namespace

class TestLegacyEntryWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // Nine report tabs and the hidden 合法提示; the header labels, 表九's numbered 10 but for its form number.
    void tabsAndHeaders()
    {
        LegacyWindow w;
        QCOMPARE(w.window->objectName(), "TfrmInReportO");
        QCOMPARE(w.window->windowTitle(), "报表录入");
        const QStringList captions{"    表一    ", "    表二    ", "    表三    ", "    表四    ", "    表五    ",
                                   "    表六    ", "    表七    ", "    表八    ", "    表九    ", "合法提示"};
        QCOMPARE(w.pages()->count(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w.pages()->tabText(i), captions[i]);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(w.pages()->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
            QCOMPARE(w.window->grid(i)->objectName(), QStringLiteral("sgtbl%1").arg(i + 1));
        }
        QCOMPARE(w.pages()->widget(9)->objectName(), "tbsErr");
        QVERIFY(!w.findingsShown());
        QCOMPARE(w.pages()->currentIndex(), 0);

        const auto label = [&](const QString &name) {
            auto *l = w.window->findChild<QLabel *>(name);
            return l ? l->text() : QStringLiteral("(none)");
        };
        QCOMPARE(label("lbCapition3"), "引进人才专家经费支出明细表");
        QCOMPARE(label("lbCap3"), "财决03表");
        QCOMPARE(label("lbCapition10"), "引进人才专项费用基本数字表");
        QCOMPARE(label("lbCap9"), "财决09表");
        QCOMPARE(label("lbDate10"), "2009年12月31日");
        QCOMPARE(label("lbCurName10"), "金额单位： 元");
        QCOMPARE(label("lbeUnit10"), "单位名称：青禾示范单位");
        QCOMPARE(label("lbCapition9"), "(none)");
        // Title and date centred on the header, form number and money unit 100 pixels from its right edge.
        auto *title = w.window->findChild<QLabel *>("lbCapition1");
        auto *form = w.window->findChild<QLabel *>("lbCap1");
        const int width = title->parentWidget()->width();
        QCOMPARE(title->x(), (width - title->width()) / 2);
        QCOMPARE(form->x(), width - form->width() - 100);

    }

    // The captions of 表九 wrap in rows that grow to show them whole.
    void captionsFitTheirRows()
    {
        LegacyWindow w;
        w.textsFitTheirRows(8);
    }

    // The template's stored widths load in both versions, nothing shown; the red marker tells old data.
    // Pictures on the toolbar. A unit name of 40 characters runs on below the date and shows whole on a screen
    // 1366 wide; one of 80 is cut.
    void toolBarAndHeaders()
    {
        LegacyWindow w;
        w.everyToolButtonHasItsPicture();
        gsUnitName = QStringLiteral("青禾署国际人才交流与引进智力项目管理中心华北地区第一分中心直属综合业务管理处本部");
        w.open();
        w.unitLabelsKeepToTheirRoom(false);
        gsUnitName += gsUnitName;
        w.open();
        w.unitLabelsKeepToTheirRoom(true);
    }

    void bothVersionsOpen_data()
    {
        QTest::addColumn<bool>("oldData");
        QTest::newRow("new") << false;
        QTest::newRow("old") << true;
    }
    void bothVersionsOpen()
    {
        QFETCH(bool, oldData);
        LegacyWindow w(oldData);
        QCOMPARE(w.shown(), QStringList());
        QCOMPARE(w.window->tables().canStore(), !oldData);
        auto *marker = w.window->findChild<QRadioButton *>("RadioButton1");
        QCOMPARE(marker->isVisible(), oldData);
        QCOMPARE(marker->text(), "老版本数据");
    }

    // New data: the row buttons on the list tables, sorting on 表三 to 表七; pages the window switches to itself leave
    // the buttons as they were. Old data: 保存, 审核 and the row and sort buttons stay off on every tab.
    void buttonStates_data()
    {
        QTest::addColumn<bool>("oldData");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("sort");
        QTest::newRow("表二") << false << 1 << false << false;
        QTest::newRow("表三") << false << 2 << true << true;
        QTest::newRow("表七") << false << 6 << true << true;
        QTest::newRow("表八") << false << 7 << true << false;
        QTest::newRow("表九") << false << 8 << false << false;
        for (int tab = 0; tab < 9; ++tab)
            QTest::addRow("old, tab %d", tab) << true << tab << false << false;
    }
    void buttonStates()
    {
        QFETCH(bool, oldData);
        QFETCH(int, tab);
        QFETCH(bool, rows);
        QFETCH(bool, sort);
        LegacyWindow w(oldData);
        QVERIFY(w.all(kRowButtons + kSortButtons, false));
        QVERIFY(w.all(kStoreButtons, !oldData));
        QVERIFY(w.all(kAlwaysOn, true));

        w.pickTab(tab);
        QVERIFY(w.all(kRowButtons, rows));
        QVERIFY(w.all(kSortButtons, sort));
        QVERIFY(w.all(kStoreButtons, !oldData));
        QVERIFY(w.all(kAlwaysOn, true));

        w.window->findChild<QPushButton *>("bbnHide")->click();
        QCOMPARE(w.pages()->currentIndex(), 0);
        QVERIFY(w.all(kRowButtons, rows));
        QVERIFY(w.all(kSortButtons, sort));
    }

    // The sixth tick checks and stores; 保存 stores without a check; with findings the clock stores nothing and
    // shows 合法提示 among the tabs, leaving the front tab where the user works; a clean check hides it.
    void autosaveAndSave()
    {
        LegacyWindow w;
        w.balanceSheet().setCellText(2, 3, "12");
        w.ticks(5);
        QCOMPARE(w.storedE0(), QVariant(5.0));
        w.ticks(1);
        QCOMPARE(w.storedE0(), QVariant(12.0));
        QCOMPARE(w.shown(), QStringList());

        w.pickTab(ExpertCostsTab);
        w.button("AdvbnAddRow")->click();
        w.balanceSheet().setCellText(2, 3, "13");
        w.ticks(6);
        QCOMPARE(w.storedE0(), QVariant(12.0));
        QVERIFY(w.findingsShown());
        QCOMPARE(w.pages()->currentIndex(), ExpertCostsTab);
        QVERIFY(!w.window->findChild<QPlainTextEdit *>("Memo")->toPlainText().isEmpty());

        // 保存 stores whatever the check would find, and leaves the findings as they are.
        w.pickTab(0);
        w.button("AdvbnSave")->click();
        QCOMPARE(w.storedE0(), QVariant(13.0));
        QCOMPARE(w.pages()->currentIndex(), 0);
        QVERIFY(w.findingsShown());

        w.pickTab(ExpertCostsTab);
        w.window->grid(ExpertCostsTab)->selectCell(5, 3);
        w.button("AdvbnDelRow")->click();
        w.balanceSheet().setCellText(2, 3, "14");
        w.ticks(6);
        QCOMPARE(w.storedE0(), QVariant(14.0));
        QVERIFY(!w.findingsShown());
        QCOMPARE(w.pages()->currentIndex(), ExpertCostsTab);
        QCOMPARE(w.shown(), QStringList());
    }

    // A save refused for a cell's text brings 表三 to the front with the cell selected and the
    // keyboard on it; the box names the cell and says why. A figure typed next mends the cell.
    void aRefusedSaveShowsTheCell()
    {
        LegacyWindow w;
        QVERIFY(w.activate());
        w.pickTab(ExpertCostsTab);
        w.button("AdvbnAddRow")->click();
        ReportGrid *grid = w.window->grid(ExpertCostsTab);
        ReportGridModel &cells = grid->cells();
        const int row = cells.rowCount() - 1;
        const QList<ListTableColumn> &columns = w.window->tables().routines(ExpertCostsTab).listDescription()->columns;
        const int pay = int(std::find_if(columns.cbegin(), columns.cend(),
                                         [](const ListTableColumn &c) { return c.stored == "dExpertPay"; })
                            - columns.cbegin());
        w.typeInto(grid, pay, row, "-");
        QCOMPARE(cells.cellText(pay, row), "-");
        const QStringList told{"保存表3数据失败！\n表三 行次3 专家工薪（栏次7）：“-”不是数字"};
        w.pickTab(0);
        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(), told);
        QCOMPARE(w.pages()->currentIndex(), ExpertCostsTab);
        QCOMPARE(grid->currentIndex(), cells.index(row, pay));
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        UiSeams::instance().clearShown();
        w.typeKeys("7\r");
        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(), QStringList());
        QCOMPARE(Query::scalar(w.fixture.year(), "select dExpertPay from tbl3 where nLineID = 3"), QVariant(7.0));
    }

    // The close question holds the clock off while it is open; Cancel closes storing nothing, OK stores and closes,
    // OK whose save fails keeps the window open with what was typed.
    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<double>("stored");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << 5.0;
        QTest::newRow("OK") << int(QMessageBox::Ok) << false << 42.0;
        QTest::newRow("OK, save fails") << int(QMessageBox::Ok) << true << 5.0;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, failing);
        QFETCH(double, stored);
        LegacyWindow w;
        if (failing)
            w.fixture.sql("create trigger refuse before update on tbl1 begin select raise(abort, 'no'); end");
        w.balanceSheet().setCellText(2, 3, "42");
        QVariant storedWhileAsking;
        UiSeams::instance().setWhileBoxShown([&](const UiSeams::ShownBox &) {
            w.ticks(12);
            storedWhileAsking = w.storedE0();
        });
        UiSeams::instance().queueBoxAnswer(QMessageBox::StandardButton(answer));
        w.button("AdvbnExit")->click();
        UiSeams::instance().setWhileBoxShown({});
        QCOMPARE(w.shown().first(), "要保存报表么？");
        QCOMPARE(w.shown().size(), failing ? 2 : 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().icon, QMessageBox::Warning);
        QCOMPARE(storedWhileAsking, QVariant(5.0));
        QCOMPARE(w.window->isVisible(), failing);
        QCOMPARE(w.storedE0(), QVariant(stored));
        QCOMPARE(w.balanceSheet().cellText(2, 3), "42");
    }

    // A load that fails leaves the window open with the error shown once; nothing stores.
    void aFailedLoadBlocksEveryStore()
    {
        LegacyWindow w;
        w.fixture.sql("alter table tbl6 rename to tbl6_away");
        UiSeams::instance().clearShown();
        w.open();
        QCOMPARE(w.shown().size(), 1);
        QVERIFY(!w.shown().first().startsWith(QStringLiteral("读取")));
        w.fixture.sql("alter table tbl6_away rename to tbl6");
        w.everyStoreIsRefused();
    }

    // Old data: typing changes the grid only; neither the clock, nor 保存, nor closing stores or asks anything.
    void oldDataIsOnlyShown()
    {
        LegacyWindow w(true);
        QVERIFY(w.balanceSheet().userEdit(2, 4, "7"));
        QCOMPARE(w.balanceSheet().cellText(2, 4), "7");
        QCOMPARE(w.balanceSheet().cellText(2, 2), QString());
        w.balanceSheet().setCellText(2, 3, "12");
        w.ticks(24);
        w.button("AdvbnSave")->click();
        w.window->close();
        QVERIFY(!w.window->isVisible());
        QCOMPARE(w.shown(), QStringList());
        QCOMPARE(w.storedE0(), QVariant(5.0));
        QVERIFY(!w.findingsShown());
    }

    // 表三, 表四 and 表五 of both versions.
    void captionsFollowTheCellsAtTheRightEnd_data()
    {
        QTest::addColumn<bool>("oldData");
        QTest::addColumn<int>("tab");
        for (const bool oldData : {false, true})
            for (const int tab : {2, 3, 4})
                QTest::addRow("%s, tab %d", oldData ? "old" : "new", tab) << oldData << tab;
    }
    void captionsFollowTheCellsAtTheRightEnd()
    {
        QFETCH(bool, oldData);
        QFETCH(int, tab);
        LegacyWindow w(oldData);
        w.captionsFollowTheCellsAtTheRightEnd(tab);
    }

    // 表三 shows a long stored name on several lines, its row grown to them, and its row borders drag over the
    // frozen columns as in the cells.
    void expertCostsRowsWrapAndSize()
    {
        for (const bool oldData : {false, true}) {
            LegacyWindow w(oldData);
            w.fixture.sql("insert into tbl3 (nLineID, sProjectID, sProjectName, sExpertName) values (2, '合计', '', ''), "
                          "(3, '2009-01', '短名', 'Hans Mueller、Pierre Lefebvre、Giovanni Rossi'), (4, '2009-02', '短名', '')");
            w.open();
            w.pickTab(ExpertCostsTab);
            ReportGrid *grid = w.window->grid(ExpertCostsTab);
            const int plain = grid->rowHeight(4);
            QVERIFY2(grid->rowHeight(3) >= 2 * plain, qPrintable(QString::number(grid->rowHeight(3))));
            const ReportGridPane *left = nullptr;
            for (const ReportGridPane *pane : grid->findChildren<ReportGridPane *>())
                if (pane->edge() == ReportGridPane::Edge::Left)
                    left = pane;
            QVERIFY(left && left->isVisible());
            const QPoint grip(20, grid->rowViewportPosition(4) + plain);
            QTest::mousePress(left->viewport(), Qt::LeftButton, {}, grip);
            QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, 12)),
                             left->viewport()->mapToGlobal(QPointF(grip + QPoint(0, 12))), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(left->viewport(), &move);
            QTest::mouseRelease(left->viewport(), Qt::LeftButton, {}, grip + QPoint(0, 12));
            QCOMPARE(grid->rowHeight(4), plain + 12);
        }
    }

    // Old data included, which closes without a question.
    void escapeCancelsOnlyTheEdit()
    {
        for (const bool oldData : {false, true}) {
            LegacyWindow w(oldData);
            w.escapeCancelsOnlyTheEdit();
        }
    }

    // Both data versions, at the widths a new year stores and at the descriptions' own where a year stores none.
    void amountsShowWhole()
    {
        for (const bool oldData : {false, true}) {
            LegacyWindow w(oldData, QStringLiteral("2010"));
            w.amountsShowWhole();
            w.fixture.sql("delete from tblColWidth");
            w.open();
            w.amountsShowWhole();
        }
    }

    // 列宽保存 stores pixels times 12; the next opening reads them back, and a width under 12, which no grid can
    // show, leaves the column at its default width.
    void columnWidths()
    {
        LegacyWindow w;
        const int defaultWidth = w.window->grid(ExpertCostsTab)->columnWidth(2);
        QVERIFY(defaultWidth > 0);
        w.window->grid(0)->cells().setColumnWidth(1, 50);
        w.button("AdvbnReportW")->click();
        QCOMPARE(Query::scalar(w.fixture.year(), "select lngColWidth from tblColWidth where bytTableID = 1 and bytColID = 1"),
                 QVariant(600));
        w.fixture.sql("update tblColWidth set lngColWidth = 11 where bytTableID = 3 and bytColID = 2");
        w.open();
        QCOMPARE(w.window->grid(0)->columnWidth(1), 50);
        QCOMPARE(w.window->grid(ExpertCostsTab)->columnWidth(2), defaultWidth);
        QCOMPARE(w.shown(), QStringList());
    }

    // 打印 opens the layout's print dialog with the active tab's item, 9 on 合法提示; it stays with the window
    // that opened the entry window. 审核 opens the layout's audit window, which runs nothing by itself.
    void printAndAudit()
    {
        LegacyWindow w;
        const auto print = [&] {
            int index = -1;
            QObject *parent = nullptr;
            QTimer::singleShot(0, [&] {
                if (auto *dialog = qobject_cast<TfrmPrintRepO *>(QApplication::activeModalWidget())) {
                    index = dialog->nTableIndex;
                    parent = dialog->parent();
                    dialog->reject();
                }
            });
            w.button("AdvbnPrint")->click();
            return parent == &w.owner ? index : -2;
        };
        w.pickTab(4);
        QCOMPARE(print(), 4);
        w.pages()->setTabVisible(LegalityTab, true);
        w.pages()->setCurrentIndex(LegalityTab);
        QCOMPARE(print(), 9);
        QCOMPARE(w.owner.findChildren<TfrmPrintRepO *>().size(), 2);

        QStringList opened;
        WindowFactory::setRecorder([&](const QString &name) { opened << name; });
        w.button("AdvbnCheck")->click();
        QCOMPARE(opened, QStringList{"TfrmAuditingO"});
    }

    // In new data a selection turns row sizing on, but not on 表八's read-only line numbers nor on 表九's entry
    // cells; old data keeps the grids' own options. The frozen columns of 表三 to 表五 follow the column worked
    // in, in both versions.
    void selectionSwitches()
    {
        for (const bool oldData : {false, true}) {
            LegacyWindow w(oldData);
            w.pickTab(CurrentAccountsTab);
            ReportGrid *accounts = w.window->grid(CurrentAccountsTab);
            accounts->cells().setRowCount(5);
            accounts->selectCell(1, 4);
            QCOMPARE(accounts->rowSizing(), !oldData);
            accounts->selectCell(0, 4);
            QVERIFY(!accounts->rowSizing());
            w.pickTab(BasicFiguresTab);
            ReportGrid *figures = w.window->grid(BasicFiguresTab);
            figures->selectCell(1, 1);
            QCOMPARE(figures->rowSizing(), !oldData);
            figures->selectCell(4, 1);
            QVERIFY(!figures->rowSizing());
            w.pickTab(ExpertCostsTab);
            ReportGrid *experts = w.window->grid(ExpertCostsTab);
            experts->cells().setRowCount(4);
            experts->selectCell(8, 3);
            QVERIFY(experts->rowSizing());
            for (const int tab : {2, 3, 4}) {
                w.pickTab(tab);
                ReportGrid *grid = w.window->grid(tab);
                grid->cells().setRowCount(4);
                emit grid->cellClicked(5, 3);
                QCOMPARE(grid->cells().fixedColumns(), 3);
                emit grid->cellClicked(1, 3);
                QCOMPARE(grid->cells().fixedColumns(), 1);
            }
        }
    }

    // The findings print in the printer's own font: a memo longer than a page comes out whole, line by line; an
    // empty memo prints one empty page.
    void findingsPrint()
    {
        LegacyWindow w;
        QTemporaryDir dir;
        QStringList memo;
        QStringList expected;
        for (int i = 1; i <= 150; ++i) {
            expected << QStringLiteral("【表3】%1 行 1 列不能为空").arg(i);
            memo << expected.last() << QString();
        }
        auto *edit = w.window->findChild<QPlainTextEdit *>("Memo");
        const auto print = [&](const QString &name) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(name));
            w.window->printFindings(printer);
            return dir.filePath(name);
        };
        edit->setPlainText(memo.join(QLatin1Char('\n')));
        int pages = 0;
        QCOMPARE(pdfLines(print("long.pdf"), &pages), expected);
        QVERIFY(pages > 1);

        edit->clear();
        pages = 0;
        QCOMPARE(pdfLines(print("empty.pdf"), &pages), QStringList());
        QCOMPARE(pages, 1);
    }

    // Looked at by hand: build/tests/entry/window/legacy_entry_new.png and legacy_entry_old.png, 表三 in front.
    void screenshots()
    {
        for (const bool oldData : {false, true}) {
            LegacyWindow w(oldData);
            w.pickTab(ExpertCostsTab);
            ReportGridModel &cells = w.window->grid(ExpertCostsTab)->cells();
            cells.setRowCount(5);
            cells.setCellText(0, 3, "3");
            cells.setCellText(1, 3, "P-001");
            cells.setCellText(2, 3, "中文项目名称");
            QTest::qWait(50);
            const QImage image = w.window->grab().toImage();
            QVERIFY(!image.isNull());
            const QString name = oldData ? "legacy_entry_old.png" : "legacy_entry_new.png";
            QVERIFY(image.save(QCoreApplication::applicationDirPath() + "/" + name));
        }
    }
};

QTEST_MAIN(TestLegacyEntryWindow)
#include "tst_legacy_entry_window.moc"

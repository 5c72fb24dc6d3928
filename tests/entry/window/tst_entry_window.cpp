#include "core/common/Currency.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/grid/ReportGridModel.h"
#include "EntryWindowFixture.h"
#include "ui/common/AppSetup.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/WindowFactory.h"
#include "ui/entry/TfrmInReport.h"
#include "ui/output/TfrmPrintRep.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

const int LegalityTab = ReportCatalog::legalityTab(ReportLayout::Layout2011);
const QStringList kRowButtons{"AdvbnInsertRow", "AdvbnAddRow", "AdvbnDelRow"};
const QStringList kSortButtons{"AdvbnARow", "AdvbnDRow"};
const QStringList kAlwaysOn{"AdvbnReportW", "AdvbnSave", "AdvbnPrint", "AdvbnCheck", "AdvbnHelp", "AdvbnExit"};

// The 2015 entry window; a statement may run on the year before it opens.
struct EntryWindow : EntryWindowFixture<TfrmInReport>
{
    explicit EntryWindow(const QString &year = QStringLiteral("2015"), const QString &beforeOpening = {})
        : EntryWindowFixture(year)
    {
        if (!beforeOpening.isEmpty())
            fixture.sql(beforeOpening);
        open();
    }
    bool enabled(const QStringList &names) const { return all(names, true); }
    bool disabled(const QStringList &names) const { return all(names, false); }
};

// The column a grid heads with this text in row 0.
int columnOf(const ReportGridModel &cells, const QString &name)
{
    for (int c = 0; c < cells.columnCount(); ++c)
        if (cells.cellText(c, 0) == name)
            return c;
    return -1;
}

} // namespace

class TestEntryWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void tabsAndHeaders()
    {
        EntryWindow w;
        QCOMPARE(w.window->windowTitle(), "报表录入");
        // The window manager fits it, frame included, into the screen's work area.
        QVERIFY(TfrmInReport().windowState() & Qt::WindowMaximized);
        const QStringList captions{"    表一    ", "    表二    ", "    表三    ", "    表四    ", "    表五    ",
                                   "    表六    ", "    表七    ", "    表八    ", "    表九    ", "    表十    ",
                                   "  表十一  ", "合法提示"};
        const QList<int> dbTables{1, 2, 3, 4, 5, 6, 10, 7, 8, 9, 11};
        QCOMPARE(w.pages()->count(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(w.pages()->tabText(i), captions[i]);
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(w.pages()->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(dbTables[i]));
            QCOMPARE(w.window->grid(i)->objectName(), QStringLiteral("sgtbl%1").arg(dbTables[i]));
        }
        QVERIFY(!w.pages()->isTabVisible(LegalityTab));
        QCOMPARE(w.window->tables().table(6).id, ReportTableId::ThousandTalents);

        const auto label = [&](const QString &name) { return w.window->findChild<QLabel *>(name)->text(); };
        QCOMPARE(label("lbCapition1"), "资产负债简表");
        QCOMPARE(label("lbCap1"), "财决01表");
        QCOMPARE(label("lbDate1"), "2015年12月31日");
        QCOMPARE(label("lbCurName1"), "金额单位： 元");
        QCOMPARE(label("lbeUnit1"), "单位名称：青禾示范单位");
        QCOMPARE(label("lbcapition10"), "千人计划配套引智经费支出明细表");
        QCOMPARE(label("lbCap10"), "财决07表");
        QCOMPARE(label("lbcapition11"), "单位决算汇审表");
        // The stored record is shown.
        QCOMPARE(w.balanceSheet().cellText(2, 3), "5.00");
    }

    // The captions of 表十一 wrap in rows that grow to show them whole.
    void captionsFitTheirRows()
    {
        EntryWindow w;
        w.textsFitTheirRows(10);
    }

    // Pictures on the toolbar. A unit name of 40 characters runs on below the date and shows whole on a screen
    // 1366 wide; one of 80 is cut.
    void toolBarAndHeaders()
    {
        EntryWindow w;
        w.everyToolButtonHasItsPicture();
        w.unitLabelsKeepToTheirRoom(false);
        gsUnitName = QStringLiteral("青禾署国际人才交流与引进智力项目管理中心华北地区第一分中心直属综合业务管理处本部");
        w.open();
        w.unitLabelsKeepToTheirRoom(false);
        gsUnitName += gsUnitName;
        w.open();
        w.unitLabelsKeepToTheirRoom(true);
    }

    // An amount with more digits than an amount holds is refused whole, with a word, and the totals keep to what
    // the cell held; one within the limits is taken.
    void amountsBeyondTheLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("refused");
        QTest::newRow("20 digits") << "12345678901234567890" << "" << "5.00" << true;
        QTest::newRow("three decimals") << "1.234" << "" << "5.00" << true;
        QTest::newRow("largest") << "99999999999.99" << "99999999999.99" << "100,000,000,004.99" << false;
    }
    void amountsBeyondTheLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, total);
        QFETCH(bool, refused);
        EntryWindow w;
        ReportGrid *grid = w.window->grid(0);
        grid->setFocus();
        grid->selectCell(2, 4);
        QTest::keyClick(grid, typed.at(0).toLatin1());
        QWidget *editor = grid->openEditor();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        QTest::keyClicks(editor, typed.mid(1));
        if (!refused)
            QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid->openEditor());
        QCOMPARE(w.balanceSheet().cellText(2, 4), kept);
        QCOMPARE(w.balanceSheet().cellText(2, 2), total);
        const QStringList told{"金额超出范围：整数部分最多11位，小数部分最多2位。录入的金额没有被接受。"};
        QCOMPARE(w.shown(), refused ? told : QStringList());
    }

    // A count takes as many digits as an amount's whole part: one more is refused whole, with a word.
    void countsBeyondTheLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("twelve digits") << "123456789012" << "";
        QTest::newRow("eleven digits") << "12,345,678,901" << "12,345,678,901";
    }
    void countsBeyondTheLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        EntryWindow w;
        w.pickTab(3); // 表四, whose head counts are whole numbers
        w.button("AdvbnAddRow")->click();
        ReportGrid *grid = w.window->grid(3);
        const int experts = columnOf(grid->cells(), "专家人次");
        QVERIFY(experts > 0);
        const int row = grid->cells().rowCount() - 1;
        grid->setFocus();
        grid->selectCell(experts, row);
        QTest::keyClick(grid, typed.at(0).toLatin1());
        QWidget *editor = grid->openEditor();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        QTest::keyClicks(editor, typed.mid(1));
        if (!kept.isEmpty())
            QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid->openEditor());
        QCOMPARE(grid->cells().cellText(experts, row), kept);
        const QStringList told{"数字超出范围：最多11位。录入的数字没有被接受。"};
        QCOMPARE(w.shown(), kept.isEmpty() ? told : QStringList());
    }

    // A typed date that is no date says why as the editor closes; the cell keeps what it held.
    void refusedDatesSayWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("30 February") << "2015-02-30" << "“2015-02-30”不是有效的日期：2015年2月只有28天。";
        QTest::newRow("month 13") << "2010-13-45" << "“2010-13-45”不是有效的日期：月份应在1到12之间。";
        QTest::newRow("digits only") << "20100601" << "“20100601”不是有效的日期：日期应按“年-月-日”录入，例如 2010-06-01。";
    }
    void refusedDatesSayWhy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        EntryWindow w;
        w.pickTab(2);
        w.button("AdvbnAddRow")->click();
        ReportGrid *grid = w.window->grid(2);
        const int begin = columnOf(grid->cells(), "专家来华起止时间");
        const int row = grid->cells().rowCount() - 1;
        grid->setFocus();
        grid->selectCell(begin, row);
        QTest::keyClick(grid, typed.at(0).toLatin1());
        QWidget *editor = grid->openEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, typed.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!grid->openEditor());
        QTRY_COMPARE(w.shown(), QStringList{told});
        QCOMPARE(grid->cells().cellText(begin, row), QString());
    }

    // The row and sort buttons follow the tab the user picks, and only that: pages the window switches to itself
    // leave them as they were.
    void buttonStates_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("sort");
        QTest::newRow("表二") << 1 << false << false;
        QTest::newRow("表三") << 2 << true << true;
        QTest::newRow("表八") << 7 << true << true;
        QTest::newRow("表九") << 8 << true << false;
        QTest::newRow("表十") << 9 << false << false;
        QTest::newRow("表十一") << 10 << false << false;
    }
    void buttonStates()
    {
        QFETCH(int, tab);
        QFETCH(bool, rows);
        QFETCH(bool, sort);
        EntryWindow w;
        QCOMPARE(w.pages()->currentIndex(), 0);
        QVERIFY(w.disabled(kRowButtons + kSortButtons));
        QVERIFY(w.enabled(kAlwaysOn));

        w.pickTab(tab);
        QVERIFY(rows ? w.enabled(kRowButtons) : w.disabled(kRowButtons));
        QVERIFY(sort ? w.enabled(kSortButtons) : w.disabled(kSortButtons));
        QVERIFY(w.enabled(kAlwaysOn));

        w.window->findChild<QPushButton *>("bbnHide")->click();
        QCOMPARE(w.pages()->currentIndex(), 0);
        QVERIFY(rows ? w.enabled(kRowButtons) : w.disabled(kRowButtons));
        QVERIFY(sort ? w.enabled(kSortButtons) : w.disabled(kSortButtons));
    }

    // With an interval of one minute the sixth tick stores; a save the database refuses is not told by the clock,
    // whose box would take the keys typed meanwhile: the grid keeps the figure and the next interval stores it.
    void autosave()
    {
        EntryWindow w;
        w.balanceSheet().setCellText(2, 3, "12");
        for (int i = 0; i < 5; ++i)
            w.window->Timer1Timer();
        QCOMPARE(w.storedE0(), QVariant(5.0));
        w.window->Timer1Timer();
        QCOMPARE(w.storedE0(), QVariant(12.0));
        QCOMPARE(w.shown(), QStringList());

        w.fixture.sql("create trigger refuse before insert on tbl6 begin select raise(abort, 'no'); end");
        w.balanceSheet().setCellText(2, 3, "13");
        for (int i = 0; i < 6; ++i)
            w.window->Timer1Timer();
        QCOMPARE(w.shown(), QStringList());
        QCOMPARE(w.storedE0(), QVariant(12.0));
        QCOMPARE(w.balanceSheet().cellText(2, 3), "13");

        w.fixture.sql("drop trigger refuse");
        for (int i = 0; i < 6; ++i)
            w.window->Timer1Timer();
        QCOMPARE(w.storedE0(), QVariant(13.0));
    }

    // A table that could not be read leaves its grid empty: 保存, the autosave and the close question refuse to
    // store, and the window stays open after the refusal.
    void aFailedLoadBlocksEveryStore()
    {
        EntryWindow w(QStringLiteral("2015"), QStringLiteral("alter table tbl6 rename to tbl6_away"));
        QCOMPARE(w.shown().size(), 1);
        QVERIFY(w.shown().first().startsWith("读取表6数据失败！"));
        w.fixture.sql("alter table tbl6_away rename to tbl6");
        w.everyStoreIsRefused();
    }

    // A failed insert in one table leaves every table as it was and the grids as typed.
    void aFailedInsertLeavesEveryTable()
    {
        EntryWindow w(QStringLiteral("2014"));
        w.fixture.sql("insert into tbl3 (nLineID, sProjectID) values (3, 'P-old')");
        w.fixture.sql("create trigger refuse before insert on tbl7 begin select raise(abort, 'no'); end");
        w.window->LoadAllTables();
        ReportGridModel &expertCosts = w.window->grid(2)->cells();
        QCOMPARE(expertCosts.cellText(1, 3), "P-old");
        expertCosts.setCellText(1, 3, "P-new");
        w.balanceSheet().setCellText(2, 3, "77");

        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(), QStringList{"保存表8数据失败！\n数据库拒绝执行这次读写：数据库中的触发器拒绝了这些数据"});
        QCOMPARE(w.storedE0(), QVariant(5.0));
        QCOMPARE(Query::scalar(w.fixture.year(), "select group_concat(sProjectID) from tbl3"), QVariant("P-old"));
        QCOMPARE(expertCosts.cellText(1, 3), "P-new");
        QCOMPARE(w.balanceSheet().cellText(2, 3), "77");
    }

    // A save refused for a cell's text brings the cell's table to the front with the cell selected and the keyboard
    // on it; the box names the cell and says why, and 合法提示 stays away. A figure typed next mends the cell.
    void aRefusedSaveShowsTheCell_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption"); // of a 表三 column; none: 表一's 现金 年初数
        QTest::addColumn<QString>("told");
        QTest::newRow("表一") << 0 << "" << "更新表1数据失败！\n表一 行次2（现金） 年初数（栏次1）：“-”不是数字";
        QTest::newRow("表三") << 2 << "城市间交通费"
                            << "保存表3数据失败！\n表三 行次3（项目号“P13”） 城市间交通费（栏次12）：“-”不是数字";
    }
    void aRefusedSaveShowsTheCell()
    {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(QString, told);
        EntryWindow w;
        QVERIFY(w.activate());
        w.pickTab(tab);
        ReportGrid *grid = w.window->grid(tab);
        ReportGridModel &cells = grid->cells();
        int column = 2;
        int row = 3;
        if (!caption.isEmpty()) {
            w.button("AdvbnAddRow")->click();
            row = cells.rowCount() - 1;
            column = columnOf(cells, caption);
            w.typeInto(grid, 1, row, "P13");
        }
        w.typeInto(grid, column, row, "-");
        QCOMPARE(cells.cellText(column, row), "-");
        w.pickTab(1);

        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(), QStringList{told});
        QCOMPARE(w.pages()->currentIndex(), tab);
        QVERIFY(!w.pages()->isTabVisible(LegalityTab));
        QCOMPARE(grid->currentIndex(), cells.index(row, column));
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(w.storedE0(), QVariant(5.0));

        UiSeams::instance().clearShown();
        w.typeKeys("7\r");
        QCOMPARE(cells.cellText(column, row), "7");
        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(), QStringList());
        const QString stored = tab == 0 ? QStringLiteral("select E0 from tbl1")
                                        : "select " + w.window->tables().routines(tab).listDescription()->columns[column].stored
                                              + " from tbl3 where sProjectID = 'P13'";
        QCOMPARE(Query::scalar(w.fixture.year(), stored), QVariant(7.0));
    }

    // 922 lines of the largest amount a cell shows, and one more typed key by key: from the key whose sum cannot be
    // held the 合计 shows the mark in place of a figure, without a word; 保存 refuses, naming the 合计; the sum
    // comes back with the key that brings it within what an amount holds.
    void anOverflowingSumShowsTheMark()
    {
        EntryWindow w;
        QVERIFY(w.activate());
        w.pickTab(2);
        ReportGrid *grid = w.window->grid(2);
        ReportGridModel &cells = grid->cells();
        const int pay = columnOf(cells, "专家工薪");
        cells.setRowCount(3 + 922);
        for (int r = 3; r < cells.rowCount(); ++r)
            cells.setCellText(pay, r, "99,999,999,999.99");
        w.window->RecalcActiveTable();
        const Currency lines = *Currency::parse("92,199,999,999,990.78");
        const auto shownSum = [&] { return cells.data(cells.index(2, pay), Qt::DisplayRole).toString(); };
        QCOMPARE(shownSum(), "92,199,999,999,990.78");
        w.button("AdvbnAddRow")->click();
        const int row = cells.rowCount() - 1;
        grid->setFocus();
        grid->selectCell(pay, row);

        const QString typed = "99999999999.99";
        for (int i = 0; i < typed.size(); ++i) {
            w.typeKeys(typed.mid(i, 1));
            // ten digits are held, the eleventh passes what an amount holds
            const QString sum = i < 10 ? (lines + *Currency::parse(typed.left(i + 1))).format(Currency::Format::Money)
                                       : QStringLiteral("超出范围");
            QVERIFY2(shownSum() == sum, qPrintable(typed.left(i + 1) + ": " + shownSum()));
        }
        w.typeKeys("\r");
        QCOMPARE(shownSum(), "超出范围");
        QCOMPARE(w.shown(), QStringList());

        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(),
                 QStringList{"保存表3数据失败！\n表三 行次2（合计） 专家工薪（栏次8）：合计超出金额能容纳的范围，不能保存！"});
        QCOMPARE(grid->currentIndex(), cells.index(2, pay));
        QCOMPARE(shownSum(), "超出范围");

        UiSeams::instance().clearShown();
        grid->selectCell(pay, row);
        w.typeKeys("5");
        QCOMPARE(shownSum(), "92,199,999,999,995.78");
        w.typeKeys("\r");
        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(), QStringList());
        const double stored = Query::scalar(w.fixture.year(), "select dExpertPay from tbl3 where nLineID = 2").toDouble();
        QVERIFY2(std::abs(stored - 92199999999995.78) < 0.01, qPrintable(QString::number(stored, 'f', 2)));
    }

    // A count typed with decimals on 表三 is refused when the editor commits, saying why: the line keeps what it
    // held, so the total line sums and the save stores what the line shows. A whole number commits as typed.
    void decimalCountsAreRefused_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("told");
        QTest::newRow("专家人次") << "专家人次" << "2.5" << "1" << "表三 行次3 专家人次（栏次5）：“2.5”不是整数";
        QTest::newRow("days, below one") << "专家来天数" << "0.4" << "1"
                                         << "表三 行次3 专家来天数（栏次4）：“0.4”不是整数";
        QTest::newRow("whole, with zero decimals") << "专家人次" << "3.00" << "3.00" << "";
    }
    void decimalCountsAreRefused()
    {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, told);
        EntryWindow w;
        w.pickTab(2);
        ReportGrid *grid = w.window->grid(2);
        ReportGridModel &expertCosts = grid->cells();
        const int column = columnOf(expertCosts, caption);
        expertCosts.setRowCount(5);
        QVERIFY(expertCosts.userEdit(column, 3, "1"));
        QVERIFY(expertCosts.userEdit(column, 4, "1"));
        grid->setFocus();
        grid->selectCell(column, 3);
        QTest::keyClick(grid, typed.at(0).toLatin1());
        QWidget *editor = grid->openEditor();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        QTest::keyClicks(editor, typed.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!grid->openEditor());
        QTRY_COMPARE(w.shown(), told.isEmpty() ? QStringList() : QStringList{told});
        QCOMPARE(expertCosts.cellText(column, 3), kept);
        const int sum = int(Currency::parse(kept)->units() / 10000) + 1;
        QCOMPARE(expertCosts.cellText(column, 2), QString::number(sum));

        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown(), told.isEmpty() ? QStringList() : QStringList{told});
        const QString stored = caption == "专家人次" ? "nExpertNumber" : "ddateNum";
        QCOMPARE(Query::scalar(w.fixture.year(), "select group_concat(" + stored + ", '|') from "
                                                 "(select " + stored + " from tbl3 order by nLineID)"),
                 QVariant(QString::number(sum) + "|" + QString::number(sum - 1) + "|1"));
    }

    // Totals beyond what an amount holds are reported while typing, unlike a half-typed amount.
    // A total beyond what an amount holds goes without a word while typing, as any recompute that fails there;
    // 保存 refuses it, naming the column, and stores nothing.
    void anOverflowingTotalRefusesTheSave()
    {
        EntryWindow w;
        w.pickTab(2);
        ReportGridModel &expertCosts = w.window->grid(2)->cells();
        const int pay = columnOf(expertCosts, "专家工薪");
        expertCosts.setRowCount(5);
        QVERIFY(expertCosts.userEdit(pay, 3, "90000000000000"));
        QVERIFY(expertCosts.userEdit(pay, 4, "90000000000000"));
        QCOMPARE(w.shown(), QStringList());
        w.balanceSheet().setCellText(2, 3, "12");
        w.button("AdvbnSave")->click();
        QCOMPARE(w.shown().value(0),
                 "保存表3数据失败！\n表三 行次2（合计） 专家工薪（栏次8）：合计超出金额能容纳的范围，不能保存！");
        QCOMPARE(w.storedE0(), QVariant(5.0)); // 表一, stored before 表三, is rolled back with it
        QCOMPARE(expertCosts.cellText(pay, 4), "90000000000000");
    }

    // The close question: Cancel closes without storing, OK stores and closes; OK whose save fails keeps the window
    // open with what was typed.
    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<double>("stored");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << true << 5.0;
        QTest::newRow("OK") << int(QMessageBox::Ok) << false << true << 42.0;
        QTest::newRow("OK, save fails") << int(QMessageBox::Ok) << true << false << 5.0;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, failing);
        QFETCH(bool, closed);
        QFETCH(double, stored);
        EntryWindow w;
        if (failing)
            w.fixture.sql("create trigger refuse before update on tbl1 begin select raise(abort, 'no'); end");
        w.balanceSheet().setCellText(2, 3, "42");
        UiSeams::instance().queueBoxAnswer(QMessageBox::StandardButton(answer));
        w.button("AdvbnExit")->click();
        QCOMPARE(w.shown().first(), "要保存报表么？");
        QCOMPARE(UiSeams::instance().shownBoxes().first().icon, QMessageBox::Warning);
        QCOMPARE(w.window->isVisible(), !closed);
        QCOMPARE(w.storedE0(), QVariant(stored));
        if (failing)
            QCOMPARE(w.shown().last(), "更新表1数据失败！\n数据库拒绝执行这次读写：数据库中的触发器拒绝了这些数据");
    }

    void escapeCancelsOnlyTheEdit()
    {
        EntryWindow w;
        w.escapeCancelsOnlyTheEdit();
    }

    // 表三, 表四, 表五 and 表七, in the column sets before 2014 and from 2015.
    void captionsFollowTheCellsAtTheRightEnd_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("tab");
        for (const char *year : {"2013", "2015"})
            for (const int tab : {2, 3, 4, 6})
                QTest::addRow("%s, tab %d", year, tab) << QString::fromLatin1(year) << tab;
    }
    void captionsFollowTheCellsAtTheRightEnd()
    {
        QFETCH(QString, year);
        QFETCH(int, tab);
        EntryWindow w(year);
        w.captionsFollowTheCellsAtTheRightEnd(tab);
    }

    // Row sizing follows each table's editor choice: on 表一 to 表七 whatever the cell, never on 表八 and 表九, and on
    // 表十 and 表十一 only where the cell cannot be typed into. A list table is tried on an amount of a data line
    // and its total.
    void rowSizingByTheSelectedCell_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QPoint>("editable"); // null: a list table's
        QTest::addColumn<QPoint>("readOnly");
        QTest::addColumn<bool>("onEditable");
        QTest::addColumn<bool>("onReadOnly");
        QTest::newRow("表一") << 0 << QPoint(2, 3) << QPoint(0, 3) << true << true;
        QTest::newRow("表二") << 1 << QPoint(2, 2) << QPoint(0, 2) << true << true;
        for (const int tab : {2, 3, 4, 5, 6})
            QTest::addRow("list tab %d", tab) << tab << QPoint() << QPoint() << true << true;
        for (const int tab : {7, 8})
            QTest::addRow("list tab %d", tab) << tab << QPoint() << QPoint() << false << false;
        QTest::newRow("表十") << 9 << QPoint(4, 1) << QPoint(1, 1) << false << true;
        QTest::newRow("表十一") << 10 << QPoint(4, 0) << QPoint(0, 0) << false << true;
    }
    void rowSizingByTheSelectedCell()
    {
        QFETCH(int, tab);
        QFETCH(QPoint, editable);
        QFETCH(QPoint, readOnly);
        QFETCH(bool, onEditable);
        QFETCH(bool, onReadOnly);
        EntryWindow w;
        w.pickTab(tab);
        ReportGrid *grid = w.window->grid(tab);
        ReportGridModel &cells = grid->cells();
        if (const ListTableDescription *list = w.window->tables().routines(tab).listDescription()) {
            cells.setRowCount(list->firstLine() + 1);
            editable = QPoint(cells.columnCount() - 2, list->firstLine());
            readOnly = QPoint(cells.columnCount() - 2, list->totalRow);
        }
        QVERIFY(cells.cellEditor(editable.x(), editable.y()).editable);
        QVERIFY(!cells.cellEditor(readOnly.x(), readOnly.y()).editable);
        grid->selectCell(editable.x(), editable.y());
        QCOMPARE(grid->rowSizing(), onEditable);
        grid->selectCell(readOnly.x(), readOnly.y());
        QCOMPARE(grid->rowSizing(), onReadOnly);
    }

    // An edit recomputes the table on the active tab and no other; a half-typed amount ends the recompute quietly.
    void editsRecomputeTheActiveTable()
    {
        EntryWindow w;
        w.pickTab(2);
        ReportGridModel &expertCosts = w.window->grid(2)->cells();
        ReportGridModel &software = w.window->grid(3)->cells();
        const int pay = columnOf(expertCosts, "专家工薪");
        const int softwarePay = columnOf(software, "专家工薪");
        expertCosts.setRowCount(4);
        software.setRowCount(4);

        QVERIFY(expertCosts.userEdit(pay, 3, "1200"));
        QCOMPARE(expertCosts.cellText(pay, 2), "1,200.00");
        QVERIFY(expertCosts.userEdit(pay, 3, "-"));
        QCOMPARE(expertCosts.cellText(pay, 2), "1,200.00");
        QVERIFY(software.userEdit(softwarePay, 3, "5"));
        QCOMPARE(software.cellText(softwarePay, 2), QString());
        QCOMPARE(w.shown(), QStringList());
    }

    // Dates are typed into an empty date cell of 表三 and read when the editor closes; Delete empties a 表一 cell
    // and its totals follow.
    void typingAndDeletingInTheGrids()
    {
        EntryWindow w;
        w.pickTab(2);
        w.button("AdvbnAddRow")->click();
        ReportGrid *grid = w.window->grid(2);
        const int begin = columnOf(grid->cells(), "专家来华起止时间");
        QVERIFY(begin > 0);
        const int row = grid->cells().rowCount() - 1;
        // "abc" goes nowhere: typed over the date the cell now holds, it leaves it.
        const QStringList typed{"2015-03-01", "2015/3/1", "abc"};
        for (int i = 0; i < typed.size(); ++i) {
            if (i < 2)
                grid->cells().setCellText(begin, row, QString());
            grid->setFocus();
            grid->selectCell(begin, row);
            QTest::keyClick(grid, typed[i].at(0).toLatin1()); // the first key opens the editor
            QWidget *editor = grid->openEditor();
            QVERIFY(qobject_cast<QLineEdit *>(editor));
            QTest::keyClicks(editor, typed[i].mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
            QVERIFY(!grid->openEditor());
            QCOMPARE(grid->cells().cellText(begin, row), "2015-03-01");
        }

        w.pickTab(0);
        ReportGrid *balance = w.window->grid(0);
        QVERIFY(w.balanceSheet().userEdit(2, 4, "7"));
        QCOMPARE(w.balanceSheet().cellText(2, 2), "12.00");
        balance->setFocus();
        balance->selectCell(2, 3);
        QTest::keyClick(balance, Qt::Key_Delete);
        QCOMPARE(w.balanceSheet().cellText(2, 3), QString());
        QCOMPARE(w.balanceSheet().cellText(2, 2), "7.00");
    }

    // At the widths a new year stores, and at the descriptions' own where a year stores none.
    void amountsShowWhole_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("beforeOpening");
        for (const char *year : {"2012", "2014", "2015"}) {
            QTest::addRow("%s stored widths", year) << year << QString();
            QTest::addRow("%s layout widths", year) << year << QStringLiteral("delete from tblColWidth");
        }
    }
    void amountsShowWhole()
    {
        QFETCH(QString, year);
        QFETCH(QString, beforeOpening);
        EntryWindow w(year, beforeOpening);
        w.amountsShowWhole();
    }

    // Before any cell is selected: row sizing on every grid but 表八's and 表九's; rows growing with long texts on
    // 表一 to 表五, 表十 and 表十一; both scroll bars always on 表三.
    void gridOptions()
    {
        EntryWindow w;
        const QList<int> sized{0, 1, 2, 3, 4, 5, 6, 9, 10};
        const QList<int> growing{0, 1, 2, 3, 4, 9, 10};
        for (int tab = 0; tab < 11; ++tab) {
            ReportGrid *grid = w.window->grid(tab);
            QCOMPARE(grid->rowSizing(), sized.contains(tab));
            QCOMPARE(grid->rowsGrowWithText(), growing.contains(tab));
            const Qt::ScrollBarPolicy bars = tab == 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
            QCOMPARE(grid->horizontalScrollBarPolicy(), bars);
            QCOMPARE(grid->verticalScrollBarPolicy(), bars);
        }
    }

    // A long stored name makes its row as tall as its wrapped text once the table is shown, as typing it would;
    // a short one leaves its row as it was.
    void loadedLongTextsGrowTheirRows()
    {
        const QString longName = QStringLiteral("一个很长的项目名称，在项目名称一栏里要折成好几行才能完整地显示出来");
        EntryWindow w(QStringLiteral("2015"),
                      QStringLiteral("insert into tbl3 (nLineID, sProjectID, sProjectName) values "
                                     "(3, '2015-0001', '%1'), (4, '2015-0002', '短名')")
                          .arg(longName));
        w.pickTab(2);
        ReportGrid *grid = w.window->grid(2);
        QCOMPARE(grid->cells().cellText(2, 3), longName);
        const int plain = grid->rowHeight(4);
        QVERIFY2(grid->rowHeight(3) >= 2 * plain, qPrintable(QString::number(grid->rowHeight(3))));
        QCOMPARE(plain, grid->rowHeight(2));
    }

    // 表十一 has no frozen row: its column borders drag in the cells, where a merged cell does not cover them.
    // 列宽保存 keeps nothing of it.
    void jointReviewColumnsDragWider()
    {
        EntryWindow w("2013");
        w.pickTab(10);
        ReportGrid *grid = w.window->grid(10);
        QWidget *viewport = grid->viewport();
        const auto drag = [&](int column, int row, int by) {
            const QPoint border(grid->columnViewportPosition(column) + grid->columnWidth(column),
                                grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
            QTest::mousePress(viewport, Qt::LeftButton, {}, border);
            QMouseEvent move(QEvent::MouseMove, QPointF(border + QPoint(by, 0)),
                             viewport->mapToGlobal(QPointF(border + QPoint(by, 0))), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, border + QPoint(by, 0));
        };
        QCOMPARE(grid->columnWidth(1), 140);
        drag(1, 13, 40);
        QCOMPARE(grid->columnWidth(1), 180);
        QCOMPARE(grid->cells().columnWidth(1), 180);
        // Inside the caption merged over columns 1 to 3 the border of column 1 is no border.
        drag(1, 2, 40);
        QCOMPARE(grid->columnWidth(1), 180);
        w.button("AdvbnReportW")->click();
        QCOMPARE(Query::scalar(w.fixture.year(), "select lngColWidth from tblColWidth where bytTableID = 11 and bytColID = 1")
                     .toInt(),
                 140 * 12);
    }

    // 打印 opens the print dialog with the active tab's item; 审核 opens the audit window.
    void printAndAudit()
    {
        EntryWindow w;
        w.pickTab(6);
        int index = -1;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<TfrmPrintRep *>(QApplication::activeModalWidget())) {
                index = dialog->nTableIndex;
                dialog->accept();
            }
        });
        w.button("AdvbnPrint")->click();
        QCOMPARE(index, 6);

        QStringList opened;
        WindowFactory::setRecorder([&](const QString &name) { opened << name; });
        w.button("AdvbnCheck")->click();
        QCOMPARE(opened, QStringList{"TfrmAuditing"});
    }

    // Looked at by hand: build/tests/entry/entry_window.png.
    void screenshot()
    {
        EntryWindow w;
        w.pickTab(2);
        ReportGridModel &cells = w.window->grid(2)->cells();
        cells.setRowCount(5);
        cells.setCellText(1, 3, "P-001");
        cells.setCellText(2, 3, "中文项目名称");
        QTest::qWait(50);
        const QImage image = w.window->grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QCoreApplication::applicationDirPath() + "/entry_window.png"));
    }
};

QTEST_MAIN(TestEntryWindow)
#include "tst_entry_window.moc"

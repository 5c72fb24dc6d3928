#include "core/data/Query.h"
#include "core/grid/ReportGridModel.h"
#include "frame/YearFixture.h"
#include "ui/common/AppSetup.h"
#include "ui/common/ReportGrid.h"
#include "ui/entry/TfrmInReport.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

constexpr int ExpertCostsTab = 2;
constexpr int Pay = 10;   // 表三's 专家工薪 from 2014
constexpr int Total = 16; // 表三's line total from 2014

// The 2015 entry window on three stored lines of 表三 and any further ones stored, its tab picked.
struct RowWindow
{
    explicit RowWindow(const QString &furtherLines = {}) : fixture(QStringLiteral("2015"))
    {
        fixture.sql("insert into tbl3 (nLineID, sProjectID, dExpertPay, dTotal) values (2, '合计', 600, 600)");
        fixture.sql("insert into tbl3 (nLineID, sProjectID, dExpertPay, dTotal) values (3, '9-A', 100, 100)");
        fixture.sql("insert into tbl3 (nLineID, sProjectID, dExpertPay, dTotal) values (4, '10-B', 200, 200)");
        fixture.sql("insert into tbl3 (nLineID, sProjectID, dExpertPay, dTotal) values (5, '', 300, 300)");
        if (!furtherLines.isEmpty())
            fixture.sql(furtherLines);
        window = std::make_unique<TfrmInReport>();
        window->resize(1200, 700);
        window->show();
        QTabBar *bar = window->findChild<QTabWidget *>("pgReport")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ExpertCostsTab).center());
    }

    ReportGrid *grid() const { return window->grid(ExpertCostsTab); }
    ReportGridModel &cells() const { return grid()->cells(); }
    void click(const char *button) const { window->findChild<QPushButton *>(button)->click(); }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 2; r < cells().rowCount(); ++r)
            texts << cells().cellText(c, r);
        return texts;
    }

    YearFixture fixture;
    std::unique_ptr<TfrmInReport> window;
};

} // namespace

class TestRowCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // 插行 opens an empty line at the current one and keeps the current cell on it; 增行 appends one. Neither
    // recomputes, and nothing is stored until the next save, which stores each line under its new number.
    void insertAndAppend()
    {
        RowWindow w;
        w.grid()->selectCell(Pay, 4);
        w.click("AdvbnInsertRow");
        QCOMPARE(w.column(1), (QStringList{"合计", "9-A", "", "10-B", ""}));
        QCOMPARE(w.column(0), (QStringList{"2", "3", "4", "5", "6"}));
        QCOMPARE(w.grid()->currentRow(), 4);
        QCOMPARE(w.cells().cellText(Total, 4), QString());
        w.click("AdvbnAddRow");
        QCOMPARE(w.cells().rowCount(), 8);
        QCOMPARE(Query::scalar(w.fixture.year(), "select count(*) from tbl3"), QVariant(4));

        QVERIFY(w.window->SaveAllTables());
        QCOMPARE(Query::scalar(w.fixture.year(), "select nLineID from tbl3 where sProjectID = '10-B'"), QVariant(5));
        QCOMPARE(Query::scalar(w.fixture.year(), "select max(nLineID) from tbl3"), QVariant(7));
    }

    // On a table holding all the lines it can, 增行 and 插行 are refused with a box saying so, and the lines stay
    // as they were, also once saved.
    void aFullTableTakesNoMoreLines()
    {
        RowWindow w("insert into tbl3 (nLineID, sProjectID) with recursive n(i) as (select 6 union all "
                    "select i + 1 from n where i < 65535) select i, 'P' || i from n");
        QCOMPARE(w.cells().rowCount(), 65536);
        const QString full = QStringLiteral("表三最多能容纳 65533 行，现有 65533 行，还能增加 0 行：");
        w.grid()->selectCell(Pay, 4);
        w.click("AdvbnAddRow");
        w.click("AdvbnInsertRow");
        QCOMPARE(w.fixture.shown(), (QStringList{full + "不能再增行。", full + "不能再插行。"}));
        QCOMPARE(w.cells().rowCount(), 65536);
        QCOMPARE(w.column(1).mid(0, 4), (QStringList{"合计", "9-A", "10-B", ""}));
        QVERIFY(w.window->SaveAllTables());
        QCOMPARE(Query::scalar(w.fixture.year(), "select count(*) || '|' || max(nLineID) from tbl3"),
                 QVariant("65534|65535"));
    }

    // 删行 refuses the total line; on a data line it removes the line and the totals no longer count it. A money
    // text that does not read is reported after the line is gone.
    void deleteRecomputes()
    {
        RowWindow w;
        w.grid()->selectCell(Pay, 2);
        w.click("AdvbnDelRow");
        QCOMPARE(w.fixture.shown(), QStringList{"请选择正确的删除位置！"});
        QCOMPARE(w.cells().rowCount(), 6);

        w.grid()->selectCell(Pay, 3);
        w.click("AdvbnDelRow");
        QCOMPARE(w.column(1), (QStringList{"合计", "10-B", ""}));
        QCOMPARE(w.cells().cellText(Pay, 2), "500.00");
        QCOMPARE(w.cells().cellText(0, 4), "4");

        w.cells().setCellText(Pay, 4, "-");
        w.grid()->selectCell(Pay, 3);
        w.click("AdvbnDelRow");
        QCOMPARE(w.column(1), (QStringList{"合计", ""}));
        QCOMPARE(w.fixture.shown().last(), "数字不合法，可能包含“--”");

        w.grid()->selectCell(Pay, 3);
        w.click("AdvbnDelRow");
        QCOMPARE(w.cells().rowCount(), 3);
        QCOMPARE(w.cells().cellText(Pay, 2), QString());
    }

    // A total beyond what an amount holds is told after 删行, unlike after a keystroke; the line is gone and the
    // 合计 shows the mark.
    void deleteShowsAnOverflowingTotal()
    {
        RowWindow w;
        w.cells().setCellText(Pay, 3, "90000000000000");
        w.cells().setCellText(Pay, 4, "90000000000000");
        w.grid()->selectCell(Pay, 5);
        w.click("AdvbnDelRow");
        QCOMPARE(w.column(1), (QStringList{"合计", "9-A", "10-B"}));
        QCOMPARE(w.fixture.shown(), QStringList{"金额合计超出可计算的范围！"});
        QCOMPARE(w.cells().cellText(Pay, 2), "超出范围");
    }

    // The current cell stays on its row after 删行: pressed twice on line B of A, B, C, D it leaves A and D; on the
    // last line it moves to the new last line.
    void deleteKeepsTheCurrentRow()
    {
        RowWindow w;
        w.click("AdvbnAddRow");
        w.cells().setCellText(1, 6, "D");
        w.grid()->selectCell(Pay, 4);
        w.click("AdvbnDelRow");
        QCOMPARE(w.grid()->currentRow(), 4);
        w.click("AdvbnDelRow");
        QCOMPARE(w.column(1), (QStringList{"合计", "9-A", "D"}));
        QCOMPARE(w.grid()->currentRow(), 4);
        QCOMPARE(w.grid()->currentColumn(), Pay);
        w.click("AdvbnDelRow");
        QCOMPARE(w.column(1), (QStringList{"合计", "9-A"}));
        QCOMPARE(w.grid()->currentRow(), 3);
    }

    // Sorting orders the lines by project number as text (the empty one first, "10…" before "9…"); each line moves
    // whole with its height (a long name's tall row), the 行次 stay in place and the total line does not move.
    void sortByProjectNumber()
    {
        RowWindow w;
        w.cells().setCellText(2, 3, QStringLiteral("一个很长的项目名称，要折成好几行才能完整地显示出来"));
        w.grid()->growRowsToText();
        const int plain = w.grid()->rowHeight(4);
        const int tall = w.grid()->rowHeight(3);
        QVERIFY(tall > plain);
        w.click("AdvbnARow");
        QCOMPARE(w.column(1), (QStringList{"合计", "", "10-B", "9-A"}));
        QCOMPARE(w.column(Pay), (QStringList{"600.00", "300.00", "200.00", "100.00"}));
        QCOMPARE(w.column(0), (QStringList{"2", "3", "4", "5"}));
        QCOMPARE(w.grid()->rowHeight(5), tall);
        QCOMPARE(w.grid()->rowHeight(3), plain);
        w.click("AdvbnDRow");
        QCOMPARE(w.column(1), (QStringList{"合计", "9-A", "10-B", ""}));
        QCOMPARE(w.grid()->rowHeight(3), tall);
        QCOMPARE(w.grid()->rowHeight(5), plain);
        QCOMPARE(w.fixture.shown(), QStringList());
    }

    // Row commands act on the active tab's grid only; on a fixed-form tab they do nothing.
    void commandsFollowTheActiveTab()
    {
        RowWindow w;
        QTabBar *bar = w.window->findChild<QTabWidget *>("pgReport")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
        const int before = w.window->grid(5)->cells().rowCount();
        w.click("AdvbnAddRow");
        QCOMPARE(w.window->grid(5)->cells().rowCount(), before + 1);
        QCOMPARE(w.cells().rowCount(), 6);
    }

    // 表三, 表四, 表五 and 表七 freeze three columns while the user works right of 项目名称 and one column while in
    // columns 0 to 2; the other grids keep their frozen columns.
    void frozenColumnSwitch()
    {
        RowWindow w;
        QCOMPARE(w.cells().fixedColumns(), 3);
        emit w.grid()->cellClicked(2, 3);
        QCOMPARE(w.cells().fixedColumns(), 1);
        emit w.grid()->cellChanging(3, 3);
        QCOMPARE(w.cells().fixedColumns(), 3);
        emit w.grid()->cellChanging(1, 3);
        QCOMPARE(w.cells().fixedColumns(), 1);

        for (int tab : {3, 4, 6}) {
            emit w.window->grid(tab)->cellClicked(5, 3);
            QCOMPARE(w.window->grid(tab)->cells().fixedColumns(), 3);
        }
        const int results = w.window->grid(5)->cells().fixedColumns();
        emit w.window->grid(5)->cellClicked(5, 3);
        QCOMPARE(w.window->grid(5)->cells().fixedColumns(), results);
    }

    // Tab moves on from 项目名称 into the next column and freezes three columns; Shift+Tab back into 项目名称
    // unfreezes them.
    void frozenColumnsFollowEnterAndTab()
    {
        RowWindow w;
        ReportGrid *expert = w.grid();
        emit expert->cellClicked(2, 3);
        expert->selectCell(2, 3);
        QTest::keyClick(expert, Qt::Key_Tab);
        QCOMPARE(QPoint(expert->currentColumn(), expert->currentRow()), QPoint(3, 3));
        QCOMPARE(w.cells().fixedColumns(), 3);
        QTest::keyClick(expert, Qt::Key_Tab);
        QCOMPARE(QPoint(expert->currentColumn(), expert->currentRow()), QPoint(4, 3));
        QTest::keyClick(expert, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(expert, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QPoint(expert->currentColumn(), expert->currentRow()), QPoint(2, 3));
        QCOMPARE(w.cells().fixedColumns(), 1);
        // Tab at the end of a line goes on to the next line's 项目号, which it unfreezes.
        expert->selectCell(w.cells().columnCount() - 1, 3);
        QTest::keyClick(expert, Qt::Key_Tab);
        QCOMPARE(QPoint(expert->currentColumn(), expert->currentRow()), QPoint(1, 4));
        QCOMPARE(w.cells().fixedColumns(), 1);

        ReportGrid *software = w.window->grid(3);
        QTabBar *bar = w.window->findChild<QTabWidget *>("pgReport")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
        w.click("AdvbnAddRow");
        emit software->cellClicked(2, 3);
        software->selectCell(2, 3);
        software->setFocus();
        QTest::keyClick(software, Qt::Key_Tab);
        QCOMPARE(QPoint(software->currentColumn(), software->currentRow()), QPoint(3, 3));
        QCOMPARE(software->cells().fixedColumns(), 3);
        QTest::keyClick(software, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QPoint(software->currentColumn(), software->currentRow()), QPoint(2, 3));
        QCOMPARE(software->cells().fixedColumns(), 1);
    }
};

QTEST_MAIN(TestRowCommands)
#include "tst_row_commands.moc"

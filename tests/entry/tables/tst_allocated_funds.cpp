#include "ListTableFixture.h"

#include "core/entry/EntryTables.h"

#include <QtTest>

class TestAllocatedFunds : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        ListTableFixture t("tbl7", "2011");
        QCOMPARE(t.grid.columnCount(), 6);
        QCOMPARE(t.row(0, 0, 5), (QStringList{"行次", "项目号", "项目名称", "单位名称", "年初数", "年末数"}));
        QCOMPARE(t.row(1, 0, 5), (QStringList{"1", "栏次", "1", "2", "3", "4"}));
        QCOMPARE(t.row(2, 0, 5), (QStringList{"2", "合计", "", "", "", ""}));
        QCOMPARE(t.grid.rowCount(), 3);
        QCOMPARE(t.grid.fixedRows(), 1);
        QCOMPARE(t.grid.fixedColumns(), 0);
    }

    // The stored totals stay until the first recompute, which sums the data lines; without lines they go.
    void recompute()
    {
        ListTableFixture t("tbl7", "2015");
        t.sql("delete from tbl7");
        t.sql("insert into tbl7 values (2, '合计', '', '', 99, 98)");
        t.sql("insert into tbl7 values (3, 'A1', '项目', '乙单位', 1234.5, 0)");
        t.routines->load(t.grid);
        QCOMPARE(t.row(2, 4, 5), (QStringList{"99.00", "98.00"}));
        t.fill(4, 4, {"1234.5", ""});
        QCOMPARE(t.grid.shownText(4, 4), "1,234.50");
        t.routines->recompute(t.grid);
        QCOMPARE(t.row(2, 4, 5), (QStringList{"2,469.00", "0.00"}));

        t.grid.setRowCount(3);
        t.routines->recompute(t.grid);
        QCOMPARE(t.row(2, 4, 5), (QStringList{"", ""}));

        t.fill(3, 4, {"1", "x"});
        QVERIFY(t.recomputeThrows());
        QCOMPARE(t.grid.cellText(4, 2), "1.00");
    }

    void editorsAndDrawing()
    {
        ListTableFixture t("tbl7", "2015");
        using A = CellStyle::Align;
        const QList<ListTableFixture::CellCase> cases{
            {4, 2, false, edNormal, CellColors::Aqua, A::Right},
            {1, 2, false, edNormal, {}, A::Center},
            {3, 2, false, edNormal, {}, A::Left},
            {4, 1, false, edNormal, {}, A::Center},
            {0, 3, false, edNormal, {}, A::Center},
            {6, 3, false, edNormal, {}, A::Left},
            {1, 3, true, edNormal, CellColors::White, A::Center},
            {3, 3, true, edNormal, CellColors::White, A::Left},
            {5, 3, true, edFloatEditBtn, CellColors::White, A::Right},
        };
        QCOMPARE(t.cellsDiffering(cases), QStringList());
    }

    // Lines 2, 3 and 5 load into their rows, row 4 stays empty and is stored as an empty line; a line without a
    // project name keeps a blank as its name, which loads back as a blank. The 合计 line is stored as the sums of
    // the lines, not as it was stored.
    void loadAndSave()
    {
        ListTableFixture t("tbl7", "2014");
        t.sql("delete from tbl7");
        t.sql("insert into tbl7 values (2, 'x', '', '', 10, 20)");
        t.sql("insert into tbl7 values (3, 'A1', '项目', '乙单位', 10, 0)");
        t.sql("insert into tbl7 values (5, 'A2', ' ', '丙单位', 0, 20)");
        t.routines->load(t.grid);
        QCOMPARE(t.grid.rowCount(), 6);
        QCOMPARE(t.row(3, 0, 5), (QStringList{"3", "A1", "项目", "乙单位", "10.00", ""}));
        QCOMPARE(t.row(4, 0, 5), QStringList(6, QString()));
        QCOMPARE(t.row(5, 0, 5), (QStringList{"5", "A2", " ", "丙单位", "", "20.00"}));
        t.grid.setCellText(5, 3, "1,234.56");
        QCOMPARE(t.saveError(), QString());
        QCOMPARE(t.rows("select * from tbl7 order by nLineID"),
                 (QStringList{"2|合计| ||10|1254.56", "3|A1|项目|乙单位|10|1234.56", "4|| ||0|0", "5|A2| |丙单位|0|20"}));
    }

    void saveFailure()
    {
        ListTableFixture t("tbl7", "2015");
        t.fill(3, 4, {"12a"});
        QCOMPARE(t.saveError(), "保存表8数据失败！");
    }

    // In the entry window 表六, 表七 and 表八 stand on tabs 5, 6 and 7, each laid out by its own routines.
    void tabsOfTheEntryWindow()
    {
        EntryTableFixture f("2014");
        const EntryTables &tables = *f.tables;
        const QList<std::pair<int, QString>> lastHeaders{{5, "实际支出数"}, {6, "实际支出合计数"}, {7, "年末数"}};
        for (const auto &[tab, header] : lastHeaders) {
            const ReportGridModel &g = tables.grid(tab);
            QCOMPARE(g.cellText(g.columnCount() - 1, 0), header);
        }
        QCOMPARE(tables.grid(6).columnCount(), 17);
    }
};

QTEST_GUILESS_MAIN(TestAllocatedFunds)
#include "tst_allocated_funds.moc"

/*
 * Exercises the tbl6 routines on an eight-column list grid: the layout, the recomputed total line,
 * editors and drawing, then loading and saving through the database. Each test builds its own
 * ListTableFixture and addresses cells by fixed column number, with the dates in 3 and 4 and the
 * amounts in 6 and 7. Row 2 holds the total line, so data lines start at row 3.
 */
#include "ListTableFixture.h"

#include <QtTest>

class TestResultsPromotion : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        ListTableFixture t("tbl6", "2012");
        QCOMPARE(t.grid.columnCount(), 8);
        QCOMPARE(t.grid.rowCount(), 3);
        QCOMPARE(t.row(0, 0, 7),
                 (QStringList{"行次", "项目号", "项目名称", "项目实施期间", "项目实施期间", "项目内容", "经费计划数", "实际支出数"}));
        QCOMPARE(t.row(1, 0, 7), (QStringList{"1", "栏次", "1", "2", "2", "3", "4", "5"}));
        QCOMPARE(t.row(2, 0, 7), (QStringList{"2", "合计", "", "", "", "", "", ""}));
        // Asked at column 4, the merge answers with its origin at column 3 and a width of 2. Both
        // dates thus share one header and one 栏次 number, which is why "2" appears twice in row 1.
        QCOMPARE(t.grid.mergeAt(4, 0), QRect(3, 0, 2, 1));
        QCOMPARE(t.grid.mergeAt(4, 1), QRect(3, 1, 2, 1));
        QCOMPARE(t.grid.fixedRows(), 1);
        QCOMPARE(t.grid.fixedColumns(), 0);
        QList<int> widths;
        for (int c = 0; c < 8; ++c)
            widths << t.grid.columnWidth(c);
        QCOMPARE(widths, (QList<int>{40, 160, 200, 100, 100, 200, 140, 140}));
    }

    // Only the total line is computed; both amounts of a line are typed.
    void recompute()
    {
        ListTableFixture t("tbl6", "2015");
        // An empty amount counts as zero and a grouped one is read as a number: 1000 + 0.5 gives
        // "1,000.50", and empty + 1,234.25 gives "1,234.25".
        t.fill(3, 6, {"1000", ""});
        t.fill(4, 6, {"0.5", "1,234.25"});
        t.routines->recompute(t.grid);
        QCOMPARE(t.row(2, 6, 7), (QStringList{"1,000.50", "1,234.25"}));
        // The typed "1000" keeps its text, since recompute formats only what it writes to the
        // total line.
        QCOMPARE(t.row(3, 6, 7), (QStringList{"1000", ""}));

        // With no data line left, the totals become empty, not "0.00".
        t.grid.setRowCount(3);
        t.routines->recompute(t.grid);
        QCOMPARE(t.row(2, 0, 7), (QStringList{"2", "合计", "", "", "", "", "", ""}));

        t.fill(3, 6, {"", "-"});
        QVERIFY(t.recomputeThrows());
    }

    void editorsAndDrawing()
    {
        ListTableFixture t("tbl6", "2015");
        t.fill(3, 0, {"3"});
        using A = CellStyle::Align;
        const QList<ListTableFixture::CellCase> cases{
            {6, 2, false, edNormal, CellColors::Aqua, A::Right},
            {2, 2, false, edNormal, {}, A::Left},
            {3, 1, false, edNormal, {}, A::Center},
            {0, 3, false, edNormal, {}, A::Center},
            {1, 3, true, edNormal, CellColors::White, A::Center},
            {2, 3, true, edNormal, CellColors::White, A::Left},
            {4, 3, true, edDateEdit, CellColors::White, A::Center},
            {5, 3, true, edNormal, CellColors::White, A::Left},
            {7, 3, true, edFloatEditBtn, CellColors::White, A::Right},
        };
        QCOMPARE(t.cellsDiffering(cases), QStringList());
        // The number format applies to drawing only where the text is a number; other text is
        // shown as typed.
        t.fill(3, 6, {"1234.5", "abc"});
        QCOMPARE(t.grid.shownText(6, 3), "1,234.50");
        QCOMPARE(t.grid.shownText(7, 3), "abc");
    }

    // An empty table stores just its total line; stored lines 2 and 4 give five rows and row 3 is stored back as
    // an empty line. The 合计 line is stored as a recompute of the lines gives it, whatever it held.
    void loadAndSave()
    {
        ListTableFixture empty("tbl6", "2015");
        empty.sql("delete from tbl6");
        empty.routines->load(empty.grid);
        QCOMPARE(empty.grid.rowCount(), 3);
        QCOMPARE(empty.saveError(), QString());
        QCOMPARE(empty.rows("select * from tbl6"),
                 QStringList{"2|合计||1900-01-01|1900-01-01||0|0"});

        ListTableFixture t("tbl6", "2015");
        t.sql("delete from tbl6");
        t.sql("insert into tbl6 values (2, '合计', '', '1900-01-01', '1900-01-01', '', 1000, 0)");
        t.sql("insert into tbl6 values (4, 'R1', '推广', '2015-02-01', '1900-01-01', '讲座', 1000, 0)");
        t.routines->load(t.grid);
        QCOMPARE(t.grid.rowCount(), 5);
        QCOMPARE(t.row(2, 0, 7), (QStringList{"2", "合计", "", "", "", "", "1,000.00", ""}));
        // No record has line number 3, so even its 行次 stays empty.
        QCOMPARE(t.row(3, 0, 7), QStringList(8, QString()));
        QCOMPARE(t.row(4, 0, 7), (QStringList{"4", "R1", "推广", "2015-02-01", "", "讲座", "1,000.00", ""}));
        // No recompute follows this edit, so the 12.5 stored in the total line below has to come
        // from the save itself.
        t.grid.setCellText(7, 4, "12.5");
        QCOMPARE(t.saveError(), QString());
        QCOMPARE(t.rows("select * from tbl6 order by nLineID"),
                 (QStringList{"2|合计||1900-01-01|1900-01-01||1000|12.5", "3|||1900-01-01|1900-01-01||0|0",
                              "4|R1|推广|2015-02-01|1900-01-01|讲座|1000|12.5"}));
    }

    void saveFailure()
    {
        ListTableFixture t("tbl6", "2015");
        // There is no month 13, so the begin date cannot be stored.
        t.fill(3, 3, {"2015-13-01"});
        QCOMPARE(t.saveError(), "保存表6数据失败！");
    }
};

QTEST_GUILESS_MAIN(TestResultsPromotion)
#include "tst_results_promotion.moc"

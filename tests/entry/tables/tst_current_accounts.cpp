#include "TableFixture.h"

#include "core/common/QzError.h"

#include <QtTest>

namespace {

// The four totals of the 合计 line (row 3), columns 3, 4, 8 and 9.
QStringList totals(const ReportGridModel &g)
{
    return {g.cellText(3, 3), g.cellText(4, 3), g.cellText(8, 3), g.cellText(9, 3)};
}

} // namespace

// 表九 on tbl8: payables in columns 1 to 4, receivables in 6 to 9, the 合计 line in row 3, data lines from row 4;
// a line's nLineID is its row minus 1.
class TestCurrentAccounts : public QObject
{
    Q_OBJECT
private slots:
    // An empty table shows the bare form: headers, 栏次, the 合计 line without totals.
    void bareForm()
    {
        TableFixture t("tbl8");
        t.f.sql("update tblColWidth set lngColWidth = 150 * 12 where bytTableID = 8 and bytColID = 7");
        const auto opened = t.reopened();
        const ReportGridModel &g = *opened;
        QCOMPARE(g.columnCount(), 10);
        QCOMPARE(g.rowCount(), 4);
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedColumns(), 0);
        QCOMPARE(g.mergeAt(3, 0), QRect(1, 0, 4, 1));
        QCOMPARE(g.mergeAt(9, 0), QRect(6, 0, 4, 1));
        const QList<QStringList> rows{
            {"行", "其他应付款部分", "其他应付款部分", "其他应付款部分", "其他应付款部分", "行", "其他款应收款部分",
             "其他款应收款部分", "其他款应收款部分", "其他款应收款部分"},
            {"次", "单位或个人", "其他应付款理由", "年初数", "年末数", "次", "单位或个人", "其他款应收款理由", "年初数",
             "年末数"},
            {"1", "栏次", "1", "2", "3", "1", "栏次", "4", "5", "6"},
            {"2", "合计", "", "", "", "2", "合计", "", "", ""}};
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 10; ++c)
                QCOMPARE(g.cellText(c, r), rows[r][c]);
        QCOMPARE(g.columnWidth(5), 40);
        QCOMPARE(g.columnWidth(7), 150);
    }

    // Each record goes into row nLineID + 1 with its line number in both 行次 columns; a line number without a
    // record leaves an empty line without a number, which the next save stores as an empty record. The stored
    // totals show as stored; the save stores the sums of the lines in their place.
    void loadAndSaveAgain()
    {
        TableFixture t("tbl8");
        t.f.sql("insert into tbl8 values (2, '合计', '', 999, 0, '合计', '', 0, 5)");
        t.f.sql("insert into tbl8 values (3, '甲单位', '借款', 1234.5, 0, '乙', 'it''s', 0, 5)");
        t.f.sql("insert into tbl8 values (5, '丙', '', 0, 1, '', '', 0, 0)");
        t.routines->load(t.grid);
        QCOMPARE(t.grid.rowCount(), 7);
        QCOMPARE(totals(t.grid), (QStringList{"999.00", "", "", "5.00"}));
        QCOMPARE((QStringList{t.grid.cellText(0, 4), t.grid.cellText(1, 4), t.grid.cellText(2, 4),
                              t.grid.cellText(3, 4), t.grid.cellText(5, 4), t.grid.cellText(7, 4)}),
                 (QStringList{"3", "甲单位", "借款", "1,234.50", "3", "it's"}));
        for (int c = 0; c < 10; ++c)
            QCOMPARE(t.grid.cellText(c, 5), QString());
        QCOMPARE((QStringList{t.grid.cellText(0, 6), t.grid.cellText(5, 6), t.grid.cellText(4, 6)}),
                 (QStringList{"5", "5", "1.00"}));

        t.routines->save(t.grid);
        QCOMPARE(t.rows("select * from tbl8 order by nLineID"),
                 (QStringList{"2|合计||1234.5|1|合计||0|5", "3|甲单位|借款|1234.5|0|乙|it's|0|5", "4|||0|0|||0|0",
                              "5|丙||0|1|||0|0"}));
    }

    // Saving stores the lines from the 合计 line down, with "合计" in both halves whatever was typed there; what
    // is typed into the second 行次 column is never stored and the line number shows there again.
    void saveRewritesTotalLabelsAndDropsSecondLineNumber()
    {
        TableFixture t("tbl8");
        t.f.sql("insert into tbl8 (nLineID, sName1) values (9, 'gone')");
        t.grid.setRowCount(5);
        t.grid.setCellText(1, 3, "总计");
        t.grid.setCellText(6, 3, "");
        t.grid.setCellText(0, 4, "3");
        t.grid.setCellText(5, 4, "typed");
        t.grid.setCellText(6, 4, "应收单位");
        t.grid.setCellText(9, 4, "2,000");
        t.routines->save(t.grid);
        QCOMPARE(t.rows("select * from tbl8 order by nLineID"),
                 (QStringList{"2|合计||0|0|合计||0|2000", "3|||0|0|应收单位||0|2000"}));
        QCOMPARE(t.reopened()->cellText(5, 4), "3");
    }

    void saveFailure()
    {
        TableFixture t("tbl8");
        t.grid.setRowCount(6);
        t.grid.setCellText(3, 4, "10");
        t.grid.setCellText(8, 5, "1-2");
        QCOMPARE(t.saveFailure(), "保存表9数据失败！");
    }

    // The totals are exact fixed-point sums of the data lines, written also when 0; without a data line they are
    // emptied and the line's labels stay.
    void recompute_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QStringList>("line4"); // columns 3, 4, 8, 9
        QTest::addColumn<QStringList>("line5");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no data line") << 4 << QStringList{} << QStringList{} << QStringList{"", "", "", ""};
        QTest::newRow("empty line") << 5 << QStringList{"", "", "", ""} << QStringList{}
                                    << QStringList{"0.00", "0.00", "0.00", "0.00"};
        QTest::newRow("two lines") << 6 << QStringList{"1,000.50", "0.005", "", "-3"}
                                   << QStringList{"2", "0.005", "1234567.891", "1"}
                                   << QStringList{"1,002.50", "0.01", "1,234,567.89", "-2.00"};
    }
    void recompute()
    {
        QFETCH(int, rowCount);
        QFETCH(QStringList, line4);
        QFETCH(QStringList, line5);
        QFETCH(QStringList, expected);
        TableFixture t("tbl8");
        const int money[] = {3, 4, 8, 9};
        for (int i = 0; i < 4; ++i)
            t.grid.setCellText(money[i], 3, "9.00");
        t.grid.setRowCount(rowCount);
        for (int i = 0; i < line4.size(); ++i)
            t.grid.setCellText(money[i], 4, line4[i]);
        for (int i = 0; i < line5.size(); ++i)
            t.grid.setCellText(money[i], 5, line5[i]);
        t.routines->recompute(t.grid);
        QCOMPARE(totals(t.grid), expected);
        QCOMPARE((QStringList{t.grid.cellText(0, 3), t.grid.cellText(1, 3), t.grid.cellText(5, 3),
                              t.grid.cellText(6, 3)}),
                 (QStringList{"2", "合计", "2", "合计"}));
    }

    // A text that reads as no amount stops the recompute at its column; the totals before it are already new.
    void recomputeStopsAtUnreadableCell()
    {
        TableFixture t("tbl8");
        t.grid.setRowCount(5);
        t.grid.setCellText(3, 4, "5");
        t.grid.setCellText(8, 4, "-");
        t.grid.setCellText(9, 3, "7.00");
        QVERIFY_THROWS_EXCEPTION(QzError, t.routines->recompute(t.grid));
        QCOMPARE(totals(t.grid), (QStringList{"5.00", "0.00", "", "7.00"}));
    }

    void editorAndStyle_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("kind");
        QTest::addColumn<quint32>("fill"); // 0: the grid's own
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("money");
        const int left = int(CellStyle::Align::Left), center = int(CellStyle::Align::Center),
                  right = int(CellStyle::Align::Right);
        const quint32 white = CellColors::White, aqua = CellColors::Aqua;
        QTest::newRow("header row") << 3 << 1 << false << int(edNormal) << 0u << center << false;
        QTest::newRow("栏次 line") << 8 << 2 << false << int(edNormal) << 0u << center << false;
        QTest::newRow("total") << 4 << 3 << false << int(edNormal) << aqua << right << true;
        QTest::newRow("合计 label") << 6 << 3 << false << int(edNormal) << white << center << false;
        QTest::newRow("total line's reason") << 2 << 3 << false << int(edNormal) << white << left << false;
        QTest::newRow("line number") << 0 << 4 << false << int(edNormal) << 0u << center << false;
        QTest::newRow("second line number") << 5 << 4 << false << int(edNormal) << 0u << center << false;
        QTest::newRow("name") << 1 << 4 << true << int(edNormal) << white << center << false;
        QTest::newRow("reason") << 7 << 6 << true << int(edNormal) << white << left << false;
        QTest::newRow("amount") << 9 << 5 << true << int(edFloatEditBtn) << white << right << true;
    }
    void editorAndStyle()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, editable);
        QFETCH(int, kind);
        QFETCH(quint32, fill);
        QFETCH(int, align);
        QFETCH(bool, money);
        TableFixture t("tbl8");
        t.grid.setRowCount(7);
        const CellEditor editor = t.routines->editor(t.grid, column, row);
        QCOMPARE(editor.editable, editable);
        QCOMPARE(int(editor.kind), kind);
        CellStyle style;
        style.bold = true;
        t.routines->style(t.grid, column, row, style);
        QCOMPARE(style.fill.value_or(0u), fill);
        QCOMPARE(int(style.align), align);
        QCOMPARE(style.form == CellStyle::Form::Money, money);
        QVERIFY(!style.bold);
    }
};

QTEST_GUILESS_MAIN(TestCurrentAccounts)
#include "tst_current_accounts.moc"

/*
 * Checks the twelve-line figures form on tbl9 through its whole round trip: laying out the grid,
 * loading the stored record, saving it back, refusing an unreadable figure, and choosing editor
 * and style per cell. Each test constructs a TableFixture of its own, which brings the database, a
 * grid and the routines under test. Slots ending in _data fill a table of cases, and Qt Test runs
 * the slot of the matching name once per row of it. Records are seeded and read back with plain
 * SQL, so grid and storage are checked against each other.
 */
#include "TableFixture.h"

#include <QtTest>

// 表十 on tbl9: grid column 4 holds the figure of each line, column 5 its remark; grid row n is line n.
class TestBasicFigures : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        TableFixture t("tbl9");
        // Stored widths are twelve times the grid's, so 3600 comes back as 300. The form is opened
        // again after the update so that the new width is read; column 2, left alone, stays at
        // 200.
        t.f.sql("update tblColWidth set lngColWidth = 300 * 12 where bytTableID = 9 and bytColID = 5");
        const auto opened = t.reopened();
        const ReportGridModel &g = *opened;
        QCOMPARE(g.columnCount(), 6);
        QCOMPARE(g.rowCount(), 13);
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedColumns(), 0);
        QCOMPARE((QStringList{g.cellText(0, 0), g.cellText(4, 0), g.cellText(5, 0)}),
                 (QStringList{"行次", "全年累计数", "备注"}));
        QCOMPARE((QStringList{g.cellText(0, 1), g.cellText(1, 1), g.cellText(2, 1), g.cellText(3, 1)}),
                 (QStringList{"1", "一、专家经费", "（1）资助单位数", "个"}));
        QCOMPARE((QStringList{g.cellText(1, 8), g.cellText(2, 8), g.cellText(1, 9), g.cellText(3, 9)}),
                 (QStringList{"", "（2）资助专家人数", "五、引智经费筹集情况", "万元"}));
        QCOMPARE((QStringList{g.cellText(0, 12), g.cellText(2, 12), g.cellText(3, 12)}),
                 (QStringList{"12", "（4）引智归口管理部门人员数", "人"}));
        // Without a record the figures and remarks stay empty.
        for (int row = 1; row <= 12; ++row)
            QVERIFY(g.cellText(4, row).isEmpty() && g.cellText(5, row).isEmpty());
        QCOMPARE(g.columnWidth(2), 200);
        QCOMPARE(g.columnWidth(5), 300);
    }

    // Lines 1 to 8 show counts without decimals, lines 9 to 12 two decimals; zeros and NULLs show empty.
    void loadShowsEachLineInItsForm_data()
    {
        QTest::addColumn<QString>("column");
        // The stored value is pasted into the insert as an SQL literal, so text cases carry their
        // own quotes and NULL goes without.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("gridColumn");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("count") << "E0" << "1234" << 4 << 1 << "1,234";
        QTest::newRow("count with decimals, rounded") << "E7" << "3.5" << 4 << 8 << "4";
        QTest::newRow("count rounded down") << "E5" << "2.4999" << 4 << 6 << "2";
        QTest::newRow("zero count") << "E3" << "0" << 4 << 4 << "";
        QTest::newRow("amount in 万元") << "E14" << "1234.5" << 4 << 9 << "1,234.50";
        QTest::newRow("head count of line 12") << "E34" << "12" << 4 << 12 << "12.00";
        QTest::newRow("record from before E34") << "E34" << "NULL" << 4 << 12 << "";
        QTest::newRow("remark") << "E33" << "'捐款说明'" << 5 << 11 << "捐款说明";
        QTest::newRow("remark of line 12") << "E35" << "'人员'" << 5 << 12 << "人员";
    }
    void loadShowsEachLineInItsForm()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(int, gridColumn);
        QFETCH(int, row);
        QFETCH(QString, shown);
        TableFixture t("tbl9");
        // E8 and E25 belong to the through-2010 lines and show nowhere.
        t.f.sql(QStringLiteral("insert into tbl9 (nLineID, E8, E25, %1) values (1, 77, 'old', %2)").arg(column, stored));
        t.routines->load(t.grid);
        QCOMPARE(t.grid.cellText(gridColumn, row), shown);
        for (int r = 1; r <= 12; ++r) {
            // A leaked E8 would look different on a count line and on a two-decimal line, so both
            // spellings are ruled out.
            QVERIFY(t.grid.cellText(4, r) != "77.00" && t.grid.cellText(4, r) != "77");
            QVERIFY(t.grid.cellText(5, r) != "old");
        }
    }

    // Saving writes the one record: figures as their numbers, remarks as typed, the through-2010 columns as 0
    // and empty texts whatever they held. A count typed with decimals is stored as typed and, once shown without
    // decimals, stored as shown.
    void saveStoresTheRecord_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::newRow("first save inserts") << false;
        QTest::newRow("later saves update") << true;
    }
    void saveStoresTheRecord()
    {
        QFETCH(bool, hasRecord);
        TableFixture t("tbl9");
        if (hasRecord)
            t.f.sql("insert into tbl9 (nLineID, E0, E8, E13, E25, E30, E16) values (1, 99, 5, 6, 'x', 'y', 3)");
        t.routines->load(t.grid);
        t.grid.setCellText(4, 1, "1,234");
        t.grid.setCellText(4, 8, "3.5");
        // An emptied figure must be stored as 0; in the update case this replaces the 3 held by
        // E16.
        t.grid.setCellText(4, 11, "");
        t.grid.setCellText(4, 12, "2.25");
        // The apostrophe would end an SQL literal and the two dashes would start a comment if the
        // remark were pasted in unescaped.
        t.grid.setCellText(5, 1, "it's -- 备注");
        t.grid.setCellText(5, 12, "人员");
        t.routines->save(t.grid);
        // A single NULL among E8 to E13 would turn the whole sum NULL, so a 0 here also shows that
        // each of them holds a value.
        const QString record = "select nLineID, E0, E7, E16, E34, E17, E35, "
                               "E8 + E9 + E10 + E11 + E12 + E13, E25 || E26 || E27 || E28 || E29 || E30 from tbl9";
        QCOMPARE(t.rows(record), QStringList{"1|1234|3.5|0|2.25|it's -- 备注|人员|0|"});

        auto shown = t.reopened();
        QCOMPARE(shown->cellText(4, 1), "1,234");
        QCOMPARE(shown->cellText(4, 8), "4");
        QCOMPARE(shown->cellText(4, 12), "2.25");
        t.routines->save(*shown);
        QCOMPARE(t.rows(record), QStringList{"1|1234|4|0|2.25|it's -- 备注|人员|0|"});
    }

    // A figure that reads as no number fails with the message of the statement it was meant for and leaves the
    // record as it was.
    void saveFailure_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("message");
        QTest::newRow("insert, letters") << false << "abc" << "保存表10数据失败！";
        QTest::newRow("update, a dash") << true << "-" << "更新表10数据失败！";
    }
    void saveFailure()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, figure);
        QFETCH(QString, message);
        TableFixture t("tbl9");
        if (hasRecord)
            t.f.sql("insert into tbl9 (nLineID, E0, E17) values (1, 7, 'kept')");
        // Without a record this is an empty list, so the final comparison also proves that a
        // failed insert adds no row.
        const QStringList before = t.rows("select nLineID, E0, E17, E15 from tbl9");
        t.grid.setCellText(4, 1, "8");
        t.grid.setCellText(4, 10, figure);
        QCOMPARE(t.saveFailure(), message);
        QCOMPARE(t.rows("select nLineID, E0, E17, E15 from tbl9"), before);
    }

    void editorAndStyle_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("white");
        QTest::addColumn<int>("align");
        const int left = int(CellStyle::Align::Left), center = int(CellStyle::Align::Center),
                  right = int(CellStyle::Align::Right);
        QTest::newRow("figure") << 4 << 1 << true << int(edFloatEditBtn) << true << right;
        QTest::newRow("remark of line 12") << 5 << 12 << true << int(edNormal) << true << left;
        QTest::newRow("header over the figures") << 4 << 0 << false << int(edNormal) << false << center;
        QTest::newRow("line number") << 0 << 3 << false << int(edNormal) << false << center;
        QTest::newRow("unit") << 3 << 9 << false << int(edNormal) << false << center;
        QTest::newRow("group heading") << 1 << 1 << false << int(edNormal) << false << left;
        QTest::newRow("item") << 2 << 12 << false << int(edNormal) << false << left;
    }
    void editorAndStyle()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, editable);
        QFETCH(int, kind);
        QFETCH(bool, white);
        QFETCH(int, align);
        TableFixture t("tbl9");
        const CellEditor editor = t.routines->editor(t.grid, column, row);
        QCOMPARE(editor.editable, editable);
        QCOMPARE(int(editor.kind), kind);
        CellStyle style;
        t.routines->style(t.grid, column, row, style);
        // An unset fill compares unequal to White, so false covers both no fill and another
        // colour.
        QCOMPARE(style.fill == std::optional<quint32>(CellColors::White), white);
        QCOMPARE(int(style.align), align);
    }

    // Figures are drawn exactly as typed, and every cell in the grid's own font, the bold header included.
    void drawsAsTyped()
    {
        TableFixture t("tbl9");
        // Hands the grid's style requests to the routines, so shownText and cellStyle below
        // reflect their choices. The lambda holds t by reference and must not outlive this
        // function.
        t.grid.setStyler([&](int c, int r, CellStyle &s) { t.routines->style(t.grid, c, r, s); });
        t.grid.setCellText(4, 9, "1234.5");
        QCOMPARE(t.grid.shownText(4, 9), "1234.5");
        QVERIFY(t.grid.cellStyle(4, 0).bold);
        QVERIFY(!t.grid.cellStyle(4, 9).bold);
    }
};

QTEST_GUILESS_MAIN(TestBasicFigures)
#include "tst_basic_figures.moc"

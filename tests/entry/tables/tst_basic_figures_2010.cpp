/*
 * Checks the form that years through 2010 use on tbl9, in its two variants: a short one for new
 * data and a longer one for old data. The version text given to FixedFormFixture selects the
 * variant, and the two figure lists tell which E column each row then shows. Layout, loading and
 * editors run for both variants; saving and its failures run on the fixture's default one, the
 * nine-line form. Expected cells are written as "column,row=text", and the same notation serves
 * for typing into the grid and for reading it back.
 */
#include "FixedFormFixture.h"

#include "core/data/DataVersion.h"

#include <QtTest>

namespace {

// A null string stands for new data; the fixture then builds the nine-line form.
QString versionOf(bool old)
{
    return old ? DataVersion::oldVersionText() : QString();
}

// The figure column k shown on each grid row from row 1; its remark is column k + 17.
const QList<int> kNewFigures{0, 1, 3, 4, 5, 6, 14, 15, 16};
// Indexed by grid row minus 1. Row 7 is E14 in the new list but E6 here, where E14 comes only on
// row 15; this is why the money rows differ between the variants.
const QList<int> kOldFigures{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

} // namespace

// 表九 through 2010 on tbl9: nine lines for new data, seventeen for old; column 4 the figure, column 5 its remark.
class TestBasicFigures2010 : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<bool>("old");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("texts");
        // Cells common to both variants; each case appends the lines on which they differ. An
        // entry such as "1,2=" demands an empty cell, here because the heading is not repeated
        // within its group.
        const QStringList header{"0,0=行次", "1,0=科目名称", "2,0=项目名称", "3,0=单位", "4,0=全年累计数",
                                 "5,0=备注", "0,1=1", "1,1=一、专家经费", "2,1=（1）资助单位数", "3,1=个",
                                 "1,2=", "2,2=（2）资助专家人数", "3,2=人"};
        QTest::newRow("new") << false << 10
                             << header + QStringList{"1,3=二、软件及集成电路引智专项经费", "1,7=四、引智经费筹集情况",
                                                     "2,7=（1）本地区、本部门引智经费拨款数", "3,7=万元", "1,8=",
                                                     "0,9=9", "2,9=（3）国外捐款"};
        QTest::newRow("old") << true << 18
                             << header + QStringList{"2,3=其中：独联体专家人数", "1,8=四、引智活动经费",
                                                     "2,9=其中：我方提供住宿等费用的团、组数", "3,10=人次",
                                                     "1,13=五、突出贡献奖励费", "2,14=（2）奖励专家人数",
                                                     "1,15=六、引智经费筹集情况", "3,17=万元", "0,17=17"};
    }
    void layout()
    {
        QFETCH(bool, old);
        QFETCH(int, rows);
        QFETCH(QStringList, texts);
        FixedFormFixture f("2008", "tbl9", versionOf(old));
        // With the stored widths gone, laying out again must fall back to the built-in widths
        // compared below.
        f.sql("delete from tblColWidth where bytTableID = 9");
        f.routines->layout(f.grid);
        QCOMPARE(f.grid.columnCount(), 6);
        QCOMPARE(f.grid.rowCount(), rows);
        QCOMPARE(f.grid.fixedRows(), 1);
        // The expected list is also the request: its entries name the cells to read, and the
        // result matches only if each text agrees.
        QCOMPARE(f.texts(texts), texts);
        QList<int> widths;
        for (int c = 0; c < 6; ++c)
            widths << f.grid.columnWidth(c);
        QCOMPARE(widths, (QList<int>{40, 200, 200, 40, 120, 240}));
        QVERIFY(!f.routines->gridOptions().rowSizing);
    }

    // Counts "#,##0", the 万元 amounts as money, both empty when 0; remarks as stored. New data leaves E2, E7 to E13
    // and their remarks unshown.
    void load_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("new") << false;
        QTest::newRow("old") << true;
    }
    void load()
    {
        QFETCH(bool, old);
        FixedFormFixture f("2008", "tbl9", versionOf(old));
        // Only the special cases are listed; any other figure is stored as 10 + k, so each column
        // has its own value and a line reading the wrong column is noticed.
        const QMap<int, QString> stored{{0, "1200"}, {1, "0"}, {3, "3.5"}, {14, "1200.5"}, {15, "0.004"}};
        // 0.004 shows as 0.00 and not as empty: a figure is blanked when the stored value is 0,
        // not when it rounds to 0. E16 is listed because its default 26 needs decimals.
        const QMap<int, QString> shown{{0, "1,200"}, {1, ""}, {3, "4"}, {14, "1,200.50"}, {15, "0.00"}, {16, "26.00"}};
        QStringList sets;
        // For k = 14 this yields "E14 = 1200.5, E31 = '备注14'". The remark of k = 1 is NULL, to
        // check that it loads as an empty cell.
        for (int k = 0; k <= 16; ++k)
            sets << QStringLiteral("E%1 = %2, E%3 = %4")
                        .arg(k)
                        .arg(stored.value(k, QString::number(10 + k)))
                        .arg(k + 17)
                        .arg(k == 1 ? QStringLiteral("NULL") : QStringLiteral("'备注%1'").arg(k));
        f.sql("insert into tbl9 (nLineID) values (1)");
        f.sql("update tbl9 set " + sets.join(','));
        f.load();
        const QList<int> &figures = old ? kOldFigures : kNewFigures;
        QStringList expected;
        for (int row = 1; row <= figures.size(); ++row) {
            // With new data row 3 gives k = 3, so the cell must read 4 (3.5 rounded) and its
            // remark 备注3; E2, stored as 12, must not turn up there.
            const int k = figures[row - 1];
            expected << QStringLiteral("4,%1=").arg(row) + shown.value(k, QString::number(10 + k))
                     << QStringLiteral("5,%1=").arg(row) + (k == 1 ? QString() : QStringLiteral("备注%1").arg(k));
        }
        QCOMPARE(f.texts(expected), expected);
    }

    // Columns 4 and 5 are the entry cells, white; nothing is computed. New data types figures with the decimal
    // editor and remarks as text; old data types every cell below the header as text. Only the 万元 figures are
    // drawn as money; the grid's own font stays, the header's bold one included.
    void editorsAndPainting_data()
    {
        QTest::addColumn<bool>("old");
        QTest::addColumn<QList<int>>("moneyRows");
        QTest::newRow("new") << false << QList<int>{7, 8, 9};
        QTest::newRow("old") << true << QList<int>{15, 16, 17};
    }
    void editorsAndPainting()
    {
        QFETCH(bool, old);
        QFETCH(QList<int>, moneyRows);
        FixedFormFixture f("2008", "tbl9", versionOf(old));
        for (int r = 0; r < f.grid.rowCount(); ++r) {
            for (int c = 0; c < 6; ++c) {
                const bool entered = r > 0 && (c == 4 || c == 5);
                const CellEditor editor = f.grid.cellEditor(c, r);
                // In old data editable and white do not coincide: headings, units and line numbers
                // can be typed into as well, yet only columns 4 and 5 are filled.
                QCOMPARE(editor.editable, old ? r > 0 : entered);
                QCOMPARE(editor.kind, entered && c == 4 && !old ? edFloatEditBtn : edNormal);
                const CellStyle style = f.grid.cellStyle(c, r);
                QCOMPARE(style.fill, entered ? std::optional(CellColors::White) : std::nullopt);
                QCOMPARE(style.form, c == 4 && moneyRows.contains(r) ? CellStyle::Form::Money : CellStyle::Form::AsTyped);
                QCOMPARE(style.align, r == 0 || c == 0 || c == 3 ? CellStyle::Align::Center
                                      : c == 4                   ? CellStyle::Align::Right
                                                                 : CellStyle::Align::Left);
            }
        }
        QVERIFY(f.grid.cellStyle(1, 0).bold);
        // Both cells get plain text. The count keeps it as typed, while the money cell is
        // regrouped for drawing only.
        f.type({"4,1=1200", QStringLiteral("4,%1=1234.5").arg(moneyRows[0])});
        QCOMPARE((QStringList{f.grid.shownText(4, 1), f.grid.shownText(4, moneyRows[0])}),
                 (QStringList{"1200", "1,234.50"}));
    }

    // New data stores the nine lines and the constants: E2 and E7 to E13 as 0, E19 and E24 to E30 as empty texts,
    // on update and insert alike; E34 and E35 of the later layout are not written.
    void saveAndReload_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("saved");
        // The fields follow the select below. The lone 1 is the result of comparing the joined
        // texts with '', and the trailing 9 and z are E34 and E35, which an update must leave
        // alone; after an insert they are NULL.
        QTest::newRow("update") << true << "1|1200|0|1234.5|备注|0|1|9|z";
        QTest::newRow("insert") << false << "1|1200|0|1234.5|备注|0|1|null|null";
    }
    void saveAndReload()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, saved);
        FixedFormFixture f("2008", "tbl9");
        if (hasRecord)
            f.sql("insert into tbl9 (nLineID, E1, E2, E7, E8, E13, E19, E24, E30, E34, E35) "
                  "values (1, 5, 5, 6, 6, 6, 'x', 'y', 'y', 9, 'z')");
        f.load();
        // Row 2 is E1 and row 7 is E14. The emptied row 2 must replace the stored 5 with 0, and
        // the thousands separators must be gone from the record.
        f.type({"4,1=1,200", "4,2=", "4,7=1,234.5", "5,1=备注"});
        // An empty string means the save succeeded; otherwise the error message comes back, as the
        // failure cases below rely on.
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E1, E14, E17, E2 + E7 + E8 + E9 + E10 + E11 + E12 + E13, "
                           "E19 || E24 || E25 || E26 || E27 || E28 || E29 || E30 = '', coalesce(E34, 'null'), "
                           "coalesce(E35, 'null')"),
                 QStringList{saved});
        const auto reopened = f.fixture.reopened(f.tab);
        QCOMPARE((QStringList{reopened->cellText(4, 1), reopened->cellText(4, 7), reopened->cellText(5, 1)}),
                 (QStringList{"1,200", "1,234.50", "备注"}));
    }

    void aFailingFigure_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("message");
        QTest::newRow("a dash, update") << true << "-" << "更新表9数据失败！";
        QTest::newRow("letters, insert") << false << "abc" << "保存表9数据失败！";
    }
    void aFailingFigure()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, figure);
        QFETCH(QString, message);
        FixedFormFixture f("2008", "tbl9");
        if (hasRecord)
            f.sql("insert into tbl9 (nLineID, E0) values (1, 3)");
        f.type({"4,1=7", "4,3=" + figure});
        QCOMPARE(f.save(), message);
        // The valid 7 typed for E0 must not be stored either: the old 3 remains, or no record
        // exists at all.
        QCOMPARE(f.records("E0"), hasRecord ? QStringList{"3"} : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBasicFigures2010)
#include "tst_basic_figures_2010.moc"

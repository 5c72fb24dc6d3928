/*
 * Checks the 2010 form of the table kept in tbl2, where the data version decides between a grid of
 * 13 rows for new data and one of 15 for old. Cells are written as text such as "5,8=2", column
 * before row, and the same notation serves for typing amounts and for comparing what the grid
 * holds. The cell maps tell the load test where a stored column belongs, and the point lists split
 * the amount cells into entered and computed ones for the painting and recompute tests. The save
 * tests follow typed amounts into the table and back into a reopened grid.
 */
#include "FixedFormFixture.h"

#include "core/common/QzError.h"
#include "core/data/DataVersion.h"

#include <QtTest>

namespace {

QString versionOf(bool old)
{
    return old ? DataVersion::oldVersionText() : QString();
}

// Where each stored column of tbl2 shows, "column=gridColumn,gridRow". E9 (其他) and E10 (宣传费) change places
// between the versions; the new lines show neither E12 nor E13.
const QStringList kNewCells{"E0=2,1", "E1=2,2", "A0=2,3", "A1=2,5", "E2=2,6", "E3=2,7", "A2=2,12",
                            "A3=5,1", "E4=5,2", "E5=5,3", "E6=5,4", "E7=5,5", "A4=5,6", "E8=5,7",
                            "E10=5,8", "E9=5,9", "E11=5,10", "A5=5,12"};
// Old data has two more rows on both sides, so A2 moves from row 12 to row 14, while A5 stays in
// row 12 and E12 and E13 follow below it.
const QStringList kOldCells{"E0=2,1", "E1=2,2", "A0=2,3",  "A1=2,5",  "E2=2,6",   "E3=2,7",   "A2=2,14",
                            "A3=5,1", "E4=5,2", "E5=5,3",  "E6=5,4",  "E7=5,5",   "A4=5,6",   "E8=5,7",
                            "E9=5,8", "E10=5,9", "E11=5,10", "A5=5,12", "E12=5,13", "E13=5,14"};

// Takes bare "column,row" texts without a "=" part, so "5,10" becomes QPoint(5, 10). The lists
// below call it while the program's globals are being initialised, so it must not rely on one
// defined further down.
QList<QPoint> points(const QStringList &cells)
{
    QList<QPoint> list;
    for (const QString &cell : cells) {
        const QStringList place = cell.split(',');
        list << QPoint(place[0].toInt(), place[1].toInt());
    }
    return list;
}

// These twelve cells and the six computed ones below make up the 18 entries of kNewCells. A cell
// added to the map needs a place in one of the two lists as well.
const QList<QPoint> kNewEntered = points({"2,1", "2,2", "2,6", "2,7", "5,2", "5,3", "5,4", "5,5", "5,7", "5,8",
                                          "5,9", "5,10"});
const QList<QPoint> kNewComputed = points({"2,3", "2,5", "2,12", "5,1", "5,6", "5,12"});
// Built from kNewEntered, which must stay above it: globals in one source file are initialised in
// the order of their definitions.
const QList<QPoint> kOldEntered = kNewEntered + points({"5,13", "5,14"});
const QList<QPoint> kOldComputed = points({"2,3", "2,5", "2,14", "5,1", "5,6", "5,12"});

// Marks cells with the text "old", which no formula can produce. A cell still showing it after a
// recompute was not rewritten.
QStringList holdingOld(const QList<QPoint> &cells)
{
    QStringList list;
    for (const QPoint &p : cells)
        list << QStringLiteral("%1,%2=old").arg(p.x()).arg(p.y());
    return list;
}

} // namespace

// 表二 through 2010 on tbl2: 24 lines for new data, 28 for old.
class TestIncomeExpenditure2010 : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<bool>("old");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("texts");
        // The texts around the column break pin the numbering: the left half ends with 12 and the
        // right one starts with 13. With 14 lines to a side, old data breaks between 14 and 15 and
        // ends at 28.
        QTest::newRow("new") << false << 13
                             << QStringList{"0,0=科目名称", "5,0=金额", "1,12=12", "4,1=13", "4,12=24",
                                            "0,12=三、本年收入合计数", "3,1=四、本年支出合计", "3,8=      宣传费",
                                            "3,9=      其他", "3,11=", "0,4=", "3,12=五、本年拨入经费结余"};
        QTest::newRow("old") << true << 15
                             << QStringList{"0,2=    拨入经费结余调整数（调减用-号）", "1,14=14", "4,1=15", "4,14=28",
                                            "0,13=", "0,14=本年收入总计", "3,1=三、本年支出合计",
                                            "3,8=      资助费", "3,9=      宣传费", "3,11=",
                                            "3,12=四、本年拨入经费结余", "3,13=    其中：拨入经费",
                                            "3,14=          银行存款和现金"};
    }
    void layout()
    {
        QFETCH(bool, old);
        QFETCH(int, rows);
        QFETCH(QStringList, texts);
        FixedFormFixture f("2010", "tbl2", versionOf(old));
        // With no stored widths left for the table, the layout has to use its defaults, which are
        // the same for both versions.
        f.sql("delete from tblColWidth where bytTableID = 2");
        f.routines->layout(f.grid);
        QCOMPARE(f.grid.columnCount(), 6);
        QCOMPARE(f.grid.rowCount(), rows);
        QCOMPARE(f.grid.fixedRows(), 1);
        // f.texts() takes the places from the list and returns it with the texts found there, so
        // one comparison covers the whole list and a failure names the cell.
        QCOMPARE(f.texts(texts), texts);
        QList<int> widths;
        for (int c = 0; c < 6; ++c)
            widths << f.grid.columnWidth(c);
        QCOMPARE(widths, (QList<int>{200, 40, 160, 200, 40, 160}));
    }

    // Each version's columns in its own cells, as money; every other amount cell stays empty.
    void load_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("new") << false;
        QTest::newRow("old") << true;
    }
    void load()
    {
        QFETCH(bool, old);
        FixedFormFixture f("2010", "tbl2", versionOf(old));
        QStringList columns;
        for (int i = 0; i <= 13; ++i)
            columns << QStringLiteral("E%1").arg(i);
        for (int i = 0; i <= 5; ++i)
            columns << QStringLiteral("A%1").arg(i);
        QStringList sets;
        // E0 to E13 get 1000 to 1013 and A0 to A5 get 1014 to 1019. E12 and E13 are filled for new
        // data too, so that showing them by mistake would be noticed.
        for (int i = 0; i < columns.size(); ++i)
            sets << QStringLiteral("%1 = %2").arg(columns[i]).arg(1000 + i);
        f.sql("update tbl2 set " + sets.join(',') + " where nLineID = 1");
        f.load();

        QMap<QString, QString> shownAt; // "column,row" -> text
        for (const QString &cell : old ? kOldCells : kNewCells) {
            const int i = int(columns.indexOf(cell.section('=', 0, 0)));
            shownAt[cell.section('=', 1)] = QStringLiteral("1,0%1.00").arg(i, 2, 10, QLatin1Char('0'));
        }
        QStringList expected;
        // Walks the amount columns from below the header. A cell missing from shownAt yields an
        // empty text, so the comparison also proves that the remaining amount cells are blank.
        for (int c : {2, 5})
            for (int r = 1; r < f.grid.rowCount(); ++r)
                expected << QStringLiteral("%1,%2=").arg(c).arg(r) + shownAt.value(QStringLiteral("%1,%2").arg(c).arg(r));
        QCOMPARE(f.texts(expected), expected);
    }

    // New data, the six formulas in their order: single lines read a lone "-" as 0, the sums of the 引智活动 and
    // expenditure lines do not and end the recompute there; later formulas read what earlier ones wrote.
    void recompute_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<QStringList>("expected");
        // "1,2,3" reads as 123 once its separators are dropped. Cell 5,6 is 1 + 2 + 3 = 6, and 5,1
        // adds it to 5,2 and 5,10: 10 + 6 + 4 = 20. The balance in 5,12 is 1,123 - 20 = 1,103.
        QTest::newRow("dashes in single lines, separators")
            << QStringList{"2,1=-", "2,2=1,2,3", "2,6=1000", "2,7=-", "5,2=10", "5,7=1", "5,8=2", "5,9=3",
                           "5,10=4"}
            << false
            << QStringList{"2,3=123.00", "2,5=1,000.00", "2,12=1,123.00", "5,6=6.00", "5,1=20.00",
                           "5,12=1,103.00"};
        // The income side is computed first, so its three results are new. The dash then ends the
        // run at 5,6, and the total and the balance after it keep "old".
        QTest::newRow("a dash in 专家招待费 stops at 引智活动")
            << QStringList{"2,1=5", "2,6=7", "5,7=-", "5,2=1"} << true
            << QStringList{"2,3=5.00", "2,5=7.00", "2,12=12.00", "5,6=old", "5,1=old", "5,12=old"};
        // Cell 5,6 does not include 5,2 and is still computed as 3.00; the dash is met one formula
        // later, in 5,1.
        QTest::newRow("a dash in 专家经费 stops at the expenditure total")
            << QStringList{"5,2=-", "5,9=3"} << true
            << QStringList{"2,12=0.00", "5,6=3.00", "5,1=old", "5,12=old"};
        // 0.004999 becomes 0.01, which fits rounding to five decimals, 0.00500, and then to two;
        // going straight to two would give 0.00. The 0.02 in 2,12 adds the written 0.01 twice, and
        // 0.02 - 100.00 gives -99.98.
        QTest::newRow("five decimals, a negative balance")
            << QStringList{"2,1=0.004999", "2,6=0.004999", "5,3=100.00001"} << false
            << QStringList{"2,3=0.01", "2,5=0.01", "2,12=0.02", "5,6=0.00", "5,1=100.00", "5,12=-99.98"};
    }
    void recompute()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, stops);
        QFETCH(QStringList, expected);
        FixedFormFixture f("2010", "tbl2");
        // The marks also guard the order of the formulas: one that ran before its inputs were
        // rewritten would meet "old" in place of a number.
        f.type(holdingOld(kNewComputed));
        f.type(typed);
        if (stops)
            QVERIFY_THROWS_EXCEPTION(QzError, f.routines->recompute(f.grid));
        else
            f.routines->recompute(f.grid);
        QCOMPARE(f.texts(expected), expected);
    }

    void oldVersionComputesNothing()
    {
        FixedFormFixture f("2010", "tbl2", DataVersion::oldVersionText());
        f.type(holdingOld(kOldComputed));
        // With new data these two amounts would change the sums in both halves, so unchanged marks
        // show that no formula ran.
        f.type({"2,1=1", "5,2=2"});
        f.routines->recompute(f.grid);
        QCOMPARE(f.texts(holdingOld(kOldComputed)), holdingOld(kOldComputed));
    }

    // New data: the twelve entry cells take decimals, nothing else is typed; old data: plain typing below the
    // header. Entry cells white (drawn as money), computed ones aqua, the rest cream.
    void editorsAndPainting_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("new") << false;
        QTest::newRow("old") << true;
    }
    void editorsAndPainting()
    {
        QFETCH(bool, old);
        FixedFormFixture f("2010", "tbl2", versionOf(old));
        const QList<QPoint> &entered = old ? kOldEntered : kNewEntered;
        const QList<QPoint> &computed = old ? kOldComputed : kNewComputed;
        for (int r = 0; r < f.grid.rowCount(); ++r) {
            for (int c = 0; c < 6; ++c) {
                const bool isEntered = entered.contains(QPoint(c, r));
                const CellEditor editor = f.grid.cellEditor(c, r);
                // For old data even caption and number cells are editable below the header, with
                // the plain editor. The fill and the money format still follow the entered and
                // computed lists in both versions.
                QCOMPARE(editor.editable, old ? r > 0 : isEntered);
                QCOMPARE(editor.kind, isEntered && !old ? edFloatEditBtn : edNormal);
                const CellStyle style = f.grid.cellStyle(c, r);
                const std::optional<quint32> fill = isEntered                        ? CellColors::White
                                                    : computed.contains(QPoint(c, r)) ? std::optional(CellColors::Aqua)
                                                                                      : std::nullopt;
                QCOMPARE(style.fill, fill);
                QCOMPARE(style.form, isEntered ? CellStyle::Form::Money : CellStyle::Form::AsTyped);
                QCOMPARE(style.align, r == 0 || c == 1 || c == 4 ? CellStyle::Align::Center
                                      : c == 2 || c == 5         ? CellStyle::Align::Right
                                                                 : CellStyle::Align::Left);
            }
        }
    }

    // The twenty values of the mapping, E9 from row 9 and E10 from row 8, E12 and E13 as 0 on update and insert
    // alike; the later E14 to E17 are not written. Reopened, the grid shows what was saved.
    void saveAndReload_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("saved");
        // E9 is 3 and E10 is 2 because the typed rows 8 and 9 cross over on their way to the
        // columns. A4 is 1 + 2 + 3 = 6, and A5 is 0 because the income of 10 meets an expenditure
        // of 6 + 4.
        QTest::newRow("update") << true << "1|1|3|2|4|0|0|7|6|0";
        QTest::newRow("insert") << false << "1|1|3|2|4|0|0|null|6|0";
    }
    void saveAndReload()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, saved);
        FixedFormFixture f("2010", "tbl2");
        // The values 5 and 6 show that an update resets E12 and E13 to 0, and the 7 shows that it
        // leaves E14 alone. After an insert E14 is null, which the query turns into the word
        // "null" to keep it apart from an empty text.
        f.sql(hasRecord ? "update tbl2 set E12 = 5, E13 = 6, E14 = 7" : "delete from tbl2");
        f.load();
        f.type({"5,7=1", "5,8=2", "5,9=3", "5,10=4", "2,1=10"});
        f.routines->recompute(f.grid);
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E8, E9, E10, E11, E12, E13, coalesce(E14, 'null'), A4, A5"), QStringList{saved});
        const auto reopened = f.fixture.reopened(f.tab);
        // The balance was saved as 0, so the reopened grid shows an empty cell where the recompute
        // had written "0.00".
        QCOMPARE((QStringList{reopened->cellText(5, 8), reopened->cellText(5, 9), reopened->cellText(5, 12)}),
                 (QStringList{"2.00", "3.00", ""}));
    }

    // A lone "-" that the recompute reads as 0 is no amount to store.
    void aDashFailsTheStatement_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("message");
        QTest::newRow("update") << true << "更新表2数据失败！";
        QTest::newRow("insert") << false << "保存表2数据失败！";
    }
    void aDashFailsTheStatement()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, message);
        FixedFormFixture f("2010", "tbl2");
        if (!hasRecord)
            f.sql("delete from tbl2");
        f.type({"2,1=7", "5,7=-"});
        QCOMPARE(f.save(), message);
        // E0 must still be 0 although 7 was typed into its cell: a dash in one column makes the
        // statement fail as a whole, and no valid amount is stored beside it.
        QCOMPARE(f.records("E0"), hasRecord ? QStringList{"0"} : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestIncomeExpenditure2010)
#include "tst_income_expenditure_2010.moc"

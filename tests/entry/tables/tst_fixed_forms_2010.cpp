/*
 * Checks three fixed-layout entry forms, kept in tbl1, tbl2 and tbl9, against lists of cell
 * coordinates written out by hand. Input and expectation share the notation "column,row=text", so
 * one helper list can fill a grid and also describe what it must show. Each test takes its rows
 * from the slot of the same name ending in _data and builds its own fixture, so no state passes
 * from row to row. The fullest path runs from SQL through load, typing and recompute to save, then
 * to the stored record and a reopened grid. Recompute has to come before save there, because the
 * save stores the computed cells as they stand in the grid.
 */
#include "FixedFormFixture.h"

#include "core/common/QzError.h"
#include "core/data/DataVersion.h"

#include <QtTest>

namespace {

// Supplies the fixture's third argument: the old-version text, or an empty string for new data.
// Tests that deal with new data alone leave the argument out.
QString versionOf(bool old)
{
    return old ? DataVersion::oldVersionText() : QString();
}

// "column,row column,row ..."
QList<QPoint> points(const QString &cells)
{
    // Cuts at blanks, skipping empty pieces, and puts the column into x and the row into y: "2,3
    // 6,9" gives the points (2,3) and (6,9). A part that is no number turns into 0 without an
    // error, so a typing mistake in the lists moves a cell instead of failing here.
    QList<QPoint> list;
    for (const QString &cell : cells.split(' ', Qt::SkipEmptyParts))
        list << QPoint(cell.section(',', 0, 0).toInt(), cell.section(',', 1).toInt());
    return list;
}

// Gives all the cells one text: the point (2,2) with "old" becomes "2,2=old". The recompute test
// fills the computed cells with such a list and, for old data, expects the same list back.
QStringList holding(const QList<QPoint> &cells, const QString &text)
{
    QStringList list;
    for (const QPoint &p : cells)
        list << QStringLiteral("%1,%2=%3").arg(p.x()).arg(p.y()).arg(text);
    return list;
}

// Entry and computed cells of each form.
const QList<QPoint> kBalanceEntered = points("2,3 2,4 2,5 2,7 3,3 3,4 3,5 3,7 6,3 6,6 7,3 7,6");
// The cells 6,7, 6,8, 7,7 and 7,8 are in neither list. They are mapped to E11, E12, E14 and E15
// and count in the sums at 6,5 and 7,5, yet in new data they open no editor and keep the grid's
// own fill.
const QList<QPoint> kBalanceComputed = points("2,2 3,2 2,9 3,9 6,2 7,2 6,5 7,5 6,9 7,9");
const QList<QPoint> kIncomeEntered = points("2,1 2,2 2,6 2,7 5,2 5,3 5,4 5,5 5,7 5,8 5,9 5,10");
const QList<QPoint> kIncomeComputed = points("2,3 2,5 2,12 5,1 5,6 5,12");
// Objects of one source file are initialised in the order of their definitions, so this list must
// stay below kIncomeEntered, which it copies. The two added cells are those of E12 and E13.
const QList<QPoint> kOldIncomeEntered = kIncomeEntered + points("5,13 5,14");
// Only the left total moves, from row 12 to row 14. The balance stays at 5,12, with the two extra
// entry cells below it.
const QList<QPoint> kOldIncomeComputed = points("2,3 2,5 2,14 5,1 5,6 5,12");
const QList<QPoint> kFiguresEntered = points("4,1 5,1 4,2 5,2 4,3 5,3 4,4 5,4 4,5 5,5 4,6 5,6 4,7 5,7 4,8 5,8 4,9 5,9");

// Old data has 17 rows, each with a figure in column 4 and its remark in column 5, which makes 34
// entry cells against the 18 of new data.
QList<QPoint> oldFiguresEntered()
{
    QList<QPoint> cells;
    for (int row = 1; row <= 17; ++row)
        cells << QPoint(4, row) << QPoint(5, row);
    return cells;
}

// tbl1 computes the same cells in both versions, so the flag matters for tbl2 alone. tbl9 falls
// through to the empty list: the painting test then expects no aqua cell in it.
QList<QPoint> computedOf(const QString &table, bool old)
{
    if (table == "tbl1")
        return kBalanceComputed;
    if (table == "tbl2")
        return old ? kOldIncomeComputed : kIncomeComputed;
    return {};
}

// The stored column -> cell of each form's mapping, "column=gridColumn,gridRow".
const QStringList kBalanceCells{"E0=2,3",  "E1=2,4",  "E2=2,5",  "E3=3,3",  "E4=3,4",  "E5=3,5",  "E6=2,7",
                                "E7=3,7",  "E8=6,3",  "E9=7,3",  "E10=6,6", "E11=6,7", "E12=6,8", "E13=7,6",
                                "E14=7,7", "E15=7,8", "A0=2,2",  "A1=3,2",  "A2=2,9",  "A3=3,9",  "A4=6,2",
                                "A5=7,2",  "A6=6,5",  "A7=7,5",  "A8=6,9",  "A9=7,9"};
// E9 (其他) and E10 (宣传费) change places between the versions; the new lines show neither E12 nor E13.
const QStringList kIncomeCells{"E0=2,1", "E1=2,2", "A0=2,3", "A1=2,5",  "E2=2,6",  "E3=2,7",
                               "A2=2,12", "A3=5,1", "E4=5,2", "E5=5,3", "E6=5,4",  "E7=5,5",
                               "A4=5,6", "E8=5,7", "E10=5,8", "E9=5,9", "E11=5,10", "A5=5,12"};
// The order counts as well as the pairs, since the position in the list picks the stored amount.
// E9 stands at index 14 and E10 at 15, so 5,8 must show 1,014.00 and 5,9 1,015.00; reading the two
// columns the wrong way round would swap the amounts.
const QStringList kOldIncomeCells{"E0=2,1",  "E1=2,2",  "A0=2,3",   "A1=2,5",   "E2=2,6",  "E3=2,7",   "A2=2,14",
                                  "A3=5,1",  "E4=5,2",  "E5=5,3",   "E6=5,4",   "E7=5,5",  "A4=5,6",   "E8=5,7",
                                  "E9=5,8",  "E10=5,9", "E11=5,10", "A5=5,12",  "E12=5,13", "E13=5,14"};

// A stored value for column i of a mapping and the text it shows as money: 1,000.00 + i, with a few telling ones.
struct Shown
{
    // Pasted into the SQL as it stands, which is why the text NULL works here as a real NULL.
    QString stored;
    QString text;
};
Shown moneyFor(int i)
{
    // These take the first five positions of every mapping. 0.004 and 0 are both there because
    // they differ on screen: a small amount that rounds to nothing shows "0.00", while a stored
    // zero shows an empty cell.
    static const QList<Shown> special{{"1200.5", "1,200.50"}, {"-20", "-20.00"}, {"0.004", "0.00"}, {"0", ""},
                                      {"NULL", ""}};
    // The index is padded to two digits, so i = 7 stores 1007 and expects "1,007.00". The pattern
    // holds up to index 99; the longest mapping, with 26 entries, ends at 25.
    return i < special.size() ? special[i] : Shown{QString::number(1000 + i), QStringLiteral("1,0%1.00").arg(i, 2, 10, QLatin1Char('0'))};
}

// The update that fills every mapped column, and every amount cell of the amount columns as it then shows (empty
// where the mapping puts nothing).
void addMoneyLoad(const char *name, const char *table, bool old, const QStringList &cells, QList<int> amountColumns,
                  int firstRow, int rows)
{
    QStringList sets;
    QMap<QString, QString> shownAt;
    // Takes each "E0=2,3" apart: the left part becomes an assignment in the update, the right part
    // the key under which the expected text is kept.
    for (int i = 0; i < cells.size(); ++i) {
        sets << cells[i].section('=', 0, 0) + " = " + moneyFor(i).stored;
        shownAt[cells[i].section('=', 1)] = moneyFor(i).text;
    }
    QStringList expected;
    // Walks the whole block of amount cells and not just the mapped ones. A cell missing from the
    // map yields an empty text, so "2,8=" demands that nothing was loaded there.
    for (int c : amountColumns)
        for (int r = firstRow; r < rows; ++r)
            expected << QStringLiteral("%1,%2=").arg(c).arg(r) + shownAt.value(QStringLiteral("%1,%2").arg(c).arg(r));
    // An update adds no record, so this relies on the table already holding one when the statement
    // runs.
    QTest::newRow(name) << table << old << QStringList{QStringLiteral("update %1 set %2").arg(table, sets.join(','))}
                        << expected;
}

// tbl9: figure k and its remark k + 17 on each row; counts "#,##0", the 万元 amounts as money.
void addFiguresLoad(const char *name, bool old, const QList<int> &figures)
{
    // Values that tell the two display forms apart. As a count, 3.5 must show "4"; as an amount,
    // 1200.5 must show "1,200.50" and 0.004 "0.00". A figure not listed stores 10 + k, so k = 5 is
    // 15 in the table and on screen.
    const QMap<int, QString> stored{{0, "1200"}, {1, "0"}, {3, "3.5"}, {14, "1200.5"}, {15, "0.004"}};
    const QMap<int, QString> shown{{0, "1,200"}, {1, ""}, {3, "4"}, {14, "1,200.50"}, {15, "0.00"}, {16, "26.00"}};
    QStringList sets;
    // All 17 figures and remarks are filled, including those the new layout leaves out. A row that
    // read the wrong column would therefore show a wrong value and not an empty cell.
    for (int k = 0; k <= 16; ++k)
        sets << QStringLiteral("E%1 = %2, E%3 = %4")
                    .arg(k)
                    .arg(stored.value(k, QString::number(10 + k)))
                    .arg(k + 17)
                    .arg(k == 1 ? QStringLiteral("NULL") : QStringLiteral("'备注%1'").arg(k));
    QStringList expected;
    // The position in the list is the row and the entry is the figure shown there. In new data row
    // 3 holds figure 3, so it expects "4,3=4" from E3 and "5,3=备注3" from E20.
    for (int row = 1; row <= figures.size(); ++row) {
        const int k = figures[row - 1];
        expected << QStringLiteral("4,%1=").arg(row) + shown.value(k, QString::number(10 + k))
                 << QStringLiteral("5,%1=").arg(row) + (k == 1 ? QString() : QStringLiteral("备注%1").arg(k));
    }
    // The record is inserted first because the update can only change one that exists.
    QTest::newRow(name) << "tbl9" << old
                        << QStringList{"insert into tbl9 (nLineID) values (1)", "update tbl9 set " + sets.join(',')}
                        << expected;
}

} // namespace

// 表一, 表二 and 表九 of the through-2010 window, for new and old-version data.
class TestFixedForms2010 : public QObject
{
    Q_OBJECT
private slots:
    // Sizes, default widths (without stored ones) and fixed texts; the versions differ in 表一's lines 14 and 15,
    // in 表二's and 表九's lines.
    void layout_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("old");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("rowSizing");
        QTest::addColumn<QStringList>("texts");
        const QList<int> balanceWidths{200, 40, 160, 160, 200, 40, 160, 160};
        // The leading blanks indent the captions and are compared too. An entry with nothing after
        // the equals sign expects an empty cell.
        const QStringList balance{"0,0=资产部类", "3,0=年末数", "4,0=负债部类", "0,1=栏次", "6,1=3", "0,5=    暂付款",
                                  "0,6=", "0,7=二、拨出经费", "4,3=    暂存款", "4,4=", "4,6=     拨入经费结余",
                                  "4,9=  负债部类总计", "5,4=11"};
        QTest::newRow("表一 new") << "tbl1" << false << 10 << balanceWidths << true
                                  << balance + QStringList{"4,7=", "4,8=", "5,7=14"};
        QTest::newRow("表一 old") << "tbl1" << true << 10 << balanceWidths << true
                                  << balance + QStringList{"4,7=   其中：软件专项结余", "4,8=           独联体专项结余"};
        const QList<int> incomeWidths{200, 40, 160, 200, 40, 160};
        QTest::newRow("表二 new") << "tbl2" << false << 13 << incomeWidths << true
                                  << QStringList{"0,0=科目名称", "5,0=金额", "1,12=12", "4,1=13", "4,12=24",
                                                 "0,12=三、本年收入合计数", "3,1=四、本年支出合计", "3,8=      宣传费",
                                                 "3,9=      其他", "3,11=", "0,4=", "3,12=五、本年拨入经费结余"};
        // Line numbers run down the left side and go on at the top of the right one. With 14 lines
        // a side the right starts at 15 and ends at 28; new data has 12 a side, so it runs from 13
        // to 24.
        QTest::newRow("表二 old") << "tbl2" << true << 15 << incomeWidths << true
                                  << QStringList{"0,2=    拨入经费结余调整数（调减用-号）", "1,14=14", "4,1=15",
                                                 "4,14=28", "0,13=", "0,14=本年收入总计", "3,1=三、本年支出合计",
                                                 "3,8=      资助费", "3,9=      宣传费", "3,11=",
                                                 "3,12=四、本年拨入经费结余", "3,13=    其中：拨入经费",
                                                 "3,14=          银行存款和现金"};
        const QList<int> figuresWidths{40, 200, 200, 40, 120, 240};
        const QStringList figures{"0,0=行次", "1,0=科目名称", "2,0=项目名称", "3,0=单位", "4,0=全年累计数",
                                  "5,0=备注", "0,1=1", "1,1=一、专家经费", "2,1=（1）资助单位数", "3,1=个",
                                  "1,2=", "2,2=（2）资助专家人数", "3,2=人"};
        QTest::newRow("表九 new") << "tbl9" << false << 10 << figuresWidths << true
                                  << figures + QStringList{"1,3=二、软件及集成电路引智专项经费", "1,7=四、引智经费筹集情况",
                                                           "2,7=（1）本地区、本部门引智经费拨款数", "3,7=万元", "1,8=",
                                                           "0,9=9", "2,9=（3）国外捐款"};
        QTest::newRow("表九 old") << "tbl9" << true << 18 << figuresWidths << false
                                  << figures + QStringList{"2,3=其中：独联体专家人数", "1,8=四、引智活动经费",
                                                           "2,9=其中：我方提供住宿等费用的团、组数", "3,10=人次",
                                                           "1,13=五、突出贡献奖励费", "2,14=（2）奖励专家人数",
                                                           "1,15=六、引智经费筹集情况", "3,17=万元", "0,17=17"};
    }
    void layout()
    {
        QFETCH(QString, table);
        QFETCH(bool, old);
        QFETCH(int, rows);
        QFETCH(QList<int>, widths);
        QFETCH(bool, rowSizing);
        QFETCH(QStringList, texts);
        FixedFormFixture f("2009", qPrintable(table), versionOf(old));
        // Stored widths would hide the defaults, so they are deleted before the layout is run
        // again.
        f.sql(QStringLiteral("delete from tblColWidth where bytTableID = %1").arg(f.table.gridNumber()));
        f.routines->layout(f.grid);
        QCOMPARE(f.grid.columnCount(), widths.size());
        QCOMPARE(f.grid.rowCount(), rows);
        QCOMPARE(f.grid.fixedRows(), 1);
        QCOMPARE(f.grid.fixedColumns(), 0);
        QList<int> shownWidths;
        for (int c = 0; c < f.grid.columnCount(); ++c)
            shownWidths << f.grid.columnWidth(c);
        QCOMPARE(shownWidths, widths);
        // 表九's new data sizes rows by the cell selected; old data keeps the grid's own options, without.
        QCOMPARE(f.routines->gridOptions().rowSizing != RowSizing::Off, rowSizing);
        QCOMPARE(f.texts(texts), texts);
    }

    // Each version's mapping, every cell in its display form: money, zero and NULL empty; 表九's counts "#,##0".
    void load_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("old");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("expected");
        // The first row differs between the forms: 表一 has its 栏次 line in row 1 and amounts from
        // row 2, while 表二 has amounts right below the header.
        addMoneyLoad("表一 new", "tbl1", false, kBalanceCells, {2, 3, 6, 7}, 2, 10);
        addMoneyLoad("表一 old", "tbl1", true, kBalanceCells, {2, 3, 6, 7}, 2, 10);
        addMoneyLoad("表二 new", "tbl2", false, kIncomeCells, {2, 5}, 1, 13);
        addMoneyLoad("表二 old", "tbl2", true, kOldIncomeCells, {2, 5}, 1, 15);
        // The figures left out here, 2 and 7 to 13, are the ones the save writes as 0; their
        // remarks, 17 columns further on, are the ones it writes as empty texts. The three lists
        // have to change together.
        addFiguresLoad("表九 new", false, {0, 1, 3, 4, 5, 6, 14, 15, 16});
        addFiguresLoad("表九 old", true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    }
    void load()
    {
        QFETCH(QString, table);
        QFETCH(bool, old);
        QFETCH(QStringList, sql);
        QFETCH(QStringList, expected);
        FixedFormFixture f("2009", qPrintable(table), versionOf(old));
        for (const QString &statement : sql)
            f.sql(statement);
        f.load();
        QCOMPARE(f.texts(expected), expected);
    }

    // New data: the formulas in their order, each total after the cells it reads. 表一 reads a lone "-" as 0
    // everywhere, 表二 in its single lines only: its sums of the 引智活动 and expenditure lines end the recompute at
    // the "-". Results as money, halves away from zero, more than four decimals read to four, and a later formula
    // reads the written text. Old-version data computes nothing.
    void recompute_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("old");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<QStringList>("expected");
        // "1,2,3" reads as 123 because separators are dropped wherever they stand: 0 + 123 +
        // 1,000.5 gives 1,123.50 at 2,2, and the 10 at 2,7 makes 1,133.50 at 2,9. A sum of nothing
        // is written as "0.00", not left empty.
        QTest::newRow("表一 dashes and separators")
            << "tbl1" << false
            << QStringList{"2,3=-", "2,4=1,2,3", "2,5=1,000.5", "2,7=10", "3,3=5", "6,3=-", "6,6=100", "6,7=7",
                           "6,8=8"}
            << false
            << QStringList{"2,2=1,123.50", "3,2=5.00", "2,9=1,133.50", "3,9=5.00", "6,2=0.00", "7,2=0.00",
                           "6,5=115.00", "7,5=0.00", "6,9=115.00", "7,9=0.00"};
        // 0.004999 reads as 0.0050 and is written as 0.01. The total at 2,9 then adds that written
        // 0.01 to 0.0050 and gets 0.0150, hence 0.02; adding the unrounded values would give 0.01.
        QTest::newRow("表一 five decimals") << "tbl1" << false
                                            << QStringList{"2,3=0.004999", "2,7=0.004999", "7,6=-0.005", "7,3=1.23456"}
                                            << false
                                            << QStringList{"2,2=0.01", "2,9=0.02", "7,5=-0.01", "7,2=1.23", "7,9=1.22"};
        // 6,5 is 3 + 5 = 8 and 7,5 is 4 + 6 + 0 = 10, so the cells that open no editor do count.
        // With 6,2 and 7,2 added, the bottom line gives 9 and 12.
        QTest::newRow("表一 right side, lines 14 and 15 loaded")
            << "tbl1" << false << QStringList{"6,3=1", "7,3=2", "6,6=3", "7,6=4", "6,8=5", "7,7=6", "7,8=-"} << false
            << QStringList{"6,2=1.00", "7,2=2.00", "6,5=8.00", "7,5=10.00", "6,9=9.00", "7,9=12.00"};
        // The sums at 2,2 and 3,2 are written before 2,9 meets the letters. What comes later keeps
        // its old text, even 6,2, whose own input is readable.
        QTest::newRow("表一 letters stop the recompute")
            << "tbl1" << false << QStringList{"2,3=1", "3,3=2", "2,7=abc", "6,3=4"} << true
            << QStringList{"2,2=1.00", "3,2=2.00", "2,9=old", "3,9=old", "6,2=old", "7,9=old"};
        // 5,10 lies outside the subtotal at 5,6, which is 1 + 2 + 3 = 6. The expenditure total at
        // 5,1 adds it on its own: 10 + 6 + 4 = 20. The balance is 1,123 - 20 = 1,103.
        QTest::newRow("表二 dashes in single lines, separators")
            << "tbl2" << false
            << QStringList{"2,1=-", "2,2=1,2,3", "2,6=1000", "2,7=-", "5,2=10", "5,7=1", "5,8=2", "5,9=3",
                           "5,10=4"}
            << false
            << QStringList{"2,3=123.00", "2,5=1,000.00", "2,12=1,123.00", "5,6=6.00", "5,1=20.00",
                           "5,12=1,103.00"};
        QTest::newRow("表二 a dash in 专家招待费 stops at 引智活动")
            << "tbl2" << false << QStringList{"2,1=5", "2,6=7", "5,7=-", "5,2=1"} << true
            << QStringList{"2,3=5.00", "2,5=7.00", "2,12=12.00", "5,6=old", "5,1=old", "5,12=old"};
        // The subtotal at 5,6 is written before the total at 5,1 is tried, so it already shows
        // 3.00 when the dash ends the run.
        QTest::newRow("表二 a dash in 专家经费 stops at the expenditure total")
            << "tbl2" << false << QStringList{"5,2=-", "5,9=3"} << true
            << QStringList{"2,12=0.00", "5,6=3.00", "5,1=old", "5,12=old"};
        QTest::newRow("表二 five decimals, a negative balance")
            << "tbl2" << false << QStringList{"2,1=0.004999", "2,6=0.004999", "5,3=100.00001"} << false
            << QStringList{"2,3=0.01", "2,5=0.01", "2,12=0.02", "5,6=0.00", "5,1=100.00", "5,12=-99.98"};
        QTest::newRow("表一 old") << "tbl1" << true << QStringList{"2,3=1", "6,6=2"} << false
                                  << holding(kBalanceComputed, "old");
        QTest::newRow("表二 old") << "tbl2" << true << QStringList{"2,1=1", "5,2=2"} << false
                                  << holding(kOldIncomeComputed, "old");
    }
    void recompute()
    {
        QFETCH(QString, table);
        QFETCH(bool, old);
        QFETCH(QStringList, typed);
        QFETCH(bool, stops);
        QFETCH(QStringList, expected);
        FixedFormFixture f("2009", qPrintable(table), versionOf(old));
        // The marks go in before the typed cells. Without them a computed cell that was never
        // reached could not be told from one that was emptied.
        f.type(holding(computedOf(table, old), "old"));
        f.type(typed);
        if (stops)
            QVERIFY_THROWS_EXCEPTION(QzError, f.routines->recompute(f.grid));
        else
            f.routines->recompute(f.grid);
        QCOMPARE(f.texts(expected), expected);
    }

    // New data: the entry cells open their editors (decimal ones for amounts and figures, plain ones for 表九's
    // remarks), no other cell opens one; old data: every cell below the header takes plain typing. Entry cells are
    // white, computed ones aqua, the rest keep the grid's cream; entry amounts draw as money, 表九 draws only its
    // 万元 figures so and keeps the grid's font.
    void editorsAndPainting_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("old");
        QTest::addColumn<QList<QPoint>>("entered");
        QTest::addColumn<QList<QPoint>>("decimal");
        QTest::addColumn<QList<QPoint>>("money");
        QTest::addColumn<QString>("aligns"); // by column, below the centred rows
        QTest::addColumn<int>("centredRows");
        // The computed cells are missing from the money list because recompute already writes them
        // as formatted text, such as "1,123.50".
        QTest::newRow("表一 new") << "tbl1" << false << kBalanceEntered << kBalanceEntered << kBalanceEntered
                                  << "LCRRLCRR" << 2;
        QTest::newRow("表一 old") << "tbl1" << true << kBalanceEntered << QList<QPoint>{} << kBalanceEntered
                                  << "LCRRLCRR" << 2;
        QTest::newRow("表二 new") << "tbl2" << false << kIncomeEntered << kIncomeEntered << kIncomeEntered << "LCRLCR"
                                  << 1;
        QTest::newRow("表二 old") << "tbl2" << true << kOldIncomeEntered << QList<QPoint>{} << kOldIncomeEntered
                                  << "LCRLCR" << 1;
        QTest::newRow("表九 new") << "tbl9" << false << kFiguresEntered << points("4,1 4,2 4,3 4,4 4,5 4,6 4,7 4,8 4,9")
                                  << points("4,7 4,8 4,9") << "CLLCRL" << 1;
        // Rows 15 to 17 hold figures 14 to 16, the same three that stand in rows 7 to 9 of new
        // data.
        QTest::newRow("表九 old") << "tbl9" << true << oldFiguresEntered() << QList<QPoint>{}
                                  << points("4,15 4,16 4,17") << "CLLCRL" << 1;
    }
    void editorsAndPainting()
    {
        QFETCH(QString, table);
        QFETCH(bool, old);
        QFETCH(QList<QPoint>, entered);
        QFETCH(QList<QPoint>, decimal);
        QFETCH(QList<QPoint>, money);
        QFETCH(QString, aligns);
        QFETCH(int, centredRows);
        FixedFormFixture f("2009", qPrintable(table), versionOf(old));
        const QList<QPoint> computed = computedOf(table, old);
        const bool plainFont = table != "tbl9";
        const QMap<QChar, CellStyle::Align> align{
            {'L', CellStyle::Align::Left}, {'C', CellStyle::Align::Center}, {'R', CellStyle::Align::Right}};
        for (int r = 0; r < f.grid.rowCount(); ++r) {
            for (int c = 0; c < f.grid.columnCount(); ++c) {
                const QPoint cell(c, r);
                const CellEditor editor = f.grid.cellEditor(c, r);
                // In old data this includes captions, line numbers and computed cells, so the only
                // locked row is the header.
                QCOMPARE(editor.editable, old ? r > 0 : entered.contains(cell));
                QCOMPARE(editor.kind, decimal.contains(cell) ? edFloatEditBtn : edNormal);
                const CellStyle style = f.grid.cellStyle(c, r);
                // An empty optional stands for the grid's own fill. Aqua is wrapped explicitly
                // because a plain number and nullopt have no common type for the conditional.
                const std::optional<quint32> fill = entered.contains(cell)    ? CellColors::White
                                                    : computed.contains(cell) ? std::optional(CellColors::Aqua)
                                                                              : std::nullopt;
                QCOMPARE(style.fill, fill);
                QCOMPARE(style.form, money.contains(cell) ? CellStyle::Form::Money : CellStyle::Form::AsTyped);
                // The string needs one letter for each column of the form. The centred rows are
                // the header and, in 表一, the 栏次 line as well.
                QCOMPARE(style.align, r < centredRows ? CellStyle::Align::Center : align.value(aligns[c]));
                if (plainFont)
                    QVERIFY(style.textColor == CellColors::Black && !style.bold);
            }
        }
        // In 表九 the loop leaves colour and weight alone, so this header cell stands in for its
        // font: bold there, plain in the other two forms.
        QCOMPARE(f.grid.cellStyle(1, 0).bold, !plainFont);
        const QPoint first = money.first();
        f.type({QStringLiteral("%1,%2=1234.5").arg(first.x()).arg(first.y())});
        // The money form changes only what is drawn; the cell keeps the text as typed. Text that
        // already has a separator is drawn unchanged, so "1,234.5" gains no second decimal below.
        QCOMPARE(f.grid.shownText(first.x(), first.y()), "1,234.50");
        QCOMPARE(f.grid.cellText(first.x(), first.y()), "1234.5");
        f.type({QStringLiteral("%1,%2=1,234.5").arg(first.x()).arg(first.y())});
        QCOMPARE(f.grid.shownText(first.x(), first.y()), "1,234.5");
    }

    // New data stores every cell of the mapping, the computed ones included, and the constants: 表二's E12 and E13
    // as 0 (E9 from row 9, E10 from row 8), 表九's E2 and E7 to E13 as 0 and E19, E24 to E30 as empty texts, on
    // update and insert alike; the later layout's columns are left alone. Reopened, the grid shows what was stored.
    void saveAndReload_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("reopened");
        // E11 and E15 belong to cells that open no editor, so they show that loaded values survive
        // a save: 10 + 7 gives the 17 in A6 and A8. The 99 in E0 must give way to the typed
        // amount, and the emptied 2,4 is stored as 0.
        QTest::newRow("表一") << "tbl1" << "update tbl1 set E11 = 7, E15 = -3, E0 = 99"
                              << QStringList{"2,3=1,234.5", "6,6=10", "2,4="}
                              << "nLineID, E0, E1, E10, E11, E15, A0, A6, A8" << "1|1234.5|0|10|7|-3|1234.5|17|17"
                              << QStringList{"2,3=1,234.50", "2,4=", "6,6=10.00", "6,7=7.00", "7,8=-3.00", "6,9=17.00"};
        // coalesce makes a NULL in E14 visible. The update has to keep the 7 put there beforehand,
        // and the insert has to leave the column NULL.
        const QString incomeColumns = "nLineID, E8, E9, E10, E11, E12, E13, coalesce(E14, 'null'), A4, A5";
        const QStringList incomeTyped{"5,7=1", "5,8=2", "5,9=3", "5,10=4", "2,1=10"};
        // The balance is 10 - (6 + 4) = 0. It is stored as 0 and comes back as an empty cell,
        // unlike the "0.00" that recompute writes.
        const QStringList incomeShown{"5,8=2.00", "5,9=3.00", "5,12="};
        QTest::newRow("表二 update") << "tbl2" << "update tbl2 set E12 = 5, E13 = 6, E14 = 7" << incomeTyped
                                     << incomeColumns << "1|1|3|2|4|0|0|7|6|0" << incomeShown;
        QTest::newRow("表二 insert") << "tbl2" << "delete from tbl2" << incomeTyped << incomeColumns
                                     << "1|1|3|2|4|0|0|null|6|0" << incomeShown;
        // The sum checks eight numeric columns at once, and the comparison gives 1 when the eight
        // joined texts are empty. A NULL in either group would make its whole result NULL, so
        // columns the save left unset are noticed too.
        const QString figuresColumns = "nLineID, E0, E1, E14, E17, E2 + E7 + E8 + E9 + E10 + E11 + E12 + E13, "
                                       "E19 || E24 || E25 || E26 || E27 || E28 || E29 || E30 = '', "
                                       "coalesce(E34, 'null'), coalesce(E35, 'null')";
        const QStringList figuresTyped{"4,1=1,200", "4,2=", "4,7=1,234.5", "5,1=备注"};
        const QStringList figuresShown{"4,1=1,200", "4,2=", "4,7=1,234.50", "5,1=备注"};
        QTest::newRow("表九 update") << "tbl9"
                                     << "insert into tbl9 (nLineID, E1, E2, E7, E8, E13, E19, E24, E30, E34, E35) "
                                        "values (1, 5, 5, 6, 6, 6, 'x', 'y', 'y', 9, 'z')"
                                     << figuresTyped << figuresColumns << "1|1200|0|1234.5|备注|0|1|9|z"
                                     << figuresShown;
        QTest::newRow("表九 insert") << "tbl9" << "delete from tbl9" << figuresTyped << figuresColumns
                                     << "1|1200|0|1234.5|备注|0|1|null|null" << figuresShown;
    }
    void saveAndReload()
    {
        QFETCH(QString, table);
        QFETCH(QString, before);
        QFETCH(QStringList, typed);
        QFETCH(QString, columns);
        QFETCH(QString, saved);
        QFETCH(QStringList, reopened);
        FixedFormFixture f("2009", qPrintable(table));
        f.sql(before);
        // Loading comes before typing, since it would otherwise overwrite the typed cells with the
        // stored values.
        f.load();
        f.type(typed);
        f.routines->recompute(f.grid);
        // The save answers with its error message; an empty text means that it went through.
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records(columns), QStringList{saved});
        const auto again = f.fixture.reopened(f.tab);
        QCOMPARE(FixedFormFixture::texts(*again, reopened), reopened);
    }

    // The record with nLineID 1 is the table's, else the first stored; a save updates it, numbers it 1 and deletes
    // the others, and inserts line 1 into an empty table.
    void theOneRecord_data()
    {
        QTest::addColumn<QStringList>("records"); // "nLineID:E0", in storing order
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("none") << QStringList{} << "" << QStringList{"1|0"};
        QTest::newRow("line 1") << QStringList{"1:1"} << "1.00" << QStringList{"1|1"};
        QTest::newRow("line 3 before line 1") << QStringList{"3:3", "1:1"} << "1.00" << QStringList{"1|1"};
        QTest::newRow("lines 5 and 3 without 1") << QStringList{"5:5", "3:3"} << "5.00" << QStringList{"1|5"};
    }
    void theOneRecord()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, shown);
        QFETCH(QStringList, saved);
        FixedFormFixture f("2009", "tbl1");
        f.sql("delete from tbl1");
        for (const QString &r : records)
            f.sql(QStringLiteral("insert into tbl1 (nLineID, E0) values (%1, %2)").arg(r.section(':', 0, 0), r.section(':', 1)));
        f.load();
        QCOMPARE(f.grid.cellText(2, 3), shown);
        QCOMPARE(f.save(), QString());
        // Compares all records of the table, so a single expected entry also proves that the
        // others were deleted.
        QCOMPARE(f.records("nLineID, E0"), saved);
    }

    // A cell that reads as no number, a lone "-" included, fails the statement of the moment with the table's
    // message and stores nothing of the table.
    void aFailingCell_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("hasRecord");
        // The 7 is a valid amount that would be stored if the save wrote anything at all. Where
        // both entries name 2,3, the second replaces the first.
        QTest::addColumn<QStringList>("typed"); // E0's cell, then the failing one
        QTest::addColumn<QString>("message");
        QTest::newRow("表一 abc, update") << "tbl1" << true << QStringList{"2,3=7", "2,3=abc"} << "更新表1数据失败！";
        QTest::newRow("表一 abc, insert") << "tbl1" << false << QStringList{"2,3=7", "2,3=abc"} << "保存表1数据失败！";
        QTest::newRow("表一 dash, update") << "tbl1" << true << QStringList{"2,3=7", "3,4=-"} << "更新表1数据失败！";
        QTest::newRow("表一 dash in a total, insert")
            << "tbl1" << false << QStringList{"2,3=7", "6,9=-"} << "保存表1数据失败！";
        QTest::newRow("表二 dash, update") << "tbl2" << true << QStringList{"2,1=7", "5,7=-"} << "更新表2数据失败！";
        QTest::newRow("表二 dash, insert") << "tbl2" << false << QStringList{"2,1=7", "2,2=-"} << "保存表2数据失败！";
        QTest::newRow("表九 dash, update") << "tbl9" << true << QStringList{"4,1=7", "4,3=-"} << "更新表9数据失败！";
        QTest::newRow("表九 letters, insert")
            << "tbl9" << false << QStringList{"4,1=7", "4,8=abc"} << "保存表9数据失败！";
    }
    void aFailingCell()
    {
        QFETCH(QString, table);
        QFETCH(bool, hasRecord);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        FixedFormFixture f("2009", qPrintable(table));
        f.sql("delete from " + table);
        if (hasRecord)
            f.sql(QStringLiteral("insert into %1 (nLineID, E0) values (1, 3)").arg(table));
        // Nothing is loaded after the record was put in or removed, so the choice between the
        // update and insert messages has to follow what the table holds at the save. Recompute is
        // left out as well, because it would replace the dash typed into the total at 6,9.
        f.type(typed);
        QCOMPARE(f.save(), message);
        // E0 must still be 3 and not the typed 7, and a table that was empty must stay empty.
        QCOMPARE(f.records("nLineID, E0"), hasRecord ? QStringList{"1|3"} : QStringList());
    }
};

// Runs the tests without a GUI application, so they work on the grid model and not on a window.
// The include below has to stay, as a Q_OBJECT class defined in a source file needs its generated
// code there.
QTEST_GUILESS_MAIN(TestFixedForms2010)
#include "tst_fixed_forms_2010.moc"

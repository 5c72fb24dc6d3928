#include "FixedFormFixture.h"

#include "core/common/QzError.h"
#include "core/data/DataVersion.h"

#include <QtTest>

namespace {

QString versionOf(bool old)
{
    return old ? DataVersion::oldVersionText() : QString();
}

// Where each stored column of tbl1 shows, "column=gridColumn,gridRow".
const QStringList kCells{"E0=2,3",  "E1=2,4",  "E2=2,5",  "E3=3,3",  "E4=3,4",  "E5=3,5",  "E6=2,7",
                         "E7=3,7",  "E8=6,3",  "E9=7,3",  "E10=6,6", "E11=6,7", "E12=6,8", "E13=7,6",
                         "E14=7,7", "E15=7,8", "A0=2,2",  "A1=3,2",  "A2=2,9",  "A3=3,9",  "A4=6,2",
                         "A5=7,2",  "A6=6,5",  "A7=7,5",  "A8=6,9",  "A9=7,9"};

const QList<QPoint> kEntered{{2, 3}, {2, 4}, {2, 5}, {2, 7}, {3, 3}, {3, 4},
                             {3, 5}, {3, 7}, {6, 3}, {6, 6}, {7, 3}, {7, 6}};
const QList<QPoint> kComputed{{2, 2}, {3, 2}, {2, 9}, {3, 9}, {6, 2}, {7, 2}, {6, 5}, {7, 5}, {6, 9}, {7, 9}};

// Every computed cell holding "old", as a recompute that does not reach it leaves it.
QStringList computedHoldingOld()
{
    QStringList cells;
    for (const QPoint &p : kComputed)
        cells << QStringLiteral("%1,%2=old").arg(p.x()).arg(p.y());
    return cells;
}

} // namespace

// 表一 through 2010 on tbl1, both data versions.
class TestBalanceSheet2010 : public QObject
{
    Q_OBJECT
private slots:
    // The versions differ only in the captions of lines 14 and 15.
    void layout_data()
    {
        QTest::addColumn<bool>("old");
        QTest::addColumn<QStringList>("captions");
        const QStringList common{"0,0=资产部类", "3,0=年末数", "4,0=负债部类", "0,1=栏次", "6,1=3",
                                 "0,5=    暂付款", "0,6=",     "0,7=二、拨出经费", "4,3=    暂存款",
                                 "4,4=",          "4,6=     拨入经费结余", "4,9=  负债部类总计", "5,4=11"};
        QTest::newRow("new") << false << common + QStringList{"4,7=", "4,8="};
        QTest::newRow("old") << true
                             << common + QStringList{"4,7=   其中：软件专项结余", "4,8=           独联体专项结余"};
    }
    void layout()
    {
        QFETCH(bool, old);
        QFETCH(QStringList, captions);
        FixedFormFixture f("2009", "tbl1", versionOf(old));
        f.sql("delete from tblColWidth where bytTableID = 1");
        f.routines->layout(f.grid);
        QCOMPARE(f.grid.columnCount(), 8);
        QCOMPARE(f.grid.rowCount(), 10);
        QCOMPARE(f.grid.fixedRows(), 1);
        QCOMPARE(f.grid.fixedColumns(), 0);
        QCOMPARE(f.texts(captions), captions);
        QList<int> widths;
        for (int c = 0; c < 8; ++c)
            widths << f.grid.columnWidth(c);
        QCOMPARE(widths, (QList<int>{200, 40, 160, 160, 200, 40, 160, 160}));
        QVERIFY(f.routines->gridOptions().rowSizing);
    }

    // Both versions load every column into its cell as money; zero and NULL show an empty cell.
    void load_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("new") << false;
        QTest::newRow("old") << true;
    }
    void load()
    {
        QFETCH(bool, old);
        FixedFormFixture f("2009", "tbl1", versionOf(old));
        const QMap<QString, QString> special{{"E0", "1200.5"}, {"E1", "-20"}, {"E2", "0.004"}, {"E3", "0"},
                                             {"E4", "NULL"}};
        QStringList sets;
        QStringList expected;
        for (int i = 0; i < kCells.size(); ++i) {
            const QString column = kCells[i].section('=', 0, 0);
            sets << column + " = " + special.value(column, QString::number(1000 + i));
            const QString shown = column == "E0"   ? "1,200.50"
                                  : column == "E1" ? "-20.00"
                                  : column == "E2" ? "0.00"
                                  : special.contains(column) ? ""
                                                             : QStringLiteral("1,0%1.00").arg(i, 2, 10, QLatin1Char('0'));
            expected << kCells[i].section('=', 1) + '=' + shown;
        }
        f.sql("update tbl1 set " + sets.join(',') + " where nLineID = 1");
        f.load();
        QCOMPARE(f.texts(expected), expected);
    }

    // The totals in their order, every operand read with a lone "-" as 0 and without separators; results as
    // money, halves away from zero, and a later total reads the written text.
    void recompute_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("dashes and separators")
            << QStringList{"2,3=-", "2,4=1,2,3", "2,5=1,000.5", "2,7=10", "3,3=5", "6,3=-", "6,6=100", "6,7=7",
                           "6,8=8"}
            << QStringList{"2,2=1,123.50", "3,2=5.00", "2,9=1,133.50", "3,9=5.00", "6,2=0.00", "7,2=0.00",
                           "6,5=115.00", "7,5=0.00", "6,9=115.00", "7,9=0.00"};
        QTest::newRow("five decimals")
            << QStringList{"2,3=0.004999", "2,7=0.004999", "7,6=-0.005", "7,3=1.23456"}
            << QStringList{"2,2=0.01", "2,9=0.02", "7,5=-0.01", "7,2=1.23", "7,9=1.22"};
        QTest::newRow("right side")
            << QStringList{"6,3=1", "7,3=2", "6,6=3", "7,6=4", "6,8=5", "7,7=6", "7,8=-"}
            << QStringList{"6,2=1.00", "7,2=2.00", "6,5=8.00", "7,5=10.00", "6,9=9.00", "7,9=12.00"};
    }
    void recompute()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        FixedFormFixture f("2009", "tbl1");
        f.type(computedHoldingOld());
        f.type(typed);
        f.routines->recompute(f.grid);
        QCOMPARE(f.texts(expected), expected);
    }

    // A text that is no number ends the recompute at the total that reads it.
    void recomputeStopsAtAnUnreadableCell()
    {
        FixedFormFixture f("2009", "tbl1");
        f.type(computedHoldingOld());
        f.type({"2,3=1", "3,3=2", "2,7=abc", "6,3=4"});
        QVERIFY_THROWS_EXCEPTION(QzError, f.routines->recompute(f.grid));
        const QStringList expected{"2,2=1.00", "3,2=2.00", "2,9=old", "3,9=old", "6,2=old", "7,9=old"};
        QCOMPARE(f.texts(expected), expected);
    }

    // Old-version data is only shown: nothing is computed, whatever is typed.
    void oldVersionComputesNothing()
    {
        FixedFormFixture f("2009", "tbl1", DataVersion::oldVersionText());
        f.type(computedHoldingOld());
        f.type({"2,3=1", "6,6=2"});
        f.routines->recompute(f.grid);
        QCOMPARE(f.texts(computedHoldingOld()), computedHoldingOld());
    }

    // New data: the twelve entry cells open the decimal editor, nothing else opens one; old data: every cell below
    // the header takes plain typing. Both paint entry cells white (drawn as money), totals aqua, the rest cream.
    void editorsAndPainting_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("new") << false;
        QTest::newRow("old") << true;
    }
    void editorsAndPainting()
    {
        QFETCH(bool, old);
        FixedFormFixture f("2009", "tbl1", versionOf(old));
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 8; ++c) {
                const bool entered = kEntered.contains(QPoint(c, r));
                const CellEditor editor = f.grid.cellEditor(c, r);
                QCOMPARE(editor.editable, old ? r > 0 : entered);
                QCOMPARE(editor.kind, entered && !old ? edFloatEditBtn : edNormal);
                const CellStyle style = f.grid.cellStyle(c, r);
                const std::optional<quint32> fill = entered                            ? CellColors::White
                                                    : kComputed.contains(QPoint(c, r)) ? std::optional(CellColors::Aqua)
                                                                                       : std::nullopt;
                QCOMPARE(style.fill, fill);
                QCOMPARE(style.form, entered ? CellStyle::Form::Money : CellStyle::Form::AsTyped);
                QCOMPARE(style.textColor, CellColors::Black);
                QVERIFY(!style.bold);
            }
        }
        const QList<CellStyle::Align> aligns{f.grid.cellStyle(6, 1).align, f.grid.cellStyle(5, 4).align,
                                             f.grid.cellStyle(6, 4).align, f.grid.cellStyle(4, 4).align};
        QCOMPARE(aligns, (QList<CellStyle::Align>{CellStyle::Align::Center, CellStyle::Align::Center,
                                                  CellStyle::Align::Right, CellStyle::Align::Left}));
        f.type({"2,3=1234.5", "2,4=1,234.5", "2,5=-", "6,7=1234.5"});
        QCOMPARE((QStringList{f.grid.shownText(2, 3), f.grid.shownText(2, 4), f.grid.shownText(2, 5),
                              f.grid.shownText(6, 7)}),
                 (QStringList{"1,234.50", "1,234.5", "-", "1234.5"}));
        QCOMPARE(f.grid.cellText(2, 3), "1234.5");
    }

    // Every cell is stored, the totals and the loaded lines 14 and 15 included, and shows again on reopening.
    void saveAndReload()
    {
        FixedFormFixture f("2009", "tbl1");
        f.sql("update tbl1 set E11 = 7, E15 = -3, E0 = 99 where nLineID = 1");
        f.load();
        f.type({"2,3=1,234.5", "6,6=10", "2,4="});
        f.routines->recompute(f.grid);
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E1, E10, E11, E15, A0, A6, A8"),
                 QStringList{"1|1234.5|0|10|7|-3|1234.5|17|17"});
        const auto reopened = f.fixture.reopened(f.tab);
        const QStringList expected{"2,3=1,234.50", "2,4=", "6,6=10.00", "6,7=7.00", "7,8=-3.00", "6,9=17.00"};
        QStringList shown;
        for (const QString &cell : expected) {
            const QStringList place = cell.section('=', 0, 0).split(',');
            shown << cell.section('=', 0, 0) + '=' + reopened->cellText(place[0].toInt(), place[1].toInt());
        }
        QCOMPARE(shown, expected);
    }

    // The record with nLineID 1 is the table's, else the first; a save updates line 1 or, when the table has no
    // line 1, inserts it and leaves the other records alone.
    void theOneRecord_data()
    {
        QTest::addColumn<QStringList>("records"); // "nLineID:E0", in storing order
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("none") << QStringList{} << "" << QStringList{"1|0"};
        QTest::newRow("line 1") << QStringList{"1:1"} << "1.00" << QStringList{"1|1"};
        QTest::newRow("line 3 before line 1") << QStringList{"3:3", "1:1"} << "1.00" << QStringList{"1|1", "3|3"};
        QTest::newRow("lines 5 and 3 without 1")
            << QStringList{"5:5", "3:3"} << "5.00" << QStringList{"1|5", "3|3", "5|5"};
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
        QCOMPARE(f.records("nLineID, E0"), saved);
    }

    // A cell that reads as no amount, a lone "-" included, fails the statement of the moment with its message and
    // stores nothing.
    void aFailingCell_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("message");
        QTest::newRow("abc, update") << true << "2,3=abc" << "更新表1数据失败！";
        QTest::newRow("abc, insert") << false << "2,3=abc" << "保存表1数据失败！";
        QTest::newRow("dash, update") << true << "3,4=-" << "更新表1数据失败！";
        QTest::newRow("dash in a total, insert") << false << "6,9=-" << "保存表1数据失败！";
    }
    void aFailingCell()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, cell);
        QFETCH(QString, message);
        FixedFormFixture f("2009", "tbl1");
        if (!hasRecord)
            f.sql("delete from tbl1");
        f.type({"2,4=7", cell});
        QCOMPARE(f.save(), message);
        QCOMPARE(f.records("E1"), hasRecord ? QStringList{"0"} : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBalanceSheet2010)
#include "tst_balance_sheet_2010.moc"

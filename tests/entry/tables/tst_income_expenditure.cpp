/*
 * Checks the income and expenditure table kept in tbl2 for years from 2011 to 2015, using a
 * fixture that supplies the database, the grid and the table's routines. Tests name an amount by
 * its line number, 1 to 24, and small helpers turn that number into a grid cell for typing and
 * comparing. The year picks one of two line plans, through 2012 or from 2013, so the column maps
 * and line lists come in pairs. Stored values pass through load into cell texts, recompute
 * rewrites the sum lines from those texts, and save writes the texts back by update or insert.
 */
#include "FixedFormFixture.h"

#include "core/common/QzError.h"

#include <QtTest>

using LineTexts = QMap<int, QString>; // line number -> amount text

namespace {

// Line n is in row n of grid column 2 (lines 1-12) or in row n - 12 of grid column 5 (lines 13-24).
QPoint amountCell(int line)
{
    return line <= 12 ? QPoint(2, line) : QPoint(5, line - 12);
}

// The line each stored column shows in.
const QMap<QString, int> kBalanceLines{
    {"E0", 1},   {"E1", 2},   {"A0", 3},   {"A1", 5},   {"E2", 6},   {"E3", 7},   {"A2", 12},
    {"A3", 13},  {"E4", 14},  {"E5", 15},  {"E6", 16},  {"E7", 17},  {"E12", 18}, {"A4", 19},
    {"E8", 20},  {"E9", 21},  {"E10", 22}, {"E11", 23}, {"A5", 24}};
const QMap<QString, int> kCarryOverLines{
    {"A0", 1},   {"E0", 2},   {"E1", 3},   {"E2", 4},   {"E3", 5},   {"A1", 6},   {"A2", 7},   {"E4", 8},
    {"E5", 9},   {"E6", 10},  {"E7", 11},  {"A3", 12},  {"A4", 13},  {"E8", 14},  {"E9", 15},  {"E10", 16},
    {"E11", 17}, {"E12", 18}, {"E13", 19}, {"E14", 20}, {"E15", 21}, {"A5", 22},  {"E16", 23}, {"E17", 24}};

// An entered list and its computed list must not overlap, since editorsAndStyles() tests the
// entered one first. Lines in neither list are expected to be plain: 4 and 8 to 11 here, 11 and 21
// in the carry-over pair.
const QList<int> kBalanceEntered{1, 2, 6, 7, 14, 15, 16, 17, 18, 20, 21, 22, 23};
const QList<int> kBalanceComputed{3, 5, 12, 13, 19, 24};
const QList<int> kCarryOverEntered{2, 3, 4, 5, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20};
const QList<int> kCarryOverComputed{1, 6, 7, 12, 13, 22, 23, 24};

// The position in this list is the test value: load() stores 1000 + position and derives the
// expected text from the same index. The E columns come first, so E17 is 17 and A0 is 18.
QStringList allColumns()
{
    QStringList columns;
    for (int i = 0; i <= 17; ++i)
        columns << QStringLiteral("E%1").arg(i);
    for (int i = 0; i <= 5; ++i)
        columns << QStringLiteral("A%1").arg(i);
    return columns;
}

// Reads the text held by the cell, not the text drawn: an entered cell holding "1234" is drawn as
// "1,234.00" but compares here as "1234".
QString line(const FixedFormFixture &f, int n)
{
    const QPoint p = amountCell(n);
    return f.grid.cellText(p.x(), p.y());
}

void type(FixedFormFixture &f, const LineTexts &lines)
{
    for (auto it = lines.begin(); it != lines.end(); ++it)
        f.grid.setCellText(amountCell(it.key()).x(), amountCell(it.key()).y(), it.value());
}

void compareLines(const FixedFormFixture &f, const LineTexts &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // QFAIL returns from this helper only. The first wrong line is reported and the rest are
        // skipped, but the calling test carries on with its next statement.
        if (line(f, it.key()) != it.value())
            QFAIL(qPrintable(QStringLiteral("line %1: %2, expected %3").arg(it.key()).arg(line(f, it.key()),
                                                                                      it.value())));
    }
}

} // namespace

class TestIncomeExpenditure : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("captionWidth");
        QTest::addColumn<QStringList>("captions"); // "row,column=caption"
        QTest::newRow("2012") << "2012" << 200
                              << QStringList{"1,0=一、上年拨入经费结余", "4,0=", "8,3=      专家招待费",
                                             "11,3=    7.其他费用支出", "8,0="};
        QTest::newRow("2013") << "2013" << 220
                              << QStringList{"6,0=  调整后的拨入经费结转年初数", "8,0=   本年拨入“千人计划”配套引智经费",
                                             "11,0=", "9,3=     ", "12,3=    本年拨入其他引智专项经费结转"};
    }
    void layout()
    {
        QFETCH(QString, year);
        QFETCH(int, captionWidth);
        QFETCH(QStringList, captions);
        FixedFormFixture f(year, "tbl2");
        QCOMPARE(f.grid.columnCount(), 6);
        QCOMPARE(f.grid.rowCount(), 13);
        QCOMPARE(f.grid.fixedRows(), 1);
        // The year's default widths, unless widths of the grid are stored.
        f.sql("delete from tblColWidth where bytTableID = 2 and bytColID <> 3");
        // The one stored width left is 3600, and the grid is expected to show 300, so stored
        // widths are twelve times the grid's. Column 0 has lost its stored width and must fall
        // back to the default of the year.
        f.sql("update tblColWidth set lngColWidth = 12 * 300 where bytTableID = 2 and bytColID = 3");
        f.routines->layout(f.grid);
        QCOMPARE(f.grid.columnWidth(0), captionWidth);
        QCOMPARE(f.grid.columnWidth(3), 300);
        for (const QString &c : captions) {
            // Captions are written row first, so the two parts are swapped for cellText(), which
            // takes the column first. An entry such as "4,0=" demands an empty caption.
            const QStringList place = c.section('=', 0, 0).split(',');
            QCOMPARE(f.grid.cellText(place[1].toInt(), place[0].toInt()), c.section('=', 1));
        }
        // The printed line number stands one column left of its amount, in grid column 1 or 4.
        for (int n = 1; n <= 24; ++n)
            QCOMPARE(f.grid.cellText(amountCell(n).x() - 1, amountCell(n).y()), QString::number(n));
    }

    // Every column of the year's lines shows in its line, zero as an empty cell; through 2012 E13 to E17 show
    // nowhere.
    void load_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("2012") << "2012";
        QTest::newRow("2014") << "2014";
    }
    void load()
    {
        QFETCH(QString, year);
        FixedFormFixture f(year, "tbl2");
        const QMap<QString, int> &lines = year == "2012" ? kBalanceLines : kCarryOverLines;
        const QStringList columns = allColumns();
        QStringList sets;
        // E1 is the one column stored as 0, which covers the zero shown as an empty cell. The
        // others get distinct values, so two swapped columns cannot go unnoticed.
        for (int i = 0; i < columns.size(); ++i)
            sets << QStringLiteral("%1 = %2").arg(columns[i]).arg(columns[i] == "E1" ? 0 : 1000 + i);
        f.sql("update tbl2 set " + sets.join(',') + " where nLineID = 1");
        f.load();
        QStringList shown;
        for (int n = 1; n <= 24; ++n)
            shown << line(f, n);
        // Lines without a column keep the null string from this constructor, which compares equal
        // to an empty cell text. The index is padded to two digits: A0, at index 18, gives
        // "1,018.00" in the slot of its line.
        QStringList expected(24);
        for (int i = 0; i < columns.size(); ++i)
            if (lines.contains(columns[i]))
                expected[lines.value(columns[i]) - 1] = columns[i] == "E1" ? QString() : QStringLiteral("1,0%1.00").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(shown, expected);
    }

    // Single cells read a lone "-" as 0 and separators as nothing; the computed lines build on each other.
    void recompute_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<LineTexts>("typed");
        QTest::addColumn<LineTexts>("expected");
        QTest::newRow("2011") << "2011"
                              << LineTexts{{1, "1000"}, {2, "-"}, {6, "500"}, {7, "1,000.25"}, {14, "10"},
                                                    {15, "20"}, {17, "30"}, {18, "40"}, {20, "1"}, {21, "2"},
                                                    {22, "3"}, {23, "4"}}
                              << LineTexts{{3, "1,000.00"}, {5, "1,500.25"}, {12, "2,500.25"},
                                                    {19, "6.00"}, {13, "110.00"}, {24, "2,390.25"}};
        QTest::newRow("2015") << "2015"
                              << LineTexts{{2, "100"}, {3, "200"}, {4, "-"}, {5, "-5"}, {8, "1000"},
                                                    {9, "300"}, {10, "50"}, {11, "7"}, {14, "10"}, {18, "400"},
                                                    {19, "20"}, {20, "5"}, {21, "9"}}
                              << LineTexts{{1, "300.00"}, {6, "295.00"}, {7, "1,350.00"},
                                                    {12, "1,645.00"}, {13, "435.00"}, {23, "700.00"},
                                                    {22, "1,210.00"}, {24, "510.00"}, {11, "7"}, {21, "9"}};
        QTest::newRow("2013, nothing typed")
            << "2013" << LineTexts{}
            << LineTexts{{1, "0.00"}, {12, "0.00"}, {22, "0.00"}, {24, "0.00"}, {11, ""}};
    }
    void recompute()
    {
        QFETCH(QString, year);
        QFETCH(LineTexts, typed);
        QFETCH(LineTexts, expected);
        FixedFormFixture f(year, "tbl2");
        type(f, typed);
        f.routines->recompute(f.grid);
        compareLines(f, expected);
    }

    // A lone "-" inside a summed range is no number: the lines computed before it are new, the others keep
    // their texts until it becomes a number.
    void aDashInASummedRangeStopsTheRecompute()
    {
        FixedFormFixture f("2013", "tbl2");
        type(f, {{2, "100"}, {14, "10"}, {18, "400"}});
        f.routines->recompute(f.grid);
        type(f, {{2, "200"}, {14, "-"}});
        QVERIFY_THROWS_EXCEPTION(QzError, f.routines->recompute(f.grid));
        compareLines(f, {{1, "200.00"}, {12, "200.00"}, {13, "410.00"}, {23, "-300.00"}, {22, "-310.00"},
                         {24, "-10.00"}});
        type(f, {{14, "1"}});
        f.routines->recompute(f.grid);
        compareLines(f, {{13, "401.00"}, {23, "-200.00"}, {22, "-201.00"}, {24, "-1.00"}});
    }

    // Only the entered lines open the decimal editor; entered white and drawn as money, computed aqua, the
    // caption-less lines of 2013 neither.
    void editorsAndStyles_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QList<int>>("entered");
        QTest::addColumn<QList<int>>("computed");
        QTest::newRow("2012") << "2012" << kBalanceEntered << kBalanceComputed;
        QTest::newRow("2013") << "2013" << kCarryOverEntered << kCarryOverComputed;
    }
    void editorsAndStyles()
    {
        QFETCH(QString, year);
        QFETCH(QList<int>, entered);
        QFETCH(QList<int>, computed);
        FixedFormFixture f(year, "tbl2");
        for (int r = 0; r < 13; ++r) {
            for (int c = 0; c < 6; ++c) {
                // Turns a cell back into its line number, the reverse of amountCell(). Header,
                // caption and number cells become 0, which is in none of the lists, so they are
                // expected to be neither editable nor filled.
                const int n = r == 0 ? 0 : c == 2 ? r : c == 5 ? r + 12 : 0;
                const bool isEntered = entered.contains(n);
                const CellEditor editor = f.grid.cellEditor(c, r);
                QCOMPARE(editor.editable, isEntered);
                QCOMPARE(editor.kind, isEntered ? edFloatEditBtn : edNormal);
                const CellStyle style = f.grid.cellStyle(c, r);
                // Aqua is wrapped in std::optional because a bare colour and std::nullopt have no
                // common type for the inner conditional.
                const std::optional<quint32> fill = isEntered            ? CellColors::White
                                                    : computed.contains(n) ? std::optional(CellColors::Aqua)
                                                                           : std::nullopt;
                QCOMPARE(style.fill, fill);
                QCOMPARE(style.form, isEntered ? CellStyle::Form::Money : CellStyle::Form::AsTyped);
                QCOMPARE(style.align, r == 0 || c == 1 || c == 4   ? CellStyle::Align::Center
                                      : c == 2 || c == 5           ? CellStyle::Align::Right
                                                                   : CellStyle::Align::Left);
                QVERIFY(!style.bold);
            }
        }
        f.grid.setCellText(5, 2, "1234");
        QCOMPARE(f.grid.shownText(5, 2), "1,234.00");
        QCOMPARE(f.grid.cellText(5, 2), "1234");
    }

    // Through 2012 the save stores E13 as 0 and never touches E14 to E17, the insert leaving them empty.
    void saveOfTheBalanceLines()
    {
        FixedFormFixture f("2012", "tbl2");
        f.sql("update tbl2 set E13 = 5, E14 = 9, E17 = 9 where nLineID = 1");
        f.load();
        type(f, {{1, "1,000.5"}, {18, "18"}, {24, "24"}});
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E12, E13, E14, E17, A5"), QStringList{"1|1000.5|18|0|9|9|24"});

        // The grid keeps its texts when the record is deleted, so the second save has to insert
        // the same amounts.
        f.sql("delete from tbl2");
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E13, E14, E17, A5"), QStringList{"1|1000.5|0|||24"});
    }

    // From 2013 every column is stored from its line, the caption-less lines 11 and 21 with what they were
    // loaded with.
    void saveOfTheCarryOverLines()
    {
        FixedFormFixture f("2014", "tbl2");
        f.sql("update tbl2 set E7 = 7, E15 = 15 where nLineID = 1");
        f.load();
        type(f, {{2, "2"}, {20, "20"}, {23, "23"}, {24, "24"}});
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E7, E14, E15, E16, E17"), QStringList{"1|2|7|20|15|23|24"});

        f.sql("delete from tbl2");
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E7, E14, E15, E16, E17"), QStringList{"1|2|7|20|15|23|24"});
    }

    void aDashIsNotStored_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("dashLine");
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("message");
        QTest::newRow("2013 adjustment line, update") << "2013" << 4 << true << "更新表2数据失败！";
        QTest::newRow("2013 expenditure line, update") << "2013" << 14 << true << "更新表2数据失败！";
        QTest::newRow("2011, insert") << "2011" << 2 << false << "保存表2数据失败！";
    }
    void aDashIsNotStored()
    {
        QFETCH(QString, year);
        QFETCH(int, dashLine);
        QFETCH(bool, hasRecord);
        QFETCH(QString, message);
        FixedFormFixture f(year, "tbl2");
        if (!hasRecord)
            f.sql("delete from tbl2");
        type(f, {{dashLine, "-"}});
        QCOMPARE(f.save(), message);
        // A refused update keeps the existing record and a refused insert leaves the table empty.
        QCOMPARE(f.records("nLineID").size(), hasRecord ? 1 : 0);
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc file is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestIncomeExpenditure)
#include "tst_income_expenditure.moc"

#include "FixedFormFixture.h"

#include "core/common/QzError.h"

#include <QtTest>

namespace {

struct Cell
{
    const char *column;
    int gridColumn;
    int gridRow;
};

// Where each stored column of tbl1 shows: E columns typed (E10 and E13 computed), A columns totals.
const QList<Cell> kCells{
    {"E0", 2, 3},  {"E1", 2, 4},  {"E2", 2, 5},  {"E3", 3, 3},  {"E4", 3, 4},  {"E5", 3, 5},  {"E6", 2, 7},
    {"E7", 3, 7},  {"E8", 6, 3},  {"E9", 7, 3},  {"E10", 6, 6}, {"E11", 6, 7}, {"E12", 6, 8}, {"E13", 7, 6},
    {"E14", 7, 7}, {"E15", 7, 8}, {"A0", 2, 2},  {"A1", 3, 2},  {"A2", 2, 9},  {"A3", 3, 9},  {"A4", 6, 2},
    {"A5", 7, 2},  {"A6", 6, 5},  {"A7", 7, 5},  {"A8", 6, 9},  {"A9", 7, 9},
};

const QList<QPoint> kEntered{{2, 3}, {2, 4}, {2, 5}, {2, 7}, {3, 3}, {3, 4}, {3, 5}, {3, 7},
                             {6, 3}, {6, 7}, {6, 8}, {7, 3}, {7, 7}, {7, 8}};
const QList<QPoint> kComputed{{2, 2}, {3, 2}, {2, 9}, {3, 9}, {6, 2}, {7, 2}, {6, 5}, {7, 5}, {6, 6}, {7, 6},
                              {6, 9}, {7, 9}};

QString text(const FixedFormFixture &f, const char *column)
{
    for (const Cell &c : kCells)
        if (qstrcmp(c.column, column) == 0)
            return f.grid.cellText(c.gridColumn, c.gridRow);
    return QStringLiteral("?");
}

void type(FixedFormFixture &f, const QMap<QString, QString> &entries)
{
    for (const Cell &c : kCells)
        if (entries.contains(c.column))
            f.grid.setCellText(c.gridColumn, c.gridRow, entries.value(c.column));
}

} // namespace

class TestBalanceSheet : public QObject
{
    Q_OBJECT
private slots:
    // Captions and 行次 of both sides; lines 5, 7 and 11 have a 行次 only.
    void layout()
    {
        FixedFormFixture f("2015", "tbl1");
        QCOMPARE(f.grid.columnCount(), 8);
        QCOMPARE(f.grid.rowCount(), 10);
        QCOMPARE(f.grid.fixedRows(), 1);
        QCOMPARE(f.grid.fixedColumns(), 0);
        QCOMPARE(f.grid.cellText(4, 8), "     其他引智专项经费结转");
        QCOMPARE(f.grid.cellText(4, 7), "    “千人计划”配套引智经费结转");
        QCOMPARE(f.grid.cellText(0, 9), "  资产部类总计");
        QStringList numbers;
        for (int r = 2; r < 10; ++r)
            numbers << f.grid.cellText(1, r) + "/" + f.grid.cellText(5, r);
        QCOMPARE(numbers.join(' '), "1/9 2/10 3/11 4/12 5/13 6/14 7/15 8/16");
        QCOMPARE(f.grid.cellText(4, 4), QString());
        QCOMPARE(f.grid.cellText(0, 6), QString());
    }

    // Every column goes into its own cell, zero as an empty cell; the stored totals show as they are.
    void load()
    {
        FixedFormFixture f("2013", "tbl1");
        QStringList sets;
        for (int i = 0; i < kCells.size(); ++i)
            sets << QStringLiteral("%1 = %2").arg(kCells[i].column).arg(i == 5 ? 0.0 : 1000.0 + i + 0.25);
        f.sql("update tbl1 set " + sets.join(',') + " where nLineID = 1");
        f.load();
        for (int i = 0; i < kCells.size(); ++i)
            QCOMPARE(f.grid.cellText(kCells[i].gridColumn, kCells[i].gridRow),
                     i == 5 ? QString() : QStringLiteral("1,0%1.25").arg(i, 2, 10, QLatin1Char('0')));
    }

    // Totals of both sides; a lone "-" and separators read in every single cell, zero totals written as 0.00.
    void recompute()
    {
        FixedFormFixture f("2015", "tbl1");
        type(f, {{"E0", "100"}, {"E1", "1,000.5"}, {"E2", "-"}, {"E4", "4"}, {"E5", "5"}, {"E7", "20"},
                 {"E8", "8"}, {"E11", "11"}, {"E12", "12.25"}, {"E14", "-"}, {"E15", "15"}});
        f.routines->recompute(f.grid);
        const QMap<QString, QString> expected{
            {"A0", "1,100.50"}, {"A1", "9.00"},  {"A2", "1,100.50"}, {"A3", "29.00"}, {"A4", "8.00"},
            {"A5", "0.00"},     {"E10", "23.25"}, {"E13", "15.00"},  {"A6", "23.25"}, {"A7", "15.00"},
            {"A8", "31.25"},    {"A9", "15.00"}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(text(f, qPrintable(it.key())), it.value());
    }

    // A text that is no number ends the recompute there: the totals before it are new, those after it old.
    void recomputeStopsAtAnUnreadableCell()
    {
        FixedFormFixture f("2015", "tbl1");
        type(f, {{"E0", "1"}, {"E3", "2"}, {"E6", "1O"}, {"A2", "old"}, {"A9", "old"}});
        QVERIFY_THROWS_EXCEPTION(QzError, f.routines->recompute(f.grid));
        QCOMPARE(text(f, "A0"), "1.00");
        QCOMPARE(text(f, "A1"), "2.00");
        QCOMPARE(text(f, "A2"), "old");
        QCOMPARE(text(f, "A9"), "old");
    }

    // Only the fourteen typed cells open an editor; entered cells are white and drawn as money, computed ones aqua.
    void editorsAndStyles()
    {
        FixedFormFixture f("2015", "tbl1");
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 8; ++c) {
                const bool entered = kEntered.contains(QPoint(c, r));
                const CellEditor editor = f.grid.cellEditor(c, r);
                QCOMPARE(editor.editable, entered);
                QCOMPARE(editor.kind, entered ? edFloatEditBtn : edNormal);
                const CellStyle style = f.grid.cellStyle(c, r);
                const std::optional<quint32> fill = entered                          ? CellColors::White
                                                    : kComputed.contains(QPoint(c, r)) ? std::optional(CellColors::Aqua)
                                                                                       : std::nullopt;
                QCOMPARE(style.fill, fill);
                QCOMPARE(style.form, entered ? CellStyle::Form::Money : CellStyle::Form::AsTyped);
                QVERIFY(!style.bold);
            }
        }
        QCOMPARE(f.grid.cellStyle(6, 1).align, CellStyle::Align::Center);
        QCOMPARE(f.grid.cellStyle(5, 4).align, CellStyle::Align::Center);
        QCOMPARE(f.grid.cellStyle(6, 4).align, CellStyle::Align::Right);
        QCOMPARE(f.grid.cellStyle(4, 4).align, CellStyle::Align::Left);
        f.grid.setCellText(2, 3, "1234.5");
        QCOMPARE(f.grid.shownText(2, 3), "1,234.50");
        QCOMPARE(f.grid.cellText(2, 3), "1234.5");
    }

    // The first save inserts the one record, later ones update it; every cell is stored, computed ones included.
    void save()
    {
        FixedFormFixture f("2015", "tbl1");
        f.sql("delete from tbl1");
        type(f, {{"E0", "1,234.5"}, {"E15", "15"}, {"A9", "3"}});
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E1, E15, A9"), QStringList{"1|1234.5|0|15|3"});
        type(f, {{"E0", ""}, {"E10", "10"}});
        QCOMPARE(f.save(), QString());
        QCOMPARE(f.records("nLineID, E0, E10, E15"), QStringList{"1|0|10|15"});
    }

    // A lone "-" counts as 0 in the totals but is no amount to store: the statement of the moment fails.
    void aDashIsNotStored_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("message");
        QTest::newRow("update") << true << "更新表1数据失败！";
        QTest::newRow("insert") << false << "保存表1数据失败！";
    }
    void aDashIsNotStored()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, message);
        FixedFormFixture f("2015", "tbl1");
        if (!hasRecord)
            f.sql("delete from tbl1");
        type(f, {{"E0", "7"}, {"E4", "-"}});
        QCOMPARE(f.save(), message);
        QCOMPARE(f.records("E0"), hasRecord ? QStringList{"0"} : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBalanceSheet)
#include "tst_balance_sheet.moc"

#include "core/data/YearBreakpoints.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/TableDescriptions.h"
#include "core/grid/ReportGridModel.h"

#include <QtTest>

namespace {

const ReportVariantTraits &traits2015()
{
    return YearBreakpoints::traits(QString(), 2015);
}

// A list grid of `rows` rows and 8 columns whose column 1 reads "L<row>" in every row below the headers, its
// lines numbered as the window loads them unless told otherwise.
ListTableDescription fill(ReportGridModel &grid, int rows, ListTableDescription desc, bool numbered = true)
{
    grid.setColumnCount(8);
    grid.setRowCount(rows);
    for (int r = 2; r < rows; ++r)
        grid.setCellText(1, r, QStringLiteral("L%1").arg(r));
    if (numbered)
        ListTableRows(desc, grid).numberLines();
    return desc;
}

QStringList column(const ReportGridModel &grid, int c, int from = 0)
{
    QStringList texts;
    for (int r = from; r < grid.rowCount(); ++r)
        texts << grid.cellText(c, r);
    return texts;
}

} // namespace

class TestListTableRows : public QObject
{
    Q_OBJECT
private slots:
    // 增行 adds an empty line, also over texts left beyond the last row, and numbers every row by its index.
    void appendNumbersEveryRow()
    {
        ReportGridModel grid;
        const ListTableDescription desc = fill(grid, 10, TableDescriptions::expertCosts(traits2015()), false);
        grid.setCellText(1, 10, "left behind");
        ListTableRows(desc, grid).append();
        QCOMPARE(grid.rowCount(), 11);
        QCOMPARE(grid.cellText(1, 10), QString());
        QCOMPARE(column(grid, 0, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }

    // A row that a gap in the stored line numbers left without its 行次 is numbered by every row command, whether
    // the command changes the lines above it or below.
    void gapRowsAreNumbered_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rows");
        QTest::newRow("增行") << "append" << 0 << 9;
        QTest::newRow("插行 below the gap") << "insert" << 6 << 9;
        QTest::newRow("插行 above the gap") << "insert" << 3 << 9;
        QTest::newRow("删行 below the gap") << "remove" << 6 << 7;
        QTest::newRow("删行 of the last line") << "remove" << 7 << 7;
    }
    void gapRowsAreNumbered()
    {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(int, rows);
        ReportGridModel grid;
        const ListTableDescription desc = fill(grid, 8, TableDescriptions::expertCosts(traits2015()));
        grid.setCellText(0, 5, QString()); // loaded from nLineIDs 3, 4, 6 and 7
        ListTableRows lines(desc, grid);
        if (command == QLatin1String("append"))
            lines.append();
        else if (command == QLatin1String("insert"))
            lines.insertAt(row);
        else
            QVERIFY(lines.remove(row));
        QCOMPARE(grid.rowCount(), rows);
        QStringList numbers;
        for (int r = 1; r < rows; ++r)
            numbers << QString::number(r);
        QCOMPARE(column(grid, 0, 1), numbers);
    }

    // 表九 starts its lines a row lower and numbers both halves: row r shows r - 1 in columns 0 and 5.
    void currentAccountsNumbersBothHalves()
    {
        ReportGridModel grid;
        const ListTableDescription desc = fill(grid, 4, TableDescriptions::currentAccounts(traits2015()));
        ListTableRows rows(desc, grid);
        rows.append();
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(grid.cellText(0, 4), "3");
        QCOMPARE(grid.cellText(5, 4), "3");
        QCOMPARE(column(grid, 5, 2), (QStringList{"1", "2", "3"}));
        QCOMPARE(grid.cellText(0, 1), QString());
        QVERIFY(!rows.remove(3));
        QVERIFY(rows.remove(4));
        QCOMPARE(grid.rowCount(), 4);
    }

    // 插行 on a data line opens an empty line there and moves the lines below down; on the total line or a header
    // row the empty line goes to the end.
    void insert_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("newLine");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("data line") << 5 << 5 << QStringList{"L2", "L3", "L4", "", "L5", "L6", "L7"};
        QTest::newRow("first data line") << 3 << 3 << QStringList{"L2", "", "L3", "L4", "L5", "L6", "L7"};
        QTest::newRow("total line") << 2 << 8 << QStringList{"L2", "L3", "L4", "L5", "L6", "L7", ""};
        QTest::newRow("no current cell") << -1 << 8 << QStringList{"L2", "L3", "L4", "L5", "L6", "L7", ""};
    }
    void insert()
    {
        QFETCH(int, current);
        QFETCH(int, newLine);
        QFETCH(QStringList, lines);
        ReportGridModel grid;
        const ListTableDescription desc =
            fill(grid, 8, TableDescriptions::programmeCosts(ReportTableId::SoftwareProgramme, traits2015()));
        QCOMPARE(ListTableRows(desc, grid).insertAt(current), newLine);
        QCOMPARE(grid.rowCount(), 9);
        QCOMPARE(column(grid, 1, 2), lines);
        QCOMPARE(column(grid, 0, 2), (QStringList{"2", "3", "4", "5", "6", "7", "8"}));
    }

    // 删行 removes a data line only; the lines below move up and are renumbered.
    void remove_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("data line") << 4 << true << QStringList{"L2", "L3", "L5"};
        QTest::newRow("last line") << 5 << true << QStringList{"L2", "L3", "L4"};
        QTest::newRow("total line") << 2 << false << QStringList{"L2", "L3", "L4", "L5"};
        QTest::newRow("header") << 0 << false << QStringList{"L2", "L3", "L4", "L5"};
        QTest::newRow("no current cell") << -1 << false << QStringList{"L2", "L3", "L4", "L5"};
    }
    void remove()
    {
        QFETCH(int, current);
        QFETCH(bool, removed);
        QFETCH(QStringList, lines);
        ReportGridModel grid;
        const ListTableDescription desc = fill(grid, 6, TableDescriptions::thousandTalents(traits2015()));
        QCOMPARE(ListTableRows(desc, grid).remove(current), removed);
        QCOMPARE(column(grid, 1, 2), lines);
        if (removed)
            QCOMPARE(column(grid, 0, 2), (QStringList{"2", "3", "4"}));
    }
};

QTEST_GUILESS_MAIN(TestListTableRows)
#include "tst_list_table_rows.moc"

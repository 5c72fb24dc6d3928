// A keystroke recomputes only what its cell changes, from figures the last full recompute kept. Whatever the user
// did in between (typing, half-typed amounts, 插行, 删行, 增行, sorting), the totals it leaves must be those a
// full recompute gives.
#include "core/entry/ListTableDescription.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/TableDescriptions.h"

#include "ListTableFixture.h"

#include <QtTest>

namespace {

// The columns a user types amounts or counts into, whose figures reach a line total or the total line.
QList<int> amountColumns(const ListTableDescription &list)
{
    QList<int> columns;
    for (int c = 0; c < list.columns.size(); ++c) {
        const ListTableColumn &column = list.columns[c];
        if (column.editor && (*column.editor == edNormal || *column.editor == edFloatEditBtn || *column.editor == edNumeric)
            && (column.inLineTotal || column.sum != ListTableColumn::Sum::None))
            columns << c;
    }
    return columns;
}

// Every text from the total line down.
QList<QStringList> figures(const ReportGridModel &grid, int totalRow)
{
    QList<QStringList> rows;
    for (int r = totalRow; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row << grid.cellText(c, r);
        rows << row;
    }
    return rows;
}

} // namespace

class TestKeystrokeRecompute : public QObject
{
    Q_OBJECT

private slots:
    void keystrokesLeaveTheTotalsOfAFullRecompute_data();
    void keystrokesLeaveTheTotalsOfAFullRecompute();
};

void TestKeystrokeRecompute::keystrokesLeaveTheTotalsOfAFullRecompute_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("steps");
    // type <amount column> <line> <text>: typed key by key into an open editor, then taken back to the last
    // character where the step says "-N"; insert/remove <line>, append, sort: the row commands, each followed
    // by what the window runs after it.
    const QStringList mixed{"type 0 2 1234.56", "type 1 2 77", "type 0 5 -20.5", "insert 3", "type 0 3 999",
                            "remove 1", "type 1 1 45.25", "sort", "type 0 4 3", "append", "type 0 7 8",
                            "remove 7", "type 2 2 12"};
    for (const char *table : {"tbl3", "tbl4", "tbl5", "tbl6", "tbl10", "tbl7", "tbl8"})
        QTest::newRow(table) << QString::fromLatin1(table) << mixed;
    QTest::newRow("a half-typed amount, mended") << "tbl3" << QStringList{"type 0 2 12a", "type 1 3 5", "type 0 2 12"};
    QTest::newRow("a dash typed over an amount") << "tbl4" << QStringList{"type 0 1 -", "type 0 1 -4", "type 1 2 6"};
    QTest::newRow("typed and taken back") << "tbl3" << QStringList{"type 0 3 5555.55 -7", "type 1 3 1.5 -1"};
    QTest::newRow("amounts near the limit") << "tbl6" << QStringList{"type 0 1 90000000000000", "type 0 2 -90000000000000",
                                                                    "type 0 1 1"};
    QTest::newRow("the line of a half-typed amount removed")
        << "tbl4" << QStringList{"type 0 2 7x", "remove 2", "type 1 2 8", "remove 5", "type 0 1 1"};
    QTest::newRow("lines opened and removed")
        << "tbl3" << QStringList{"insert 2", "insert 2", "remove 3", "type 2 2 5", "append", "insert 1", "remove 9",
                                 "type 1 8 4", "remove 1", "type 0 1 2"};
    QTest::newRow("the only line removed") << "tbl7" << QStringList{"remove 1", "remove 1", "remove 1", "remove 1",
                                                                   "remove 1", "remove 1", "append", "type 0 1 3"};
}

void TestKeystrokeRecompute::keystrokesLeaveTheTotalsOfAFullRecompute()
{
    QFETCH(QString, table);
    QFETCH(QStringList, steps);
    ListTableFixture f(table, QStringLiteral("2015"));
    const ListTableDescription &list = *f.routines->listDescription();
    const QList<int> amounts = amountColumns(list);
    QVERIFY(!amounts.isEmpty());
    ReportGridModel &grid = f.grid;
    // Six lines with an amount in every amount column.
    ListTableRows rows(list, grid);
    for (int line = 0; line < 6; ++line) {
        rows.append();
        for (int i = 0; i < amounts.size(); ++i)
            grid.setCellText(amounts[i], list.firstLine() + line, QString::number((line + 1) * (i + 2) * 11));
    }
    f.routines->recompute(grid);
    f.fixture.tables->setActiveTable(f.tab);

    const auto recomputeAll = [](ReportTableRoutines &routines, ReportGridModel &grid) {
        try {
            routines.recompute(grid);
        } catch (const std::exception &) {
            // the window ends such a recompute quietly too
        }
    };
    // After every keystroke and 删行, the same texts recomputed in full on a grid and routines of their own.
    const std::unique_ptr<ReportTableRoutines> reference =
        TableDescriptions::routinesFor(EntryTableContext{f.table, f.fixture.tables->year()});
    ReportGridModel full;
    reference->layout(full);
    const auto expectFullRecompute = [&](const QString &step) {
        full.setRowCount(grid.rowCount());
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                full.setCellText(c, r, grid.cellText(c, r));
        recomputeAll(*reference, full);
        QVERIFY2(figures(grid, list.totalRow) == figures(full, list.totalRow), qPrintable(step));
    };
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const int line = words.value(words[0] == QLatin1String("type") ? 2 : 1).toInt();
        const int row = list.firstLine() + line - 1;
        if (words[0] == QLatin1String("type")) {
            const int column = amounts[words[1].toInt() % amounts.size()];
            const QString text = words[3];
            for (int n = 1; n <= text.size(); ++n)
                QVERIFY(grid.userEdit(column, row, text.left(n)));
            const int takenBack = words.size() > 4 ? -words[4].toInt() : 0;
            for (int n = 1; n <= takenBack; ++n)
                QVERIFY(grid.userEdit(column, row, text.left(text.size() - n)));
            expectFullRecompute(step);
        } else if (words[0] == QLatin1String("insert")) {
            const quint64 revision = grid.revision();
            f.fixture.tables->lineInserted(f.tab, rows.insertAt(row), revision);
        } else if (words[0] == QLatin1String("remove")) {
            const quint64 revision = grid.revision();
            QVERIFY(rows.remove(row));
            try {
                f.fixture.tables->recomputeAfterRemoval(f.tab, row, revision);
            } catch (const std::exception &) {
                // as the window does, it tells and goes on
            }
            expectFullRecompute(step);
        } else if (words[0] == QLatin1String("append")) {
            const quint64 revision = grid.revision();
            rows.append();
            f.fixture.tables->lineInserted(f.tab, grid.rowCount() - 1, revision);
        } else if (words[0] == QLatin1String("sort")) {
            QList<int> order;
            for (int r = grid.rowCount() - 1; r >= list.firstLine(); --r)
                order << r - list.firstLine();
            grid.permuteRows(list.firstLine(), 1, order);
        }
    }
}

QTEST_GUILESS_MAIN(TestKeystrokeRecompute)
#include "tst_keystroke_recompute.moc"

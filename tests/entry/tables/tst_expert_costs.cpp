#include "core/common/CurrencyOverflow.h"
#include "core/common/QzError.h"
#include "core/data/Transaction.h"
#include "support/EntryTableFixture.h"

#include <QtTest>

namespace {

constexpr int ExpertCostsTab = 2;

// 表三 of one year, laid out on its own grid.
struct ExpertCosts
{
    explicit ExpertCosts(const QString &year)
        : fixture(year), grid(fixture.grid(ExpertCostsTab)), routines(&fixture.routines(ExpertCostsTab))
    {
    }

    QStringList row(int r, int from = 0) const
    {
        QStringList cells;
        for (int c = from; c < grid.columnCount(); ++c)
            cells << grid.cellText(c, r);
        return cells;
    }
    QStringList stored(const QString &sql) const { return fixture.rows(sql); }
    CellStyle styleOf(int c, int r) const
    {
        CellStyle s;
        routines->style(grid, c, r, s);
        return s;
    }

    EntryTableFixture fixture;
    ReportGridModel &grid;
    ReportTableRoutines *routines;
};

} // namespace

class TestExpertCosts : public QObject
{
    Q_OBJECT
private slots:
    // 2011-2013 have 16 columns; from 2014 the days column stands at 6 and shifts the rest one column right. The two
    // date columns share their header and 栏次 (a merged cell reads as its first one).
    void layoutByYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("2013") << "2013"
                              << QStringList{"行次", "项目号", "项目名称", "项目类别", "专家来华起止时间", "专家来华起止时间",
                                             "专家人次", "专家姓名", "专家国别", "专家工薪", "国际旅费",
                                             "专家零用费", "专家生活费", "城市间交通费", "其他费用", "合计"}
                              << QStringList{"1", "栏次", "1", "2", "3", "3", "4", "5", "6", "7", "8", "9", "10",
                                             "11", "12", "13"};
        const QStringList from2014{"行次", "项目号", "项目名称", "项目类别", "专家来华起止时间", "专家来华起止时间", "专家来天数",
                                   "专家人次", "专家姓名", "专家国别", "专家工薪", "国际旅费", "专家零用费",
                                   "专家生活费", "城市间交通费", "其他费用", "合计"};
        const QStringList numbers2014{"1", "栏次", "1", "2", "3", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                      "12", "13", "14"};
        QTest::newRow("2014") << "2014" << from2014 << numbers2014;
        QTest::newRow("2016") << "2016" << from2014 << numbers2014;
    }
    void layoutByYear()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, numbers);
        ExpertCosts t(year);
        QCOMPARE(t.grid.columnCount(), headers.size());
        QCOMPARE(t.grid.rowCount(), 3);
        QCOMPARE(t.row(0), headers);
        QCOMPARE(t.row(1), numbers);
        QCOMPARE(t.row(2).mid(0, 3), (QStringList{"2", "合计", ""}));
        QCOMPARE(t.grid.mergeAt(5, 0), QRect(4, 0, 2, 1));
        QCOMPARE(t.grid.mergeAt(5, 1), QRect(4, 1, 2, 1));
        QCOMPARE(t.grid.fixedRows(), 2);
        QCOMPARE(t.grid.fixedColumns(), 3);
        QCOMPARE(t.grid.columnWidth(1), 160);
        QCOMPARE(t.grid.columnWidth(10), 140);
    }

    // Lines go to the row of their nLineID (a gap stays an empty row, without 行次); the empty date, zero counts and amounts show
    // empty. Saving stores every row from the total line down, "合计" in line 2 whatever was loaded, and the empty
    // cells as empty texts, 1900-01-01 and 0.
    void loadAndStoreEveryLine()
    {
        ExpertCosts t(QStringLiteral("2014"));
        t.fixture.sql("insert into tbl3 (nLineID, sProjectID, ddateNum, nExpertNumber, dExpertPay, dTotal) "
                      "values (2, 'old', 12, 3, 1234.5, 1234.5)");
        t.fixture.sql("insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, "
                      "ddateNum, nExpertNumber, dExpertPay, dOtherOutlay, dTotal) values "
                      "(3, 'P-1', '项目甲', '重点项目', '2014-03-01', '1900-01-01', 12, 3, 1234.5, 0, 1234.5)");
        t.fixture.sql("insert into tbl3 (nLineID, sProjectID) values (5, 'P-3')");
        t.routines->load(t.grid);

        QCOMPARE(t.grid.rowCount(), 6);
        QCOMPARE(t.row(2).mid(0, 2), (QStringList{"2", "old"}));
        QCOMPARE(t.row(2).mid(6, 5), (QStringList{"12", "3", "", "", "1,234.50"}));
        QCOMPARE(t.row(3).mid(0, 11),
                 (QStringList{"3", "P-1", "项目甲", "重点项目", "2014-03-01", "", "12", "3", "", "", "1,234.50"}));
        QCOMPARE(t.grid.cellText(15, 3), QString());
        QCOMPARE(t.row(4, 1), QStringList(16, QString()));
        QCOMPARE(t.grid.cellText(0, 4), QString());
        QCOMPARE(t.grid.cellText(0, 5), "5");

        t.routines->save(t.grid);
        QCOMPARE(t.grid.cellText(1, 2), "合计");
        QCOMPARE(t.stored("select nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, "
                          "nExpertNumber, dExpertPay, dTotal from tbl3 order by nLineID"),
                 (QStringList{"2|合计|||1900-01-01|1900-01-01|12|3|1234.5|1234.5",
                              "3|P-1|项目甲|重点项目|2014-03-01|1900-01-01|12|3|1234.5|1234.5",
                              "4||||1900-01-01|1900-01-01|0|0|0|0",
                              "5|P-3|||1900-01-01|1900-01-01|0|0|0|0"}));
    }

    // The row of a gap gets its 行次 with the next row command, even one below it, and is stored with it.
    void aGapIsNumberedByTheNextRowCommand()
    {
        ExpertCosts t(QStringLiteral("2015"));
        for (int line : {3, 4, 6, 7})
            t.fixture.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID) values (%1, 'P-%1')").arg(line));
        QVERIFY(t.fixture.tables->loadAll({}).ok);
        QCOMPARE(t.grid.cellText(0, 5), QString());
        QCOMPARE(t.fixture.tables->insertLine(ExpertCostsTab, 7), 7);
        QCOMPARE(t.grid.cellText(0, 5), "5");
        QCOMPARE(t.grid.cellText(0, 8), "8");
        QCOMPARE(t.grid.cellText(1, 8), "P-7");
        QVERIFY(t.fixture.tables->saveAll({}).ok);
        QCOMPARE(t.stored("select nLineID, sProjectID from tbl3 where nLineID > 2 order by nLineID"),
                 (QStringList{"3|P-3", "4|P-4", "5|", "6|P-6", "7|", "8|P-7"}));
    }

    void emptyTableLoadsTheBareLayout()
    {
        ExpertCosts t(QStringLiteral("2013"));
        t.routines->load(t.grid);
        QCOMPARE(t.grid.rowCount(), 3);
        QCOMPARE(t.row(2, 2), QStringList(14, QString()));
    }

    // A cell that does not read as its kind fails the save with the table's message and holds the cell.
    void unreadableCellsFailTheSave_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << 4 << "2014-13-40";
        QTest::newRow("amount") << 10 << "12a";
        QTest::newRow("count") << 7 << "2,5x";
        QTest::newRow("count with decimals") << 6 << "2.5";
    }
    void unreadableCellsFailTheSave()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        ExpertCosts t(QStringLiteral("2015"));
        t.grid.setRowCount(4);
        t.grid.setCellText(column, 3, text);
        QString message;
        std::optional<TableSaveError::Cell> cell;
        try {
            t.routines->save(t.grid);
        } catch (const TableSaveError &e) {
            message = e.text();
            cell = e.cell();
        }
        QCOMPARE(message, "保存表3数据失败！");
        QVERIFY(cell);
        QCOMPARE(cell->column, column);
        QCOMPARE(cell->row, 3);
        QCOMPARE(cell->text, text);
    }

    // A count is a whole number: the grid refuses a committed one with decimals, naming the line and column as the
    // header shows it, and one left in a cell while typing stops the recompute there, the totals keeping theirs.
    void decimalCountsAreNoCounts_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("place"); // the column as the refusal names it
        QTest::newRow("2013") << "2013" << "专家人次" << "专家人次（栏次4）";
        QTest::newRow("2015 days") << "2015" << "专家来天数" << "专家来天数（栏次4）";
        QTest::newRow("through 2010") << "2010" << "专家人数" << "专家人数（栏次4）";
    }
    void decimalCountsAreNoCounts()
    {
        QFETCH(QString, year);
        QFETCH(QString, caption);
        QFETCH(QString, place);
        ExpertCosts t(year);
        const QStringList headers = t.row(0);
        const int count = int(headers.indexOf(caption));
        const int pay = int(headers.indexOf("专家工薪"));
        t.grid.setRowCount(5);
        t.grid.setCellText(count, 4, "2");
        t.routines->recompute(t.grid);
        QCOMPARE(t.grid.cellText(count, 2), "2");

        t.grid.setEditorChoice([&t](int c, int r) { return t.routines->editor(t.grid, c, r); });
        const QModelIndex cell = t.grid.index(3, count);
        QCOMPARE(t.grid.commitRefusal(count, 3, "2.5"), "表三 行次3 " + place + "：“2.5”不是整数");
        QVERIFY(!t.grid.setData(cell, "2.5"));
        QCOMPARE(t.grid.cellText(count, 3), QString());
        QCOMPARE(t.grid.commitRefusal(count, 3, "1,200"), QString());
        QCOMPARE(t.grid.commitRefusal(pay, 3, "2.5"), QString());

        t.grid.setCellText(count, 3, "2.5");
        t.grid.setCellText(pay, 3, "100");
        QVERIFY_THROWS_EXCEPTION(QzError, t.routines->recompute(t.grid));
        QCOMPARE(t.grid.cellText(count, 2), "2");
    }

    // Stored dates in every unambiguous form load as dates and are stored in the program's form; a stored text that
    // is no date shows as it stands and the save refuses it, leaving it stored as it was.
    void storedDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterSave"); // empty: the save is refused
        QTest::newRow("program form") << "2015-03-01" << "2015-03-01" << "2015-03-01";
        QTest::newRow("no leading zeros") << "2015-3-1" << "2015-03-01" << "2015-03-01";
        QTest::newRow("slashes") << "2015/03/01" << "2015-03-01" << "2015-03-01";
        QTest::newRow("slashes, no zeros") << "2015/3/1" << "2015-03-01" << "2015-03-01";
        QTest::newRow("with a time") << "2015-03-01 00:00:00" << "2015-03-01" << "2015-03-01";
        QTest::newRow("ISO time") << "2015-3-1T08:30:00.000" << "2015-03-01" << "2015-03-01";
        QTest::newRow("empty date") << "1900-1-1" << "" << "1900-01-01";
        QTest::newRow("empty text") << "" << "" << "1900-01-01";
        QTest::newRow("no date") << "abc" << "abc" << "";
        QTest::newRow("impossible day") << "2015-02-30" << "2015-02-30" << "";
        QTest::newRow("date then text") << "2015-03-01 abc" << "2015-03-01 abc" << "";
    }
    void storedDates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, afterSave);
        ExpertCosts t(QStringLiteral("2015"));
        t.fixture.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, dateBegin, dateEnd) "
                                     "values (3, 'P-1', '%1', '2015-12-31')").arg(stored));
        t.routines->load(t.grid);
        QCOMPARE(t.grid.cellText(4, 3), shown);

        QString message;
        {
            // As in the window's save: a refused table is rolled back.
            Transaction transaction(t.fixture.year());
            try {
                t.routines->save(t.grid);
                transaction.commit();
            } catch (const TableSaveError &e) {
                message = e.text();
            }
        }
        QCOMPARE(message, afterSave.isEmpty() ? QStringLiteral("保存表3数据失败！") : QString());
        QCOMPARE(t.stored("select dateBegin, dateEnd from tbl3 where nLineID = 3"),
                 QStringList{(afterSave.isEmpty() ? stored : afterSave) + "|2015-12-31"});
    }

    // Line totals over the money columns, count sums "#,##0" and money sums "#,##0.00" in the total line; exact to
    // four decimals; an all-empty line totals "0.00".
    void recompute_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QList<int>>("countColumns");
        QTest::addColumn<int>("firstMoney");
        QTest::newRow("2013") << "2013" << QList<int>{6} << 9;
        QTest::newRow("2015") << "2015" << QList<int>{6, 7} << 10;
    }
    void recompute()
    {
        QFETCH(QString, year);
        QFETCH(QList<int>, countColumns);
        QFETCH(int, firstMoney);
        ExpertCosts t(year);
        const int last = t.grid.columnCount() - 1;
        t.grid.setRowCount(6);
        for (int c : countColumns) {
            t.grid.setCellText(c, 3, "600");
            t.grid.setCellText(c, 5, "1,000");
        }
        t.grid.setCellText(firstMoney, 3, "1000.0001");
        t.grid.setCellText(firstMoney + 5, 3, "0.0001");
        // Every money column holds a shown amount of its own in line 5, so that each one the line total adds counts.
        const QStringList line5{"2,000.5", "0.25", "3", "40", "0.01"};
        for (int i = 0; i < line5.size(); ++i)
            t.grid.setCellText(firstMoney + 1 + i, 5, line5[i]);
        t.grid.setCellText(last, 4, "99"); // a stale line total is rewritten
        t.routines->recompute(t.grid);

        QCOMPARE(t.grid.cellText(last, 3), "1,000.00");
        QCOMPARE(t.grid.cellText(last, 4), "0.00");
        QCOMPARE(t.grid.cellText(last, 5), "2,043.76");
        for (int c : countColumns)
            QCOMPARE(t.grid.cellText(c, 2), "1,600");
        QCOMPARE(t.grid.cellText(firstMoney, 2), "1,000.00");
        QCOMPARE(t.grid.cellText(firstMoney + 2, 2), "0.25");
        QCOMPARE(t.grid.cellText(firstMoney + 5, 2), "0.01");
        QCOMPARE(t.grid.cellText(last, 2), "3,043.76");
        // Column sums are exact to four decimals: 1000.0001 + 0.0049 is 1000.005, shown rounded up.
        t.grid.setCellText(firstMoney, 4, "0.0049");
        t.routines->recompute(t.grid);
        QCOMPARE(t.grid.cellText(firstMoney, 2), "1,000.01");
        QCOMPARE(t.grid.cellText(last, 4), "0.00");
        // The line totals are summed as they show: 1,000.00 + 0.00 + 2,043.76, not the exact 3,043.7651.
        QCOMPARE(t.grid.cellText(last, 2), "3,043.76");
        // Texts and dates take no part.
        QCOMPARE(t.grid.cellText(4, 2), QString());
    }

    // An unreadable number stops the recompute at its cell: what was written before keeps its new value. Without a
    // data line the total line is emptied.
    void recomputeStopsAtAnUnreadableCell()
    {
        ExpertCosts t(QStringLiteral("2014"));
        t.grid.setRowCount(5);
        t.grid.setCellText(10, 3, "5");
        t.grid.setCellText(10, 4, "-");
        t.grid.setCellText(16, 2, "old");
        QVERIFY_THROWS_EXCEPTION(QzError, t.routines->recompute(t.grid));
        QCOMPARE(t.grid.cellText(16, 3), "5.00");
        QCOMPARE(t.grid.cellText(16, 2), "old");

        t.grid.setCellText(10, 4, "");
        t.grid.setCellText(7, 4, "1.5.0"); // a count that is no number
        QVERIFY_THROWS_EXCEPTION(QzError, t.routines->recompute(t.grid));

        t.grid.setRowCount(3);
        t.routines->recompute(t.grid);
        QCOMPARE(t.row(2, 1), QStringList{"合计"} + QStringList(15, QString()));
    }

    // The type column picks one of the table's types and refuses any other text.
    void typeColumnPicksItsTypes()
    {
        ExpertCosts t(QStringLiteral("2014"));
        t.grid.setRowCount(5);
        const CellEditor e = t.routines->editor(t.grid, 3, 4);
        QCOMPARE(e.items, (QStringList{"普通项目", "重点项目", "特殊项目", "文教项目"}));
        QVERIFY(!t.grid.userEdit(3, 4, "高端文教项目"));
        QVERIFY(t.grid.userEdit(3, 4, "特殊项目"));
    }

    // Entered cells white, computed ones aqua, the rest the grid's cream; amounts and the total line's count sums
    // drawn "#,##0.00" while their text carries no separator.
    void drawing_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<quint32>("fill"); // 0: the grid's own
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("form");
        using A = CellStyle::Align;
        using F = CellStyle::Form;
        QTest::newRow("header") << 10 << 0 << 0u << int(A::Center) << int(F::AsTyped);
        QTest::newRow("line number") << 0 << 3 << 0u << int(A::Center) << int(F::AsTyped);
        QTest::newRow("total caption") << 1 << 2 << 0u << int(A::Center) << int(F::AsTyped);
        QTest::newRow("total days") << 6 << 2 << CellColors::Aqua << int(A::Right) << int(F::Money);
        QTest::newRow("total experts") << 7 << 2 << CellColors::Aqua << int(A::Right) << int(F::Money);
        QTest::newRow("total amount") << 12 << 2 << CellColors::Aqua << int(A::Right) << int(F::Money);
        QTest::newRow("project number") << 1 << 3 << CellColors::White << int(A::Center) << int(F::AsTyped);
        QTest::newRow("project name") << 2 << 3 << CellColors::White << int(A::Left) << int(F::AsTyped);
        QTest::newRow("date") << 4 << 3 << CellColors::White << int(A::Center) << int(F::AsTyped);
        QTest::newRow("experts") << 7 << 3 << CellColors::White << int(A::Right) << int(F::AsTyped);
        QTest::newRow("amount") << 10 << 3 << CellColors::White << int(A::Right) << int(F::Money);
        QTest::newRow("line total") << 16 << 3 << CellColors::Aqua << int(A::Right) << int(F::Money);
    }
    void drawing()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(quint32, fill);
        QFETCH(int, align);
        QFETCH(int, form);
        ExpertCosts t(QStringLiteral("2015"));
        t.grid.setRowCount(4);
        const CellStyle s = t.styleOf(column, row);
        QCOMPARE(s.fill.value_or(0u), fill);
        QCOMPARE(int(s.align), align);
        QCOMPARE(int(s.form), form);
        QVERIFY(!s.bold);
        QCOMPARE(s.textColor, CellColors::Black);
    }

    // The total line's count sums as drawn: a loaded sum and one below 1,000 with two decimals, a recomputed sum of
    // 1,000 or more as written; the data lines' counts as typed.
    void drawnCountSums()
    {
        ExpertCosts t(QStringLiteral("2015"));
        t.grid.setStyler([&t](int c, int r, CellStyle &s) { t.routines->style(t.grid, c, r, s); });
        t.fixture.sql("insert into tbl3 (nLineID, sProjectID, ddateNum, nExpertNumber) values (2, '合计', 15, 7)");
        t.fixture.sql("insert into tbl3 (nLineID, sProjectID, ddateNum, nExpertNumber) values (3, 'P-1', 15, 7)");
        t.routines->load(t.grid);
        QCOMPARE(t.grid.shownText(6, 2), "15.00");
        QCOMPARE(t.grid.shownText(7, 2), "7.00");
        QCOMPARE(t.grid.shownText(6, 3), "15");

        t.grid.setRowCount(5);
        t.grid.setCellText(6, 4, "985");
        t.grid.setCellText(7, 4, "900");
        t.routines->recompute(t.grid);
        QCOMPARE(t.grid.cellText(6, 2), "1,000");
        QCOMPARE(t.grid.shownText(6, 2), "1,000");
        QCOMPARE(t.grid.shownText(7, 2), "907.00");
        t.grid.setStyler({});
    }

    // A sum beyond what an amount holds is reported as such, not wrapped and not cut.
    void overflowingSumIsReported()
    {
        ExpertCosts t(QStringLiteral("2015"));
        t.grid.setRowCount(5);
        t.grid.setCellText(10, 3, "90,000,000,000,000");
        t.grid.setCellText(10, 4, "90000000000000");
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, t.routines->recompute(t.grid));
        t.grid.setCellText(10, 4, "2,000,000,000,000");
        t.routines->recompute(t.grid);
        QCOMPARE(t.grid.cellText(10, 2), "92,000,000,000,000.00");
    }
};

QTEST_GUILESS_MAIN(TestExpertCosts)
#include "tst_expert_costs.moc"

#include "core/data/Query.h"
#include "support/EntryTableFixture.h"

#include <QtTest>

namespace {

constexpr int Software = 3; // tab of 表四
constexpr int Cis = 4;      // tab of 表五
constexpr int EndDateColumn = 4;

// 表四 or 表五 of one year, laid out on a grid over a fresh year database.
struct Programme
{
    Programme(int tab, const QString &year, const QStringList &beforeLayout = {})
        : fixture(year), table(fixture.tables->table(tab)), grid(fixture.grid(tab)), routines(&fixture.routines(tab))
    {
        for (const QString &statement : beforeLayout)
            fixture.sql(statement);
        if (!beforeLayout.isEmpty())
            routines->layout(grid);
    }

    // The grid column headed so in row 0; the end date shares the merged header of the begin date.
    int column(const QString &header) const
    {
        for (int c = 0; c < grid.columnCount(); ++c)
            if (grid.cellText(c, 0) == header && grid.mergeAt(c, 0).left() == c)
                return c;
        qFatal("no column %s", qPrintable(header));
        return -1;
    }
    int last() const { return grid.columnCount() - 1; }
    QString at(const QString &header, int row) const { return grid.cellText(column(header), row); }
    void type(int row, const QMap<QString, QString> &cells)
    {
        if (grid.rowCount() <= row)
            grid.setRowCount(row + 1);
        for (auto it = cells.begin(); it != cells.end(); ++it)
            grid.setCellText(it.key() == "end" ? EndDateColumn : column(it.key()), row,
                             it.value());
    }
    QVariant stored(const QString &column, int line) const
    {
        return Query::scalar(fixture.year(), QStringLiteral("select %1 from %2 where nLineID = ?")
                                                 .arg(column, table.dbTable()),
                             {line});
    }

    EntryTableFixture fixture;
    const ReportTable &table;
    ReportGridModel &grid;
    ReportTableRoutines *routines;
};

QString tableName(int tab)
{
    return tab == Software ? QStringLiteral("tbl4") : QStringLiteral("tbl5");
}

void addTablesAndYears()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("year");
    for (int tab : {Software, Cis})
        for (const char *year : {"2013", "2014", "2015", "2016"})
            QTest::addRow("%s %s", qPrintable(tableName(tab)), year) << tab << QString::fromLatin1(year);
}

} // namespace

class TestProgrammeCosts : public QObject
{
    Q_OBJECT
private slots:
    // The columns of each year: the days after the dates from 2014, the pocket money after the living costs from
    // 2015, the line total always last; the 栏次 numbers run on to the last column.
    void layoutByYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("headers"); // row 0 from column 5 on
        const QStringList tail{"专家人次", "专家姓名", "专家国别", "经费计划数", "专家工薪", "国际旅费", "专家生活费"};
        const QStringList end{"城市间交通费", "其他费用", "实际支出合计数"};
        QTest::newRow("2013") << "2013" << tail + end;
        QTest::newRow("2014") << "2014" << QStringList{"专家来华天数"} + tail + end;
        QTest::newRow("2015") << "2015" << QStringList{"专家来华天数"} + tail + QStringList{"专家零用费"} + end;
    }
    void layoutByYear()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, headers);
        for (int tab : {Software, Cis}) {
            Programme p(tab, year);
            const ReportGridModel &g = p.grid;
            QCOMPARE(g.columnCount(), 5 + headers.size());
            QCOMPARE(g.rowCount(), 3);
            QCOMPARE(g.fixedRows(), 1);
            QCOMPARE(g.fixedColumns(), 3);
            QStringList row0;
            for (int c = 0; c < 5; ++c)
                row0 << g.cellText(c, 0);
            QCOMPARE(row0, (QStringList{"行次", "项目号", "项目名称", "专家来华起止时间", "专家来华起止时间"}));
            QCOMPARE(g.mergeAt(4, 0), QRect(3, 0, 2, 1));
            QCOMPARE(g.mergeAt(4, 1), QRect(3, 1, 2, 1));
            QStringList numbers;
            for (int c = 5; c < g.columnCount(); ++c) {
                QCOMPARE(g.cellText(c, 0), headers[c - 5]);
                numbers << g.cellText(c, 1);
            }
            QCOMPARE(g.cellText(0, 1) + g.cellText(1, 1) + g.cellText(2, 1) + g.cellText(3, 1), "1栏次12");
            QCOMPARE(numbers.first(), "3");
            QCOMPARE(numbers.last(), QString::number(g.columnCount() - 3));
            QCOMPARE(g.cellText(0, 2), "2");
            QCOMPARE(g.cellText(1, 2), "合计");
        }
    }

    // Default widths by column index, each table its own, every amount at 140 pixels. The stored widths of the
    // table's own grid number override them.
    void defaultAndStoredWidths_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("tbl4 2013") << Software << "2013"
                                   << QList<int>{40, 160, 200, 100, 100, 100, 200, 200, 140, 140, 140, 140, 140, 140, 140};
        QTest::newRow("tbl4 2014") << Software << "2014"
                                   << QList<int>{40, 160, 200, 100, 100, 100, 100, 200, 200, 140, 140, 140, 140, 140,
                                                 140, 140};
        QTest::newRow("tbl4 2015") << Software << "2015"
                                   << QList<int>{40, 160, 200, 100, 100, 100, 100, 200, 200, 140, 140, 140, 140, 140,
                                                 140, 140, 140};
        QTest::newRow("tbl5 2013") << Cis << "2013"
                                   << QList<int>{40, 160, 200, 100, 120, 120, 120, 120, 140, 140, 140, 140, 140, 140, 140};
        QTest::newRow("tbl5 2014") << Cis << "2014"
                                   << QList<int>{40, 160, 200, 100, 120, 120, 120, 120, 120, 140, 140, 140, 140, 140, 140,
                                                 140};
        QTest::newRow("tbl5 2015") << Cis << "2015"
                                   << QList<int>{40, 160, 200, 100, 120, 120, 120, 120, 120, 140, 140, 140, 140, 140, 140,
                                                 140, 140};
    }
    void defaultAndStoredWidths()
    {
        QFETCH(int, tab);
        QFETCH(QString, year);
        QFETCH(QList<int>, widths);
        {
            Programme p(tab, year, {"delete from tblColWidth where bytTableID in (4, 5)"});
            QList<int> shown;
            for (int c = 0; c < p.grid.columnCount(); ++c)
                shown << p.grid.columnWidth(c);
            QCOMPARE(shown, widths);
        }
        Programme p(tab, year,
                    {"update tblColWidth set lngColWidth = 44 * 12 where bytTableID = 4 and bytColID = 2",
                     "update tblColWidth set lngColWidth = 55 * 12 where bytTableID = 5 and bytColID = 2"});
        QCOMPARE(p.grid.columnWidth(2), tab == Software ? 44 : 55);
    }

    // Every entered column reaches its own stored column and comes back as the grid shows it: money "#,##0.00",
    // counts as digits, zeros and the empty date as empty cells. The total line is stored as line 2 with "合计".
    void savedLinesLoadBack_data() { addTablesAndYears(); }
    void savedLinesLoadBack()
    {
        QFETCH(int, tab);
        QFETCH(QString, year);
        const bool days = year >= "2014";
        const bool pocket = year >= "2015";
        Programme p(tab, year);
        QMap<QString, QString> line{{"项目号", "P-1"},       {"项目名称", "软件项目"}, {"专家来华起止时间", "2015-03-01"},
                                    {"end", "2015-3-20"},   {"专家人次", "1,234"},     {"专家姓名", "Anna"},
                                    {"专家国别", "芬兰"},   {"经费计划数", "5000"},    {"专家工薪", "1,000.5"},
                                    {"国际旅费", "2"},      {"专家生活费", "3"},       {"城市间交通费", "4"},
                                    {"其他费用", "5"}};
        if (days)
            line.insert("专家来华天数", "20");
        if (pocket)
            line.insert("专家零用费", "6.25");
        const double total = pocket ? 1020.75 : 1014.5;
        p.type(3, line);
        p.type(5, {{"项目号", "P-3"}});
        p.grid.setCellText(1, 2, QString());
        p.routines->save(p.grid);

        QCOMPARE(Query::scalar(p.fixture.year(), "select group_concat(nLineID) from (select nLineID from " +
                                                     tableName(tab) + " order by nLineID)"),
                 QVariant("2,3,4,5"));
        QCOMPARE(p.stored("sProjectID", 2), QVariant("合计"));
        QCOMPARE(p.stored("dateBegin", 2), QVariant("1900-01-01"));
        QCOMPARE(p.stored("dateEnd", 3), QVariant("2015-03-20"));
        QCOMPARE(p.stored("nExpertNumber", 3).toInt(), 1234);
        QCOMPARE(p.stored("dExpertPay", 3).toDouble(), 1000.5);
        QCOMPARE(p.stored("dPlanPay", 3).toDouble(), 5000.0);
        QCOMPARE(p.stored("dCityTraffic", 3).toDouble(), 4.0);
        QCOMPARE(p.stored("dOtherOutlay", 3).toDouble(), 5.0);
        QCOMPARE(p.stored("dTotal", 3).toDouble(), total);
        QCOMPARE(p.stored("ddateNum", 3).toInt(), days ? 20 : 0);
        QCOMPARE(p.stored("dExpertPocketMoney", 3).toDouble(), pocket ? 6.25 : 0.0);
        QVERIFY(p.stored("sProjectID", 4).toString().isEmpty());
        QCOMPARE(p.stored("dateEnd", 4), QVariant("1900-01-01"));
        QCOMPARE(p.stored("dExpertPay", 4).toDouble(), 0.0);

        ReportGridModel fresh;
        p.routines->layout(fresh);
        p.routines->load(fresh);
        QCOMPARE(fresh.rowCount(), 6);
        for (int r = 3; r <= 5; ++r)
            QCOMPARE(fresh.cellText(0, r), QString::number(r));
        QCOMPARE(fresh.cellText(1, 2), "合计");
        const auto shown = [&](const QString &header, int row) { return fresh.cellText(p.column(header), row); };
        QCOMPARE(shown("项目名称", 3), "软件项目");
        QCOMPARE(shown("专家来华起止时间", 3), "2015-03-01");
        QCOMPARE(fresh.cellText(EndDateColumn, 3), "2015-03-20");
        QCOMPARE(shown("专家人次", 3), "1234");
        QCOMPARE(shown("经费计划数", 3), "5,000.00");
        QCOMPARE(shown("专家工薪", 3), "1,000.50");
        QCOMPARE(shown("实际支出合计数", 3), pocket ? "1,020.75" : "1,014.50");
        if (days)
            QCOMPARE(shown("专家来华天数", 3), "20");
        if (pocket)
            QCOMPARE(shown("专家零用费", 3), "6.25");
        QCOMPARE(shown("专家工薪", 4), QString());
        QCOMPARE(shown("专家来华起止时间", 4), QString());
        QCOMPARE(shown("项目号", 5), "P-3");
    }

    // Lines load into the rows of their line numbers: a line no record holds stays empty, 行次 included, and the
    // grid ends below the last line; an empty table leaves the layout alone and stores only its total line.
    void loadKeepsLineNumbers()
    {
        {
            Programme p(Cis, QStringLiteral("2015"),
                        {"insert into tbl5 (nLineID, sProjectID, dTotal) values (2, '合计', 9)",
                         "insert into tbl5 (nLineID, sProjectID, dTotal) values (5, 'P-5', 9)",
                         "insert into tbl5 (nLineID, sProjectID, dTotal) values (3, 'P-3', 0)"});
            p.routines->load(p.grid);
            QCOMPARE(p.grid.rowCount(), 6);
            QCOMPARE(p.grid.cellText(0, 4), QString());
            QCOMPARE(p.grid.cellText(1, 4), QString());
            QCOMPARE(p.grid.cellText(0, 5), "5");
            QCOMPARE(p.grid.cellText(p.last(), 2), "9.00");
            QCOMPARE(p.grid.cellText(p.last(), 3), QString()); // a zero total shows empty until the next recompute
            p.routines->recompute(p.grid);
            QCOMPARE(p.grid.cellText(p.last(), 3), "0.00");
        }
        Programme empty(Software, QStringLiteral("2014"));
        empty.routines->load(empty.grid);
        QCOMPARE(empty.grid.rowCount(), 3);
        empty.routines->save(empty.grid);
        QCOMPARE(Query::scalar(empty.fixture.year(), "select count(*) || ' ' || min(nLineID) || ' ' || "
                                                     "sum(dTotal) || ' ' || min(dateBegin) from tbl4"),
                 QVariant("1 2 0.0 1900-01-01"));
    }

    // The line total adds the actual expenses (the pocket money from 2015), never the plan; the total line sums
    // the counts with "#,##0" and every money column from the plan on with "#,##0.00", the fresh line totals
    // included.
    void recomputeTotals_data() { addTablesAndYears(); }
    void recomputeTotals()
    {
        QFETCH(int, tab);
        QFETCH(QString, year);
        const bool days = year >= "2014";
        const bool pocket = year >= "2015";
        Programme p(tab, year);
        // Every expense the line total adds holds a shown amount of its own.
        QMap<QString, QString> first{{"经费计划数", "500"}, {"专家工薪", "1,000.25"}, {"国际旅费", "0.5"},
                                     {"专家生活费", "7"},   {"城市间交通费", "2.5"},  {"其他费用", "50"},
                                     {"专家人次", "1,234"}, {"实际支出合计数", "999"}};
        if (days)
            first.insert("专家来华天数", "10");
        if (pocket)
            first.insert("专家零用费", "100");
        p.type(3, first);
        p.type(4, {{"项目号", "P-2"}, {"专家人次", "2"}});
        p.type(5, {{"城市间交通费", "0.004"}});
        p.routines->recompute(p.grid);

        const QString firstTotal = pocket ? "1,160.25" : "1,060.25";
        QCOMPARE(p.at("实际支出合计数", 3), firstTotal);
        QCOMPARE(p.at("实际支出合计数", 4), "0.00");
        QCOMPARE(p.at("实际支出合计数", 5), "0.00");
        QCOMPARE(p.at("实际支出合计数", 2), firstTotal);
        QCOMPARE(p.at("经费计划数", 2), "500.00");
        QCOMPARE(p.at("国际旅费", 2), "0.50");
        QCOMPARE(p.at("城市间交通费", 2), "2.50");
        QCOMPARE(p.at("专家人次", 2), "1,236");
        if (days)
            QCOMPARE(p.at("专家来华天数", 2), "10");
        QCOMPARE(p.at("项目名称", 2), QString());
        QCOMPARE(p.at("专家来华起止时间", 2), QString());
    }

    // A text that is no number stops the recompute where it stands: what was written before keeps its new value.
    // With no line left the total line is emptied from the dates on.
    void recomputeStopsAndEmpties()
    {
        Programme p(Software, QStringLiteral("2015"));
        p.type(3, {{"专家工薪", "10"}});
        p.type(4, {{"专家工薪", "-"}});
        p.grid.setCellText(p.last(), 2, "old");
        QVERIFY_THROWS_EXCEPTION(QzError, p.routines->recompute(p.grid));
        QCOMPARE(p.grid.cellText(p.last(), 3), "10.00");
        QCOMPARE(p.grid.cellText(p.last(), 2), "old");

        p.type(4, {{"专家工薪", ""}, {"专家人次", "1.5"}});
        QVERIFY_THROWS_EXCEPTION(QzError, p.routines->recompute(p.grid));
        QCOMPARE(p.grid.cellText(p.last(), 4), "0.00");

        p.grid.setCellText(p.column("专家人次"), 2, "3");
        p.grid.setRowCount(3);
        p.routines->recompute(p.grid);
        for (int c = 0; c <= p.last(); ++c)
            QCOMPARE(p.grid.cellText(c, 2), c == 0 ? "2" : c == 1 ? "合计" : "");
    }

    // Entered cells white, computed ones aqua, the rest cream; numbers right, codes and dates centred, names
    // left; plain numbers of data lines drawn in their format, the total line as written.
    void drawing()
    {
        Programme p(Cis, QStringLiteral("2014"));
        p.type(3, {{"专家人次", "1234"}, {"专家工薪", "1234.5"}, {"项目名称", "1234"}});
        p.grid.setCellText(p.column("专家工薪"), 2, "1234.5");
        struct Case
        {
            int column;
            int row;
            std::optional<quint32> fill;
            CellStyle::Align align;
            QString shown;
        };
        const int pay = p.column("专家工薪");
        const int experts = p.column("专家人次");
        const QList<Case> cases{
            {0, 3, std::nullopt, CellStyle::Align::Center, "3"},
            {2, 0, std::nullopt, CellStyle::Align::Center, "项目名称"},
            {1, 2, std::nullopt, CellStyle::Align::Center, "合计"},
            {2, 3, CellColors::White, CellStyle::Align::Left, "1234"},
            {3, 3, CellColors::White, CellStyle::Align::Center, ""},
            {experts, 3, CellColors::White, CellStyle::Align::Right, "1,234"},
            {pay, 3, CellColors::White, CellStyle::Align::Right, "1,234.50"},
            {p.last(), 3, CellColors::Aqua, CellStyle::Align::Right, ""},
            {experts, 2, CellColors::Aqua, CellStyle::Align::Right, ""},
            {pay, 2, CellColors::Aqua, CellStyle::Align::Right, "1234.5"},
            {p.column("专家国别"), 2, std::nullopt, CellStyle::Align::Left, ""},
        };
        p.grid.setCellText(0, 3, "3");
        for (const Case &c : cases) {
            const CellStyle s = p.grid.cellStyle(c.column, c.row);
            QCOMPARE(s.fill, c.fill);
            QCOMPARE(s.align, c.align);
            QCOMPARE(s.bold, false);
            QCOMPARE(p.grid.shownText(c.column, c.row), c.shown);
        }
    }

    // A cell that cannot be stored fails the save with the table's own message.
    void unreadableCellFailsTheSave_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("tbl4 date") << Software << "专家来华起止时间" << "2015-02-30" << "保存表4数据失败！";
        QTest::newRow("tbl4 count") << Software << "专家人次" << "2.5" << "保存表4数据失败！";
        QTest::newRow("tbl5 money") << Cis << "专家零用费" << "-" << "保存表5数据失败！";
    }
    void unreadableCellFailsTheSave()
    {
        QFETCH(int, tab);
        QFETCH(QString, header);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Programme p(tab, QStringLiteral("2015"));
        p.type(4, {{header, text}});
        try {
            p.routines->save(p.grid);
            QFAIL("stored");
        } catch (const TableSaveError &e) {
            QCOMPARE(e.text(), message);
        }
    }
};

QTEST_GUILESS_MAIN(TestProgrammeCosts)
#include "tst_programme_costs.moc"

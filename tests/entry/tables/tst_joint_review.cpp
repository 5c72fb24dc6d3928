#include "support/EntryTableFixture.h"

#include "core/common/QzError.h"
#include "core/entry/JointReviewComputation.h"
#include "core/entry/ListTableDescription.h"

#include <QtTest>

using CellTexts = QMap<QPair<int, int>, QString>; // (column, row) -> text

namespace {

constexpr int Tab = 10;
constexpr int ExpertCostsTab = 2;

// Every stored amount of the table and the cell it shows in, (column, row).
QMap<QString, QPoint> amountCells()
{
    QMap<QString, QPoint> cells;
    for (int i = 0; i <= 11; ++i)
        cells.insert(QStringLiteral("E%1").arg(i), QPoint(4, i));
    const int pairs[][2] = {{1, 12}, {3, 12}, {5, 12}, {1, 13}, {3, 13}, {5, 13}, {1, 14}, {3, 14},
                            {5, 14}, {1, 15}, {3, 15}, {5, 15}, {1, 16}, {5, 16}, {1, 17}, {5, 17}};
    for (int i = 0; i < 16; ++i)
        cells.insert(QStringLiteral("E%1").arg(12 + i), QPoint(pairs[i][0], pairs[i][1]));
    for (int i = 0; i <= 12; ++i)
        cells.insert(QStringLiteral("E%1").arg(28 + i), QPoint(4, 18 + i));
    for (int i = 0; i <= 2; ++i)
        cells.insert(QStringLiteral("E%1").arg(41 + i), QPoint(1, 31 + i));
    return cells;
}

bool isAmountCell(int c, int r)
{
    return ((r <= 11 || (r >= 18 && r <= 30)) && (c == 4 || c == 5)) || (r >= 12 && r <= 17 && c % 2 == 1)
           || (r >= 31 && c == 1);
}

// One line of a list table: "nLineID|sProjectType|dTotal", "NULL" for a null value. The line's 专家工薪 is its
// total, so that the total stays what a save's recompute gives.
void addLines(const EntryTableFixture &f, const QString &table, const QStringList &lines)
{
    for (const QString &line : lines) {
        const QStringList v = line.split('|');
        const auto quoted = [](const QString &s) { return s == "NULL" ? s : QStringLiteral("'%1'").arg(s); };
        f.sql(QStringLiteral("insert into %1 (nLineID, sProjectID, sProjectType, dExpertPay, dTotal) "
                             "values (%2, 'P', %3, %4, %4)")
                  .arg(table, v[0], quoted(v[1]), v[2]));
    }
}

QString setTbl2(const QMap<QString, QString> &values)
{
    QStringList sets;
    for (auto it = values.begin(); it != values.end(); ++it)
        sets << it.key() + " = " + it.value();
    return "update tbl2 set " + sets.join(',') + " where nLineID = 1";
}

struct JointReview
{
    explicit JointReview(const QString &year = QStringLiteral("2013")) : fixture(year), grid(fixture.grid(Tab)) {}

    void type(const CellTexts &texts)
    {
        for (auto it = texts.begin(); it != texts.end(); ++it)
            grid.setCellText(it.key().first, it.key().second, it.value());
    }
    void recompute() { fixture.routines(Tab).recompute(grid); }
    void run() { JointReviewComputation::run(grid, fixture.year()); }
    QString remark() const { return grid.cellText(3, 31); }
    // Rows 12 to 33 cell by cell: the expected text, else what the layout wrote.
    void compareRows12To33(const CellTexts &changed) const
    {
        ReportGridModel laidOut;
        fixture.routines(Tab).layout(laidOut);
        CellTexts expected;
        for (int r = 12; r < 34; ++r)
            for (int c = 0; c < 6; ++c)
                if (grid.mergeAt(c, r).topLeft() == QPoint(c, r))
                    expected.insert({c, r}, changed.value({c, r}, laidOut.cellText(c, r)));
        compare(expected);
    }
    void compare(const CellTexts &expected) const
    {
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const QString shown = grid.cellText(it.key().first, it.key().second);
            if (shown != it.value())
                QFAIL(qPrintable(QStringLiteral("(%1, %2): “%3”, expected “%4”")
                                     .arg(it.key().second)
                                     .arg(it.key().first)
                                     .arg(shown, it.value())));
        }
    }

    EntryTableFixture fixture;
    ReportGridModel &grid;
};

} // namespace

class TestJointReview : public QObject
{
    Q_OBJECT
private slots:
    // Six columns and 34 rows, nothing frozen; the captions with their own spellings; merged cells take the text
    // written into any of their cells.
    void layout()
    {
        JointReview t;
        QCOMPARE(t.grid.columnCount(), 6);
        QCOMPARE(t.grid.rowCount(), 34);
        QCOMPARE(t.grid.fixedRows(), 0);
        QCOMPARE(t.grid.fixedColumns(), 0);
        const QList<int> widths{120, 140, 120, 140, 120, 240};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(t.grid.columnWidth(c), widths[c]);
        t.fixture.sql("update tblColWidth set lngColWidth = 12 * 300 where bytTableID = 11 and bytColID = 5");
        t.fixture.routines(Tab).layout(t.grid);
        QCOMPARE(t.grid.columnWidth(5), 300);

        const CellTexts captions{
            {{0, 0}, "经费预算及计划数"},
            {{0, 18}, "经费预算及计划数"},
            {{1, 0}, "1、澜岳司普通专家经费计划数"},
            {{1, 6}, "7、“青禾千人计划”工薪补助计划数"},
            {{1, 11}, "批准经费计划数合计"},
            {{0, 12}, "年初数"},
            {{4, 12}, "调整后年初数"},
            {{4, 14}, "其他引智专调整后项年初数"},
            {{0, 15}, "本年拨入经费经费"},
            {{2, 15}, "其他收入（利息）"},
            {{4, 17}, "其他引智专项经费"},
            {{1, 22}, "5、高端外国专家项目（经技类）支出数"},
            {{1, 29}, "12、其他费用出数"},
            {{1, 30}, "支  出  合  计"},
            {{0, 31}, "本年结转"},
            {{2, 31}, "其中："},
            {{0, 33}, "其他引智专项经费结转"},
            {{4, 0}, ""},
            {{1, 12}, ""},
            {{3, 31}, ""},
        };
        t.compare(captions);

        // (cell written, cell that holds the text)
        const QList<QPair<QPoint, QPoint>> merged{
            {{4, 32}, {3, 31}}, {{5, 33}, {3, 31}}, {{2, 33}, {2, 31}}, {{3, 17}, {3, 15}}, {{0, 11}, {0, 0}},
            {{0, 30}, {0, 18}}, {{3, 5}, {1, 5}},   {{5, 7}, {4, 7}},   {{5, 30}, {4, 30}},
        };
        for (const auto &[written, holder] : merged) {
            t.grid.setCellText(written.x(), written.y(), "x");
            QCOMPARE(t.grid.cellText(holder.x(), holder.y()), "x");
        }
        QCOMPARE(t.grid.mergeAt(0, 12), QRect(0, 12, 1, 1));
        QCOMPARE(t.grid.mergeAt(5, 12), QRect(5, 12, 1, 1));
    }

    // The plans take the decimal editor and the remark plain text, in every year; plans white, the recomputed
    // totals aqua, every other cell the grid's own; amounts right-aligned and drawn as money, the two merged
    // captions of column 2 centred, the rest left.
    void editorsAndStyles_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("2012") << "2012";
        QTest::newRow("2013") << "2013";
    }
    void editorsAndStyles()
    {
        QFETCH(QString, year);
        JointReview t(year);
        for (int r = 0; r < 34; ++r) {
            for (int c = 0; c < 6; ++c) {
                const QByteArray where = QStringLiteral("(%1, %2)").arg(r).arg(c).toUtf8();
                const bool plan = r <= 10 && c >= 4;
                // The remark is computed at every save: it takes no typing.
                const CellEditor editor = t.grid.cellEditor(c, r);
                QVERIFY2(editor.editable == plan, where);
                QVERIFY2(editor.kind == (plan ? edFloatEditBtn : edNormal), where);

                const CellStyle style = t.grid.cellStyle(c, r);
                const bool aqua = (r == 11 && c >= 4) || (r == 12 && c % 2 == 1);
                const std::optional<quint32> fill = plan ? std::optional(CellColors::White)
                                                    : aqua ? std::optional(CellColors::Aqua)
                                                           : std::nullopt;
                QVERIFY2(style.fill == fill, where);
                const bool amount = isAmountCell(c, r);
                const bool centred = c == 2 && ((r >= 15 && r <= 17) || r >= 31);
                QVERIFY2(style.align == (amount    ? CellStyle::Align::Right
                                         : centred ? CellStyle::Align::Center
                                                   : CellStyle::Align::Left),
                         where);
                QVERIFY2(style.form == (amount ? CellStyle::Form::Money : CellStyle::Form::AsTyped), where);
                QVERIFY2(!style.bold && style.textColor == CellColors::Black, where);
            }
        }
        t.grid.setCellText(4, 3, "1234");
        QCOMPARE(t.grid.shownText(4, 3), "1,234.00");
        QCOMPARE(t.grid.cellText(4, 3), "1234");
    }

    // The plan total and row 12, "0.00" when their operands are empty.
    void recompute_data()
    {
        QTest::addColumn<CellTexts>("typed");
        QTest::addColumn<CellTexts>("expected");
        QTest::newRow("nothing typed")
            << CellTexts{} << CellTexts{{{4, 11}, "0.00"}, {{1, 12}, "0.00"}, {{3, 12}, "0.00"}, {{5, 12}, "0.00"}};
        // Every plan holds a shown amount, so that each one the total adds counts.
        CellTexts plans{{{4, 0}, "1,000.5"}, {{4, 4}, "0.0101"}, {{4, 10}, "-200"}, {{1, 13}, "30.00"},
                        {{1, 14}, "1,000.00"}, {{5, 14}, "7.00"}};
        for (int row : {1, 2, 3, 5, 6, 7, 8, 9})
            plans.insert({4, row}, QString::number(row));
        QTest::newRow("plans and opening amounts")
            << plans << CellTexts{{{4, 11}, "841.51"}, {{1, 12}, "1,030.00"}, {{3, 12}, "0.00"}, {{5, 12}, "7.00"}};
    }
    void recompute()
    {
        QFETCH(CellTexts, typed);
        QFETCH(CellTexts, expected);
        JointReview t;
        t.type(typed);
        t.recompute();
        t.compare(expected);
    }

    // A lone "-" or letters in a plan stop the recompute before the total is written.
    void anUnreadablePlanLeavesTheTotal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("dash") << "-";
        QTest::newRow("letters") << "abc";
    }
    void anUnreadablePlanLeavesTheTotal()
    {
        QFETCH(QString, text);
        JointReview t;
        t.type({{{4, 0}, "100"}, {{4, 1}, "20"}});
        t.recompute();
        t.type({{{4, 0}, "300"}, {{4, 10}, text}});
        QVERIFY_THROWS_EXCEPTION(QzError, t.recompute());
        t.compare({{{4, 11}, "120.00"}});
        t.type({{{4, 10}, "1"}});
        t.recompute();
        t.compare({{{4, 11}, "321.00"}});
    }

    // Each stored amount shows in its cell, 0 as an empty cell, the remark as stored; the save stores them back
    // in the same columns, the remark as typed.
    void loadAndSave()
    {
        JointReview t;
        const QMap<QString, QPoint> cells = amountCells();
        QStringList columns;
        QStringList values;
        for (int i = 0; i <= 43; ++i) {
            columns << QStringLiteral("E%1").arg(i);
            values << (i == 7 ? QStringLiteral("0") : QString::number(1000 + i) + QStringLiteral(".25"));
        }
        t.fixture.sql(QStringLiteral("insert into tbl11 (nLineID,%1,M1) values (1,%2,'备注文字')")
                          .arg(columns.join(','), values.join(',')));
        t.fixture.routines(Tab).load(t.grid);
        for (int i = 0; i <= 43; ++i) {
            const QPoint p = cells.value(columns[i]);
            QCOMPARE(t.grid.cellText(p.x(), p.y()), i == 7 ? QString() : QStringLiteral("1,0%1.25").arg(i, 2, 10, QChar('0')));
        }
        QCOMPARE(t.grid.cellText(3, 31), "备注文字");

        t.type({{{4, 3}, "1234.5"}, {{3, 31}, "改过的备注"}});
        QCOMPARE(t.fixture.saveFailure(Tab), QString());
        QCOMPARE(t.fixture.rows("select count(*), E0, E3, E7, E43, M1 from tbl11"),
                 QStringList{"1|1000.25|1234.5|0|1043.25|改过的备注"});
    }

    // 表二's columns and sums, the sums of 表三 and 表七 by project type, and no remark while every plan holds.
    void everyComputedCell()
    {
        JointReview t;
        t.fixture.sql(setTbl2({{"E0", "100"},   {"E1", "200.5"}, {"E2", "-30"}, {"E3", "4"},    {"E4", "5000"},
                               {"E5", "600"},   {"E6", "7"},     {"E7", "8"},   {"E8", "9"},    {"E9", "10"},
                               {"E10", "11"},   {"E11", "12"},   {"E12", "13"}, {"E13", "14"},  {"E14", "15"},
                               {"E15", "16"},   {"E16", "17"},   {"E17", "18"}, {"A0", "19"},   {"A1", "20"},
                               {"A2", "21"},    {"A3", "22"},    {"A4", "23000"}, {"A5", "24"}}));
        addLines(t.fixture, "tbl3",
                 {"2|NULL|999999", "3|普通项目|100.1", "4|普通项目|0.0001", "5|特殊项目|NULL", "6|文教项目|2.5",
                  "7|澜岳司普通项目|50", "8|普通项目 |60", "9|NULL|70", "10||80", "11|高端经技项目|90"});
        addLines(t.fixture, "tbl10",
                 {"2|高端经技项目|888888", "3|高端经技项目|1.25", "4|高端经技项目|2.25", "5|千人计划项目|3",
                  "6|千人计划|5", "7|普通项目|6"});
        CellTexts plans;
        for (int r = 0; r <= 10; ++r)
            plans.insert({4, r}, "1000000");
        t.type(plans);
        // Stale texts: the category cells are emptied first, the remark replaced.
        t.type({{{4, 20}, "1.00"}, {{4, 23}, "2.00"}, {{3, 31}, "手写的备注"}});
        t.run();
        t.compareRows12To33({
            {{1, 13}, "100.00"},     {{3, 13}, "-30.00"},   {{5, 13}, "70.00"},     {{1, 14}, "200.50"},
            {{3, 14}, "4.00"},       {{5, 14}, "204.50"},   {{1, 12}, "300.50"},    {{3, 12}, "-26.00"},
            {{5, 12}, "274.50"},     {{1, 16}, "5,000.00"}, {{5, 16}, "5,000.00"},  {{1, 17}, "600.00"},
            {{5, 17}, "600.00"},     {{3, 15}, "7.00"},     {{1, 15}, "5,600.00"},  {{5, 15}, "5,607.00"},
            {{4, 18}, "100.10"},     {{4, 19}, "0.00"},     {{4, 20}, ""},          {{4, 21}, "2.50"},
            {{4, 22}, "3.50"},       {{4, 23}, ""},         {{4, 24}, "3.00"},      {{4, 25}, "10.00"},
            {{4, 26}, "11.00"},      {{4, 27}, "12.00"},    {{4, 28}, "14.00"},     {{4, 29}, "15.00"},
            {{4, 30}, "23,000.00"},  {{1, 31}, "24.00"},    {{1, 32}, "17.00"},     {{1, 33}, "18.00"},
            {{3, 31}, ""},
        });
        // The plan is compared with the expenditure as the grid shows and stores it: 100.10.
        t.type({{{4, 0}, "100.1"}});
        t.run();
        QCOMPARE(t.remark(), QString());
        t.type({{{4, 0}, "100.0999"}});
        t.run();
        QCOMPARE(t.remark(), " 普通专家经费超计划数：-0.0001");
    }

    // Amounts of 0 in 表二 leave empty cells, but the sums of cells show "0.00".
    void zeroAmountsOfTbl2()
    {
        JointReview t;
        t.type({{{1, 13}, "9.00"}, {{4, 30}, "9.00"}, {{1, 33}, "9.00"}});
        t.run();
        t.compareRows12To33({{{5, 12}, "0.00"}, {{1, 15}, "0.00"}, {{5, 15}, "0.00"}});
    }

    // Without a 表二 record its cells keep their texts; the sums by type are still made.
    void noTbl2Record()
    {
        JointReview t;
        t.fixture.sql("delete from tbl2");
        addLines(t.fixture, "tbl3", {"3|重点项目|40"});
        CellTexts kept;
        for (const QPoint p : {QPoint(1, 13), QPoint(5, 12), QPoint(1, 15), QPoint(4, 25), QPoint(4, 30),
                               QPoint(1, 33)})
            kept.insert({p.x(), p.y()}, "9.00");
        t.type(kept);
        t.run();
        CellTexts expected = kept;
        expected.insert({4, 20}, "40.00");
        expected.insert({3, 31}, " 重点项目经费超计划数：-40; 软件专项计划数：-9");
        t.compareRows12To33(expected);
    }

    // Each category whose expenditure exceeds its plan, in order, with the plan less the expenditure written
    // plainly; the first entry's label differs from the later ones'.
    void remark_data()
    {
        QTest::addColumn<CellTexts>("plans");        // row -> plan, in column 4
        QTest::addColumn<QString>("tbl2");           // "E9=1,E10=300"
        QTest::addColumn<QStringList>("expertCosts"); // tbl3 lines
        QTest::addColumn<QString>("remark");
        QTest::newRow("the example")
            << CellTexts{{{4, 0}, "100"}, {{4, 3}, "50"}} << QString() << QStringList{"3|普通项目|120", "4|文教项目|55.5"}
            << " 普通专家经费超计划数：-20; 文教项目经费超计划数：-5.5";
        QTest::newRow("category 9 first") << CellTexts{} << "E10=300" << QStringList{} << " 独联体专项计划数：-300";
        QTest::newRow("category 9 later")
            << CellTexts{} << "E10=300" << QStringList{"3|普通项目|1"} << " 普通专家经费超计划数：-1; 独联体专项计划数：-300";
        QTest::newRow("equal amounts") << CellTexts{{{4, 8}, "300"}} << "E10=300" << QStringList{} << "";
        QTest::newRow("category 8 first") << CellTexts{} << "E9=1" << QStringList{} << " “软件专项计划数：-1";
        QTest::newRow("category 8 later")
            << CellTexts{} << "E9=1" << QStringList{"3|特殊项目|2"} << " 特殊专家经费超计划数：-2; 软件专项计划数：-1";
        QTest::newRow("category 12 and the total compare nothing")
            << CellTexts{{{4, 11}, "0"}} << "E14=5,A4=5" << QStringList{} << "";
        QTest::newRow("plan above expenditure") << CellTexts{{{4, 1}, "10"}} << QString() << QStringList{"3|特殊项目|9.99"}
                                                << "";
    }
    void remark()
    {
        QFETCH(CellTexts, plans);
        QFETCH(QString, tbl2);
        QFETCH(QStringList, expertCosts);
        QFETCH(QString, remark);
        JointReview t;
        if (!tbl2.isEmpty())
            t.fixture.sql("update tbl2 set " + tbl2 + " where nLineID = 1");
        addLines(t.fixture, "tbl3", expertCosts);
        t.type(plans);
        t.run();
        QCOMPARE(t.remark(), remark);
    }

    // 2013 without a record: one save stores the plans as typed, the computed cells and the remark, in place of
    // the remark typed.
    void oneSaveStoresTheComputedTable()
    {
        JointReview t;
        QCOMPARE(t.fixture.rows("select count(*) from tbl11"), QStringList{"0"});
        t.fixture.sql("update tbl2 set E0 = 1, E10 = 300, A5 = 24 where nLineID = 1");
        addLines(t.fixture, "tbl10", {"2|NULL|5", "3|千人计划项目|7"});
        QVERIFY(t.fixture.tables->loadAll({}).ok);
        t.type({{{4, 8}, "100"}, {{4, 6}, "1,000"}, {{3, 31}, "手写的备注"}});
        t.fixture.tables->recompute(Tab);
        QVERIFY(t.fixture.tables->saveAll({}).ok);
        QCOMPARE(t.fixture.rows("select nLineID, E6, E8, E11, E12, E15, E34, E36, E41, M1 from tbl11"),
                 QStringList{"1|1000|100|1100|1|1|7|300|24| 独联体专项计划数：-200"});
    }

    // Every category over its plan: the whole remark is stored and read back unchanged.
    void theLongestRemark()
    {
        JointReview t;
        t.fixture.sql("update tbl2 set E9 = 8, E10 = 9, E11 = 10, E13 = 11 where nLineID = 1");
        addLines(t.fixture, "tbl3", {"3|普通项目|1", "4|特殊项目|2", "5|重点项目|3", "6|文教项目|4"});
        addLines(t.fixture, "tbl10", {"3|高端经技项目|5", "4|高端文教项目|6", "5|千人计划项目|7"});
        QVERIFY(t.fixture.tables->loadAll({}).ok);
        QVERIFY(t.fixture.tables->saveAll({}).ok);
        const QString expected = " 普通专家经费超计划数：-1; 特殊专家经费超计划数：-2; 重点项目经费超计划数：-3; "
                                 "文教项目经费超计划数：-4; 高端外国专家项目超计划数（经技类）：-5; "
                                 "高端外国专家项目超计划数（文教类）：-6; “青禾千人计划”工薪补助计划数：-7; "
                                 "软件专项计划数：-8; 独联体专项计划数：-9; 引智成果推广费计划数：-10; "
                                 "引智活动费计划数：-11";
        QCOMPARE(t.remark(), expected);
        QCOMPARE(t.fixture.reopened(Tab)->cellText(3, 31), expected);
    }

    // A typed remark gives way to the computed one, empty while every plan holds; a changed 表三 line reaches the
    // stored expenditure and the stored remark in the same save.
    void aChangedExpertCostLineAndOneSave()
    {
        JointReview t;
        addLines(t.fixture, "tbl3", {"2|NULL|50", "3|普通项目|50"});
        QVERIFY(t.fixture.tables->loadAll({}).ok);
        t.type({{{4, 0}, "100"}, {{3, 31}, "手写的备注"}});
        QVERIFY(t.fixture.tables->saveAll({}).ok);
        QCOMPARE(t.fixture.rows("select E28, M1 from tbl11"), QStringList{"50|"});

        const ListTableDescription *desc = t.fixture.routines(ExpertCostsTab).listDescription();
        const auto column = [&](const char *stored) {
            for (int c = 0; c < desc->columns.size(); ++c)
                if (desc->columns[c].stored == QLatin1String(stored))
                    return c;
            return -1;
        };
        QCOMPARE(t.fixture.grid(ExpertCostsTab).cellText(column("dTotal"), 3), "50.00");
        t.fixture.grid(ExpertCostsTab).setCellText(column("dExpertPay"), 3, "150");
        QVERIFY(t.fixture.tables->saveAll({}).ok);
        QCOMPARE(t.fixture.rows("select E28, M1 from tbl11"), QStringList{"150| 普通专家经费超计划数：-50"});
    }

    // Before 2013 nothing reaches tbl11, and the window opened again shows empty plans.
    void nothingIsStoredIn2012()
    {
        JointReview t("2012");
        QVERIFY(t.fixture.tables->loadAll({}).ok);
        t.type({{{4, 0}, "100"}});
        QVERIFY(t.fixture.tables->saveAll({}).ok);
        QCOMPARE(t.fixture.rows("select count(*) from tbl11"), QStringList{"0"});
        auto reopened = t.fixture.reopened(Tab);
        QCOMPARE(reopened->cellText(4, 0), QString());
    }

    // A plan that is no number ends the save at the first store with the table's message, naming the cell and why:
    // every table keeps what it held.
    void aDashInAPlanRollsTheSaveBack_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("message");
        QTest::newRow("update") << true << "更新表11数据失败！";
        QTest::newRow("insert") << false << "保存表11数据失败！";
    }
    void aDashInAPlanRollsTheSaveBack()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, message);
        JointReview t;
        if (hasRecord)
            t.fixture.sql("insert into tbl11 (nLineID, E0, M1) values (1, 5, '旧备注')");
        QVERIFY(t.fixture.tables->loadAll({}).ok);
        t.fixture.grid(1).setCellText(2, 2, "777"); // 表二 line 2
        t.type({{{4, 1}, "-"}});
        const EntryOutcome outcome = t.fixture.tables->saveAll({});
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message,
                 message + QStringLiteral("\n表十一 第2行（2、澜岳司特殊专家经费计划数）：“-”不是数字"));
        QCOMPARE(t.fixture.rows("select E0 from tbl2"), QStringList{"0"});
        QCOMPARE(t.fixture.rows("select E0, M1 from tbl11"), hasRecord ? QStringList{"5|旧备注"} : QStringList{});
    }

    // A computation that fails (here a sum beyond what an amount can hold) takes the whole save back and says so.
    void aFailingComputationRollsTheSaveBack()
    {
        JointReview t;
        t.fixture.sql("update tbl2 set E0 = 90000000000000, E1 = 90000000000000 where nLineID = 1");
        addLines(t.fixture, "tbl3", {"3|普通项目|50"});
        QVERIFY(t.fixture.tables->loadAll({}).ok);
        t.fixture.sql("delete from tbl3");
        t.type({{{4, 0}, "100"}});
        const EntryOutcome outcome = t.fixture.tables->saveAll({});
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message, "保存报表失败，本次保存的数据已全部撤消！\n金额合计超出可计算的范围！");
        QCOMPARE(t.fixture.rows("select count(*) from tbl11"), QStringList{"0"});
        QCOMPARE(t.fixture.rows("select count(*) from tbl3"), QStringList{"0"});
    }
};

QTEST_GUILESS_MAIN(TestJointReview)
#include "tst_joint_review.moc"

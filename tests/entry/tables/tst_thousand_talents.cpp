#include "ListTableFixture.h"

#include "core/entry/TableDescriptions.h"

#include <QtTest>

class TestThousandTalents : public QObject
{
    Q_OBJECT
private slots:
    // Before 2014 sixteen columns; from 2014 the days column after the dates moves the rest one to the right.
    void layoutByYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("headers"); // the merged dates show their text twice
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("totalWidth");
        QTest::newRow("2013") << "2013"
                              << QStringList{"行次", "项目号", "项目名称", "项目类别", "专家来华起止时间", "专家来华起止时间",
                                             "专家人次", "专家姓名", "专家国别", "经费计划数", "专家工薪", "国际旅费",
                                             "专家生活费", "城市间交通费", "其他费用", "实际支出合计数"}
                              << QStringList{"1", "栏次", "1", "2", "3", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                             "12", "13"}
                              << 140;
        QTest::newRow("2015") << "2015"
                              << QStringList{"行次", "项目号", "项目名称", "项目类别", "专家来华起止时间", "专家来华起止时间",
                                             "专家来华天数", "专家人次", "专家姓名", "专家国别", "经费计划数",
                                             "专家工薪", "国际旅费", "专家生活费", "城市间交通费", "其他费用",
                                             "实际支出合计数"}
                              << QStringList{"1", "栏次", "1", "2", "3", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                             "12", "13", "14"}
                              << 140;
    }
    void layoutByYear()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, numbers);
        QFETCH(int, totalWidth);
        ListTableFixture t("tbl10", year);
        const int last = int(headers.size()) - 1;
        QCOMPARE(t.grid.columnCount(), headers.size());
        QCOMPARE(t.grid.rowCount(), 3);
        QCOMPARE(t.row(0, 0, last), headers);
        QCOMPARE(t.row(1, 0, last), numbers);
        QCOMPARE(t.grid.mergeAt(5, 0), QRect(4, 0, 2, 1));
        QCOMPARE(t.grid.mergeAt(5, 1), QRect(4, 1, 2, 1));
        QCOMPARE(t.row(2, 0, 2), (QStringList{"2", "合计", ""}));
        // Default widths, then the stored ones.
        t.sql("delete from tblColWidth where bytTableID = 10 and bytColID <> 2");
        t.sql("update tblColWidth set lngColWidth = 3000 where bytTableID = 10");
        ReportGridModel fresh;
        t.routines->layout(fresh);
        QCOMPARE(fresh.columnWidth(2), 250);
        QCOMPARE(fresh.columnWidth(3), 100);
        QCOMPARE(fresh.columnWidth(last - 1), 140);
        QCOMPARE(fresh.columnWidth(last), totalWidth);
        QCOMPARE(t.grid.fixedRows(), 1);
        QCOMPARE(t.grid.fixedColumns(), 3);
    }

    // The line total adds the spending, not the plan; the total line sums the counts, the plan, the spending
    // and the line totals. Typed separators read as the amount they show.
    void recomputeByYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("firstCount");
        QTest::addColumn<QStringList>("line3"); // from the first count column to the last spending column
        QTest::addColumn<QStringList>("line4");
        QTest::addColumn<QStringList>("totals"); // from the first count column to the line total
        QTest::addColumn<QString>("line4Total"); // every spending column holds a shown amount in line 3 or 4
        QTest::newRow("2013") << "2013" << 6
                              << QStringList{"2", "A", "DE", "100", "30", "20", "", "", ""}
                              << QStringList{"3", "B", "US", "1,000.5", "", "", "1.5", "2", "0.25"}
                              << QStringList{"5", "", "", "1,100.50", "30.00", "20.00", "1.50", "2.00", "0.25",
                                             "53.75"}
                              << "3.75";
        QTest::newRow("2014") << "2014" << 6
                              << QStringList{"10", "2", "A", "DE", "100", "30", "20", "", "", ""}
                              << QStringList{"1,200", "3", "B", "US", "", "", "", "4", "5", "0.5"}
                              << QStringList{"1,210", "5", "", "", "100.00", "30.00", "20.00", "4.00", "5.00",
                                             "0.50", "59.50"}
                              << "9.50";
    }
    void recomputeByYear()
    {
        QFETCH(QString, year);
        QFETCH(int, firstCount);
        QFETCH(QStringList, line3);
        QFETCH(QStringList, line4);
        QFETCH(QStringList, totals);
        QFETCH(QString, line4Total);
        ListTableFixture t("tbl10", year);
        t.fill(3, firstCount, line3);
        t.fill(4, firstCount, line4);
        t.fill(3, 3, {"千人计划项目", "2014-01-02", "bad date"}); // no part of the recompute
        t.routines->recompute(t.grid);
        const int last = t.grid.columnCount() - 1;
        QCOMPARE(t.grid.cellText(last, 3), "50.00");
        QCOMPARE(t.grid.cellText(last, 4), line4Total);
        QCOMPARE(t.row(2, firstCount, last), totals);
        QCOMPARE(t.row(2, 0, 5), (QStringList{"2", "合计", "", "", "", ""}));
    }

    // Without data lines the totals go; a text that is no number, or a fraction of a person, stops the recompute.
    void recomputeEdges()
    {
        ListTableFixture t("tbl10", "2014");
        t.fill(2, 6, {"9", "9", "", "", "9.00"});
        t.routines->recompute(t.grid);
        QCOMPARE(t.row(2, 1, 10), (QStringList{"合计", "", "", "", "", "", "", "", "", ""}));

        for (const auto &[column, text] : QList<std::pair<int, QString>>{
                 {11, "-"}, {12, "abc"}, {7, "1.5"}, {6, "x"}, {10, "1..2"}}) {
            ListTableFixture bad("tbl10", "2014");
            bad.fill(3, column, {text});
            QVERIFY2(bad.recomputeThrows(), qPrintable(text));
        }
    }

    // Spending and line totals draw as amounts, counts as whole numbers; the computed cells are aqua.
    void drawing()
    {
        ListTableFixture t("tbl10", "2014");
        t.fill(3, 0, {"3"});
        struct Case { int column; int row; std::optional<quint32> fill; CellStyle::Align align; CellStyle::Form form; };
        using A = CellStyle::Align;
        using F = CellStyle::Form;
        const QList<Case> cases{
            {4, 0, {}, A::Center, F::AsTyped},
            {0, 3, {}, A::Center, F::AsTyped},
            {2, 3, CellColors::White, A::Left, F::AsTyped},
            {3, 3, CellColors::White, A::Center, F::AsTyped},
            {7, 3, CellColors::White, A::Right, F::Count},
            {10, 3, CellColors::White, A::Right, F::Money},
            {16, 3, CellColors::Aqua, A::Right, F::Money},
            {6, 2, CellColors::Aqua, A::Right, F::AsTyped},
            {10, 2, CellColors::Aqua, A::Right, F::AsTyped},
            {8, 2, {}, A::Left, F::AsTyped},
        };
        for (const Case &c : cases) {
            const CellStyle s = t.grid.cellStyle(c.column, c.row);
            const QByteArray where = QByteArray::number(c.column) + "," + QByteArray::number(c.row);
            QVERIFY2(s.fill == c.fill, where);
            QVERIFY2(s.align == c.align, where);
            QVERIFY2(s.form == c.form, where);
            QVERIFY2(!s.bold && s.textColor == CellColors::Black, where);
        }
        t.fill(3, 6, {"1200", "1,200", "", "", "1234.5"});
        QCOMPARE(t.grid.shownText(6, 3), "1,200");
        QCOMPARE(t.grid.shownText(7, 3), "1,200");
        QCOMPARE(t.grid.shownText(10, 3), "1,234.50");
    }

    // The stored lines go back to the rows of their line numbers; a gap stays an empty line and is stored as one.
    // Every line from the total line down is stored, the total line as "合计" with the sums of the lines (the stale
    // ones loaded give way), the empty dates as 1900-01-01, and
    // from 2014 with the number of experts its names column names.
    void loadAndSave()
    {
        ListTableFixture t("tbl10", "2014");
        t.sql("delete from tbl10");
        t.sql("insert into tbl10 (nLineID, sProjectID, dPlanPay, dTotal, nExpertNumber, ddateNum, dateBegin, dateEnd) "
              "values (2, 'old', 100, 50, 3, 12, '1900-01-01', '1900-01-01')");
        t.sql("insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, "
              "nExpertNumber, sExpertName, sExpertCountry, dPlanPay, dExpertPay, dIntViaticum, dExpertAlimony, "
              "dCityTraffic, dOtherOutlay, dTotal, nExpertNum, dOfferupEnc) values (5, 'P1', '引智', '千人计划项目', "
              "'2014-03-01', '2014-04-30', 61, 2, 'A、B', 'DE', 1234.5, 0, 10, 0, 0, 0, 10, 7, 99)");
        t.routines->load(t.grid);
        QCOMPARE(t.grid.rowCount(), 6);
        QCOMPARE(t.row(2, 0, 16), (QStringList{"2", "old", "", "", "", "", "12", "3", "", "", "100.00", "", "", "",
                                               "", "", "50.00"}));
        QCOMPARE(t.row(5, 0, 16), (QStringList{"5", "P1", "引智", "千人计划项目", "2014-03-01", "2014-04-30", "61",
                                               "2", "A、B", "DE", "1,234.50", "", "10.00", "", "", "", "10.00"}));
        QCOMPARE(t.row(4, 0, 16), QStringList(17, QString()));

        t.grid.setCellText(8, 3, " Hans，Li；Kim ");
        QCOMPARE(t.saveError(), QString());
        QCOMPARE(t.rows("select nLineID, sProjectID, sProjectType, dateBegin, ddateNum, nExpertNumber, dPlanPay, "
                        "dTotal, nExpertNum from tbl10 order by nLineID"),
                 (QStringList{"2|合计||1900-01-01|61|2|1234.5|10|1", "3|||1900-01-01|0|0|0|0|3",
                              "4|||1900-01-01|0|0|0|0|1", "5|P1|千人计划项目|2014-03-01|61|2|1234.5|10|2"}));
        QCOMPARE(t.grid.cellText(1, 2), "合计");
    }

    // Before 2014 neither the days nor the number of names are stored.
    void saveBefore2014()
    {
        ListTableFixture t("tbl10", "2013");
        t.sql("delete from tbl10");
        t.fill(3, 1, {"P1", "", "", "2013-05-06", "", "4", "A,B", "", "1,000"});
        QCOMPARE(t.saveError(), QString());
        QCOMPARE(t.rows("select nLineID, sProjectID, dateBegin, nExpertNumber, sExpertName, dPlanPay, ddateNum, "
                        "nExpertNum from tbl10 order by nLineID"),
                 (QStringList{"2|合计|1900-01-01|4||1000||", "3|P1|2013-05-06|4|A,B|1000||"}));
    }

    // A cell that cannot be stored as its column fails the table's save with its message.
    void saveFailure_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << 4 << "soon";
        QTest::newRow("days") << 6 << "1.5";
        QTest::newRow("amount") << 12 << "-";
    }
    void saveFailure()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        ListTableFixture t("tbl10", "2015");
        t.fill(3, column, {text});
        QCOMPARE(t.saveError(), "保存表7数据失败！");
    }

    void expertNames_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("one with blanks around") << "  Hans Weber \t" << 1;
        QTest::newRow("comma and semicolon") << "A,B;C" << 3;
        QTest::newRow("slash, backslash, hash") << "A/B\\C#D" << 4;
        QTest::newRow("leading comma") << ",A" << 2;
        QTest::newRow("doubled comma") << "A,,B" << 3;
        QTest::newRow("full-width question mark") << "A？B" << 2;
        QTest::newRow("full-width comma and enumeration comma") << "甲，乙、丙" << 3;
        QTest::newRow("full-width semicolon") << "甲；乙" << 2;
        QTest::newRow("plain question mark is no separator") << "A?B" << 1;
    }
    void expertNames()
    {
        QFETCH(QString, names);
        QFETCH(int, count);
        QCOMPARE(TableDescriptions::expertNameCount(names), count);
    }
};

QTEST_GUILESS_MAIN(TestThousandTalents)
#include "tst_thousand_talents.moc"

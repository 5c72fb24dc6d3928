/*
 * Checks how the list tables tbl3 to tbl8 lay out, load, save, edit, draw, total and reorder their
 * rows, in the new and the old data version. Each test builds a LegacyList, which opens the
 * table's tab, then fills the grid through put() or through SQL followed by load(), runs one
 * routine and compares the result. Grids are compared as rows of cell texts joined by "|", so an
 * expected text is positional and an added or moved column shifts it. Most tests take their cases
 * from the _data() slot of the same name, which must declare the columns that the test fetches.
 */
#include "core/common/GridRowSorter.h"
#include "core/common/QzError.h"
#include "core/data/DataVersion.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ListTableRows.h"
#include "support/EntryTableFixture.h"

#include <QtTest>

namespace {

// One list table of the through-2010 window on a 2009 year database, new-version data or old.
struct LegacyList : EntryTableFixture
{
    // The base is built before the members, so tabOf() can already be called to initialise tab. An
    // empty version text asks the fixture for new-version data.
    LegacyList(const QString &dbTable, bool old)
        : EntryTableFixture(QStringLiteral("2009"), old ? DataVersion::oldVersionText() : QString()),
          tab(tabOf(dbTable, ReportLayout::Layout2010))
    {
    }

    ReportGridModel &g() { return grid(tab); }
    ReportTableRoutines &r() const { return routines(tab); }
    // Dereferences the pointer without a check, so a LegacyList fits only tabs whose routines have
    // a list description.
    const ListTableDescription &desc() const { return *r().listDescription(); }

    // The texts of a grid row joined by "|".
    static QString row(const ReportGridModel &grid, int r)
    {
        // Uses cellText(), the text held in the cell, and not shownText(), so formatting added
        // only in drawing does not appear in compared rows. Empty cells stay visible as
        // neighbouring bars: a row of n columns always gives n - 1 of its own bars.
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c)
            texts << grid.cellText(c, r);
        return texts.join('|');
    }
    QStringList lines(const ReportGridModel &grid) const
    {
        // Header rows are included; tests that care only for the lines cut them off with mid().
        QStringList all;
        for (int r = 0; r < grid.rowCount(); ++r)
            all << row(grid, r);
        return all;
    }
    // Writes "|"-separated texts into a data row from column 1 on; the grid grows to hold it.
    void put(int r, const QString &texts)
    {
        while (g().rowCount() <= r)
            ListTableRows(desc(), g()).append();
        // Empty parts are kept, so "P1||x" empties column 2 and writes x into column 3. Columns
        // after the last part are left as they were, and an empty text still writes one empty cell
        // in column 1.
        const QStringList cells = texts.split('|');
        // Column 0 is left out because append() has already put the line number there.
        for (int i = 0; i < cells.size(); ++i)
            g().setCellText(1 + i, r, cells[i]);
    }
    QString saveError() { return saveFailure(tab); }
    bool recomputeThrows()
    {
        // Catches QzError alone; another exception passes through and fails the test. Whatever
        // recompute() wrote before it threw stays in the grid, and recompute_data() relies on that
        // to pin down where the work stops.
        try {
            r().recompute(g());
        } catch (const QzError &) {
            return true;
        }
        return false;
    }

    int tab;
};

QString joined(const QList<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(',');
}

} // namespace

// 表三 to 表八 of the through-2010 window, both data versions: their layouts, loading, storing, editors, drawing
// and totals, as their descriptions give them.
class TestLegacyListTables : public QObject
{
    Q_OBJECT
private slots:
    // Without stored widths each grid shows its default widths; the header rows and the bare total line.
    void layout_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("old");
        QTest::addColumn<QString>("frozen"); // fixed rows, fixed columns
        QTest::addColumn<QString>("widths");
        QTest::addColumn<QString>("merges"); // top-left cells of the merged blocks, each "column row width"
        QTest::addColumn<QStringList>("rows");
        // The two date columns, 4 and 5, are merged in both header rows. Each merged pair holds
        // its text twice, which is why 专家来华起止时间 and its number 3 appear two times in the expected
        // rows.
        QTest::newRow("表三 new") << "tbl3" << false << "2,3" << "40,160,100,120,120,100,100,120,100,140,140,140,140,140,140,140"
                               << "4 0 2,4 1 2"
                               << QStringList{"行次|项目号|项目名称|项目类别|专家来华起止时间|专家来华起止时间|专家人数|专家姓名|专家国别|专家工薪|国际旅费|专家零用费|专家生活费|城市间交通费|其他费用|合计",
                                              "1|栏次|1|2|3|3|4|5|6|7|8|9|10|11|12|13", "2|合计||||||||||||||"};
        // Old data has 19 columns against 16. 专家组织专家 and 独联体专家 come before the dates and move the
        // merged pair from column 4 to column 6; 突出贡献奖励费 is the third extra column, and 食宿交通费
        // stands where new data has 专家生活费.
        QTest::newRow("表三 old") << "tbl3" << true << "2,3"
                               << "40,100,160,120,100,100,100,120,100,100,120,140,140,140,140,140,140,140,140"
                               << "6 0 2,6 1 2"
                               << QStringList{"行次|项目号|项目名称|项目类别|专家组织专家|独联体专家|专家来华起止时间|专家来华起止时间|专家人数|专家姓名|专家国别|专家工薪|国际旅费|专家零用费|食宿交通费|城市间交通费|突出贡献奖励费|其他费用|合计",
                                              "1|栏次|1|2|3|4|5|5|6|7|8|9|10|11|12|13|14|15|16", "2|合计|||||||||||||||||"};
        // New 表四 and 表五 share these header texts and differ only in their widths. Their old
        // layouts are given separately because column 7 is 中介服务费 in one and 突出贡献奖励费 in the other.
        const QString programme = "行次|项目号|项目名称|专家来华起止时间|专家来华起止时间|专家人数|专家姓名|专家国别|经费计划数|专家工薪|国际旅费|专家生活费|其他费用|实际支出合计数";
        const QString programmeNumbers = "1|栏次|1|2|2|3|4|5|6|7|8|9|10|11";
        QTest::newRow("表四 new") << "tbl4" << false << "1,3" << "40,160,200,100,100,100,200,200,140,140,140,140,140,140"
                               << "3 0 2,3 1 2" << QStringList{programme, programmeNumbers, "2|合计||||||||||||"};
        QTest::newRow("表五 new")
            << "tbl5" << false << "1,3" << "40,160,200,100,120,120,120,120,140,140,140,140,140,140" << "3 0 2,3 1 2"
            << QStringList{programme, programmeNumbers, "2|合计||||||||||||"};
        QTest::newRow("表四 old, 序号") << "tbl4" << true << "1,3" << "40,160,200,100,140,140,140,140,140,140" << ""
                                   << QStringList{"序号|项目号|项目名称|专家人数|专家工薪|国际旅费|专家生活费|中介服务费|其他费用|合计",
                                                  "1|栏次|1|2|3|4|5|6|7|8", "2|合计||||||||"};
        QTest::newRow("表五 old") << "tbl5" << true << "1,3" << "40,160,200,100,140,140,140,140,140,140" << ""
                               << QStringList{"行次|项目号|项目名称|专家人数|专家工薪|国际旅费|专家生活费|突出贡献奖励费|其他费用|合计",
                                              "1|栏次|1|2|3|4|5|6|7|8", "2|合计||||||||"};
        QTest::newRow("表六 new") << "tbl6" << false << "1,0" << "40,160,200,100,100,200,140,140" << "3 0 2,3 1 2"
                               << QStringList{"行次|项目号|项目名称|项目实施期间|项目实施期间|项目内容|经费计划数|实际支出数",
                                              "1|栏次|1|2|2|3|4|5", "2|合计||||||"};
        QTest::newRow("表六 old, 计划数") << "tbl6" << true << "1,0" << "40,160,200,100,100,200,140,140" << "3 0 2,3 1 2"
                                     << QStringList{"行次|项目号|项目名称|项目实施期间|项目实施期间|项目内容|计划数|实际支出数",
                                                    "1|栏次|1|2|2|3|4|5", "2|合计||||||"};
        QTest::newRow("表七") << "tbl7" << false << "1,0" << "40,160,200,200,140,140" << ""
                            << QStringList{"行次|项目号|项目名称|单位名称|年初数|年末数", "1|栏次|1|2|3|4", "2|合计||||"};
        // 表八 has three header rows where the other tables have two, so its total line is row 3 but
        // still carries the number 2. From this come the rows one higher for 表八 throughout these
        // tests. It also has two halves side by side, each with its own line number, in columns 0
        // and 5.
        const QStringList accounts{"行|暂付款部分|暂付款部分|暂付款部分|暂付款部分|行|暂存款部分|暂存款部分|暂存款部分|暂存款部分",
                                   "次|单位或个人|暂付款理由|年初数|年末数|次|单位或个人|暂存款理由|年初数|年末数",
                                   "1|栏次|1|2|3|1|栏次|4|5|6", "2|合计||||2|合计|||"};
        QTest::newRow("表八 new") << "tbl8" << false << "1,0" << "40,120,120,140,140,40,120,120,140,140" << "1 0 4,6 0 4"
                               << accounts;
        QTest::newRow("表八 old") << "tbl8" << true << "1,0" << "40,120,120,140,140,40,120,120,140,140" << "1 0 4,6 0 4"
                               << accounts;
    }
    void layout()
    {
        QFETCH(QString, table);
        QFETCH(bool, old);
        QFETCH(QString, frozen);
        QFETCH(QString, widths);
        QFETCH(QString, merges);
        QFETCH(QStringList, rows);
        LegacyList t(table, old);
        // The stored widths are removed before the grid is reopened, so the compared grid has
        // nothing but the defaults to show.
        t.sql("delete from tblColWidth");
        const auto g = t.reopened(t.tab);
        QCOMPARE(QStringLiteral("%1,%2").arg(g->fixedRows()).arg(g->fixedColumns()), frozen);
        QList<int> shown;
        for (int c = 0; c < g->columnCount(); ++c)
            shown << g->columnWidth(c);
        QCOMPARE(joined(shown), widths);
        // A merged block is written as column, row and width; its height is not compared. The
        // blocks are joined in the order the grid lists them, so that order counts too.
        QStringList blocks;
        for (const QRect &m : g->merges())
            blocks << QStringLiteral("%1 %2 %3").arg(m.x()).arg(m.y()).arg(m.width());
        QCOMPARE(blocks.join(','), merges);
        QCOMPARE(t.lines(*g), rows);
    }

    // New-version data: each record in the row of its nLineID (表八 one lower); money "#,##0.00", head counts in
    // plain digits, the empty date as an empty cell, a stored text that is no date as it stands.
    void loadNewVersion_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("inserts");
        QTest::addColumn<QStringList>("rows"); // from the total line down
        QTest::newRow("表三")
            << "tbl3"
            << QStringList{"(2, '合计', '', '', '1900-01-01', '1900-01-01', 1200, '', '', 1200.5, -20, 0.004, 0, NULL, 0, 1180.504)",
                           "(3, 'P1', '甲', '文教项目', '2009-03-01', '2009-3-20', 2, '张三', '德国', 1000, 0, 0, 0, 0, 0, 1000)",
                           "(5, 'P2', '乙', '', '三月', '1900-1-1', 0, '', '', 0, 0, 0, 0, 0, 0, 0)"}
            << QStringList{"2|合计|||||1200|||1,200.50|-20.00|0.00||||1,180.50",
                           "3|P1|甲|文教项目|2009-03-01|2009-03-20|2|张三|德国|1,000.00||||||1,000.00",
                           "|||||||||||||||", "5|P2|乙||三月|||||||||||"};
        QTest::newRow("表四, no total line stored")
            << "tbl4" << QStringList{"(3, 'P1', '甲', '2009-05-01', '1900-01-01', 1200, '李', '法国', 50, 10, 20, 30, 40, 100)"}
            << QStringList{"2|合计||||||||||||", "3|P1|甲|2009-05-01||1200|李|法国|50.00|10.00|20.00|30.00|40.00|100.00"};
        QTest::newRow("表八, a line one row lower")
            << "tbl8" << QStringList{"(2, '合计', '', 5, 0, '合计', '', 0, 0)", "(3, '甲', '借款', 5, 0, '乙', '', 0, 7.5)"}
            << QStringList{"2|合计||5.00||2|合计|||", "3|甲|借款|5.00||3|乙|||7.50"};
        QTest::newRow("表六, a stray line 1 and a repeated number go to the end")
            << "tbl6"
            << QStringList{"(1, 'A', '', '', '', '', 0, 0)", "(3, 'B', '', '', '', '', 0, 0)",
                           "(3, 'C', '', '', '', '', 0, 0)"}
            << QStringList{"2|合计||||||", "3|B||||||", "4|A||||||", "5|C||||||"};
    }
    void loadNewVersion()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, inserts);
        QFETCH(QStringList, rows);
        LegacyList t(table, false);
        // The names must follow the order of the values in the inserts. In tbl4, dAgencyService
        // comes before dExpertPay because it fills 经费计划数, the first money column: the 50 of the
        // test record appears there as 50.00. The last branch serves tbl8.
        const QString columns = table == "tbl3"
                                    ? "nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, nExpertNumber, "
                                      "sExpertName, sExpertCountry, dExpertPay, dIntViaticum, dExpertPocketMoney, "
                                      "dRBTraffic, dCityTraffic, dOtherOutlay, dTotal"
                                : table == "tbl6"
                                    ? "nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, "
                                      "sProjectContent, dPlanMoney, dPracticeMoney"
                                : table == "tbl4"
                                    ? "nLineID, sProjectID, sProjectName, dateBegin, dateEnd, nExpertNumber, sExpertName, "
                                      "sExpertCountry, dAgencyService, dExpertPay, dIntViaticum, dExpertAlimony, "
                                      "dOtherOutlay, dTotal"
                                    : "nLineID, sName1, sReason1, dYearBeginMoney1, dYearEndMoney1, sName2, sReason2, "
                                      "dYearBeginMoney2, dYearEndMoney2";
        // Each values text brings its own parentheses. The records are inserted after the grid was
        // built, so load() has to be called afterwards to bring them in.
        for (const QString &values : inserts)
            t.sql(QStringLiteral("insert into %1 (%2) values %3").arg(table, columns, values));
        t.r().load(t.g());
        // Cutting at the description's total row lets tables with two and with three header rows
        // share one form of expected text.
        const int totalRow = t.desc().totalRow;
        QCOMPARE(t.lines(t.g()).mid(totalRow), rows);
    }

    // Old-version data: the records fill the rows from the total line down whatever their line numbers, numbered
    // by row, the first one headed "合计"; 表三 shows the empty date as a date.
    void loadOldVersion()
    {
        LegacyList t("tbl3", true);
        t.sql("insert into tbl3 (nLineID, sProjectID, sProjectName, sOrganizeExpert, dateBegin, dateEnd, nExpertNumber, "
              "dOfferupEnc, dTotal) values (5, 'X', '', '', '1900-01-01', NULL, 3, 0, 12), "
              "(9, 'P1', '甲', '组织', '2001-02-03', '1900-01-01', 1, 2.5, 4), (12, 'P2', '乙', '', '', '', 2, 0, 8)");
        t.r().load(t.g());
        QCOMPARE(t.lines(t.g()).mid(2),
                 (QStringList{"2|合计|||||1900-01-01||3||||||||||12.00",
                              "3|P1|甲||组织||2001-02-03|1900-01-01|1||||||||2.50||4.00",
                              "4|P2|乙||||||2||||||||||8.00"}));

        // Three header rows and three records make six rows. The first record takes the total line
        // in row 3, where the caption replaces '总' in both halves, and the numbers 2 to 4 are
        // again the row less 1.
        LegacyList accounts("tbl8", true);
        accounts.sql("insert into tbl8 values (4, '总', '', 1, 2, '总', '', 3, 4), (7, '甲', 'a', 0, 0, '', '', 0, 0), "
                     "(8, '', '', 0, 0, '乙', 'b', 0, 0)");
        accounts.r().load(accounts.g());
        QCOMPARE(accounts.g().rowCount(), 6);
        QCOMPARE(accounts.lines(accounts.g()).mid(3),
                 (QStringList{"2|合计||1.00|2.00|2|合计||3.00|4.00", "3|甲|a|||3||||", "4|||||4|乙|b||"}));
    }

    // A save stores every line from the total line down, an empty one too, the total line with the sums of the
    // lines, and reads back as saved; columns the grid does not show stay NULL.
    void saveAndReload()
    {
        LegacyList t("tbl3", false);
        t.put(3, "P1|甲|文教项目|2009-03-01|2009-03-05|3|张三|德国|1,200.50|||||-20|1,180.50");
        t.put(5, "P2|乙");
        QCOMPARE(t.saveError(), QString());
        QCOMPARE(t.rows("select nLineID, sProjectID, dateBegin, nExpertNumber, dExpertPay, dOtherOutlay, "
                                  "sOrganizeExpert is null, sDLTExpert is null, dOfferupEnc is null from tbl3 order by nLineID"),
                 (QStringList{"2|合计|1900-01-01|3|1200.5|-20|1|1|1", "3|P1|2009-03-01|3|1200.5|-20|1|1|1",
                              "4||1900-01-01|0|0|0|1|1|1", "5|P2|1900-01-01|0|0|0|1|1|1"}));
        const auto reopened = t.reopened(t.tab);
        QCOMPARE(t.lines(*reopened).mid(3),
                 (QStringList{"3|P1|甲|文教项目|2009-03-01|2009-03-05|3|张三|德国|1,200.50|||||-20.00|1,180.50",
                              "4|||||||||||||||", "5|P2|乙|||||||||||||"}));
    }

    // 表七 keeps a blank for an empty project name and stores a typed amount as it reads; 表八 stores each line under its row less 1, so lines 2, 3 and 5
    // come back as 2 to 5.
    void savedKeys()
    {
        LegacyList funds("tbl7", false);
        funds.put(3, "P1||单位|1234.5|2");
        // Column 4 draws the typed 1234.5 as 1,234.50 although the cell keeps the typed text.
        QCOMPARE(funds.g().shownText(4, 3), "1,234.50");
        QCOMPARE(funds.saveError(), QString());
        // The brackets make the stored single blank visible. The total line, whose project name is
        // empty too, gets the same blank.
        QCOMPARE(funds.rows("select nLineID, '[' || sProjectName || ']', dYearBeginMoney from tbl7 order by nLineID"),
                 (QStringList{"2|[ ]|1234.5", "3|[ ]|1234.5"}));

        LegacyList accounts("tbl8", false);
        accounts.sql("insert into tbl8 values (2, '合计', '', 0, 0, '合计', '', 0, 0), (3, '甲', '', 1, 0, '', '', 0, 0), "
                     "(5, '丙', '', 0, 0, '', '', 0, 2)");
        accounts.r().load(accounts.g());
        QCOMPARE(accounts.saveError(), QString());
        QCOMPARE(accounts.rows("select nLineID, sName1, dYearEndMoney2 from tbl8 order by nLineID"),
                 (QStringList{"2|合计|2", "3|甲|0", "4||0", "5|丙|2"}));
    }

    // A number cell that does not read fails the table's statement with its message.
    void failingCells_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each text is put into a column whose kind cannot take it, a date column among them: 2009
        // has no month 13. Loading is more lenient and keeps a stored text that is no date, but
        // saving refuses it. The message names the table by its number.
        QTest::newRow("a dash in 表五's 专家工薪") << "tbl5" << 9 << "-" << "保存表5数据失败！";
        QTest::newRow("a decimal head count in 表四") << "tbl4" << 5 << "1.5" << "保存表4数据失败！";
        QTest::newRow("no date in 表六") << "tbl6" << 3 << "2009-13-01" << "保存表6数据失败！";
        QTest::newRow("letters in 表八") << "tbl8" << 8 << "abc" << "保存表8数据失败！";
    }
    void failingCells()
    {
        QFETCH(QString, table);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        LegacyList t(table, false);
        const int row = t.desc().firstLine();
        // Only makes sure that the first data line exists. The cell itself is set next by its grid
        // column, since put() counts its texts from column 1.
        t.put(row, QString());
        t.g().setCellText(column, row, text);
        QCOMPARE(t.saveError(), message);
    }

    // New-version data: the cells the user types into and their editors; old-version data: plain typing below
    // the frozen rows, the total line included.
    void editors_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("old");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("editors"); // per column: - read-only, n plain, f decimal, i whole, d date, c list
        // Column 0 and the computed line total are read-only. The head count takes a decimal
        // editor here but a whole-number one in 表四 and 表五, so a count such as 1.5 matters to 表三's
        // totals; recompute_data() has cases for it.
        QTest::newRow("表三 data line") << "tbl3" << false << 3 << "-nncddfnnffffff-";
        QTest::newRow("表三 total line") << "tbl3" << false << 2 << "----------------";
        QTest::newRow("表四 data line") << "tbl4" << false << 3 << "-nnddinnfffff-";
        QTest::newRow("表五 data line") << "tbl5" << false << 3 << "-nnddinnfffff-";
        QTest::newRow("表六 data line") << "tbl6" << false << 3 << "-nnddnff";
        QTest::newRow("表七 data line") << "tbl7" << false << 3 << "-nnnff";
        QTest::newRow("表八 data line, plain 年末数, no typing on the right 行次") << "tbl8" << false << 4 << "-nnfn-nnff";
        QTest::newRow("表八 total line") << "tbl8" << false << 3 << "----------";
        QTest::newRow("表三 old, total line") << "tbl3" << true << 2 << "nnnnnnnnnnnnnnnnnnn";
        QTest::newRow("表三 old, 栏次 line frozen") << "tbl3" << true << 1 << "-------------------";
        QTest::newRow("表八 old, 栏次 line") << "tbl8" << true << 2 << "nnnnnnnnnn";
    }
    void editors()
    {
        QFETCH(QString, table);
        QFETCH(bool, old);
        QFETCH(int, row);
        QFETCH(QString, editors);
        LegacyList t(table, old);
        // Header rows and the total line exist from the start, so for those rows the loop adds
        // nothing.
        while (t.g().rowCount() <= row)
            ListTableRows(t.desc(), t.g()).append();
        QString shown;
        for (int c = 0; c < t.g().columnCount(); ++c) {
            const CellEditor e = t.r().editor(t.g(), c, row);
            // Indexed by e.kind, so the letters must stand in the order of the editor kinds'
            // values, and a new kind needs its letter at the matching place. Read-only cells never
            // reach the array.
            const char kinds[] = {'n', 'f', 'i', 'd', 'c'};
            shown += e.editable ? QChar::fromLatin1(kinds[e.kind]) : QChar('-');
        }
        QCOMPARE(shown, editors);
    }

    // 表三's 项目类别 offers the three types of the through-2010 years, every time it is asked.
    void projectTypes()
    {
        LegacyList t("tbl3", false);
        // The editor is asked for row 3, which does not exist until a data line is appended.
        ListTableRows(t.desc(), t.g()).append();
        const QStringList types{"澜岳司普通项目", "澜岳司重点项目", "文教项目"};
        QCOMPARE(t.r().editor(t.g(), 3, 3).items, types);
        // Asking again catches a list that grows with each call: if the types were added to a kept
        // list, the second answer would hold six items.
        QCOMPARE(t.r().editor(t.g(), 3, 3).items, types);
    }

    // Fill, alignment, form and placement of each cell of a row: w white, a aqua, - the grid's own; then l, c or
    // r; then the drawn text of a typed "1234.5" (or "12" in 表三's total line).
    void drawing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("old");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("fills");
        QTest::addColumn<QString>("aligns");
        QTest::addColumn<QStringList>("moneyColumns"); // the columns drawing the typed number formatted
        QTest::addColumn<QString>("placedAsTyped");    // the columns whose drawn text stands as the cell text would
        // On a data line aqua marks the computed total in the last column; on the total line it
        // marks the summed columns, here 6 and 9 to 15. Those are also the columns of the total
        // line that draw formatted and are placed by their cell text.
        QTest::newRow("表三 data line") << "tbl3" << false << 3 << "-wwwwwwwwwwwwwwa" << "cclcccrllrrrrrrr"
                                     << QStringList{"9", "10", "11", "12", "13", "14", "15"} << "";
        QTest::newRow("表三 total line") << "tbl3" << false << 2 << "------a--aaaaaaa" << "cclcccrllrrrrrrr"
                                      << QStringList{"6", "9", "10", "11", "12", "13", "14", "15"}
                                      << "6,9,10,11,12,13,14,15";
        QTest::newRow("表三 old data line") << "tbl3" << true << 3 << "-wwwwwwwwwwwwwwwwwa" << "cclcccccrllrrrrrrrr"
                                         << QStringList{"7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                                                        "17", "18"}
                                         << "";
        QTest::newRow("表三 old total line") << "tbl3" << true << 2 << "--------a-aaaaaaaaa" << "cclcccccrllrrrrrrrr"
                                          << QStringList{"8", "10", "11", "12", "13", "14", "15", "16", "17", "18"}
                                          << "8,10,11,12,13,14,15,16,17,18";
        QTest::newRow("表四 data line") << "tbl4" << false << 3 << "-wwwwwwwwwwwwa" << "cclccrllrrrrrr"
                                     << QStringList{"5", "8", "9", "10", "11", "12", "13"} << "";
        // The typed number is drawn unchanged in every column of this total line, unlike 表三's,
        // which formats its sums when drawing.
        QTest::newRow("表四 total line, as written") << "tbl4" << false << 2 << "-----a--aaaaaa" << "cclccrllrrrrrr"
                                                 << QStringList{} << "";
        QTest::newRow("表四 old data line") << "tbl4" << true << 3 << "-wwwwwwwww" << "cclrrrrrrr"
                                         << QStringList{"4", "5", "6", "7", "8", "9"} << "";
        QTest::newRow("表四 old total line") << "tbl4" << true << 2 << "-----a--aa" << "cclrrrrrrr" << QStringList{}
                                          << "";
        QTest::newRow("表五 old data line") << "tbl5" << true << 3 << "-wwwwwwwww" << "ccllrrrrrr"
                                         << QStringList{"4", "5", "6", "7", "8", "9"} << "";
        QTest::newRow("表六 total line") << "tbl6" << false << 2 << "------aa" << "cclcclrr" << QStringList{} << "";
        QTest::newRow("表七 data line") << "tbl7" << true << 3 << "-wwwww" << "ccllrr" << QStringList{"4", "5"} << "";
        // 表八 differs from the other tables in having white line-number cells, columns 0 and 5,
        // where theirs keep the grid's own fill.
        QTest::newRow("表八 total line, white with its 行次") << "tbl8" << false << 3 << "wwwaawwwaa" << "cclrrcclrr"
                                                         << QStringList{"3", "4", "8", "9"} << "";
        QTest::newRow("表八 data line") << "tbl8" << true << 4 << "wwwwwwwwww" << "cclrrcclrr"
                                     << QStringList{"3", "4", "8", "9"} << "";
    }
    void drawing()
    {
        QFETCH(QString, table);
        QFETCH(bool, old);
        QFETCH(int, row);
        QFETCH(QString, fills);
        QFETCH(QString, aligns);
        QFETCH(QStringList, moneyColumns);
        QFETCH(QString, placedAsTyped);
        LegacyList t(table, old);
        while (t.g().rowCount() <= row)
            ListTableRows(t.desc(), t.g()).append();
        QString shownFills;
        QString shownAligns;
        QStringList formatted;
        QStringList placed;
        for (int c = 0; c < t.g().columnCount(); ++c) {
            const CellStyle s = t.g().cellStyle(c, row);
            // An unset fill means the cell keeps the grid's own colour. A colour other than white
            // and aqua gives '?', which no expected text contains, so the comparison fails.
            shownFills += !s.fill ? '-' : *s.fill == CellColors::White ? 'w' : *s.fill == CellColors::Aqua ? 'a' : '?';
            shownAligns += s.align == CellStyle::Align::Left ? 'l' : s.align == CellStyle::Align::Right ? 'r' : 'c';
            // The same number goes into every column, and a column counts as formatted when its
            // drawn text differs from the typed one, as 1,234.50 does. The style is read first,
            // while the cell still has its earlier text.
            t.g().setCellText(c, row, "1234.5");
            if (t.g().shownText(c, row) != "1234.5")
                formatted << QString::number(c);
            if (s.placement == CellStyle::Placement::ByCellText)
                placed << QString::number(c);
        }
        QCOMPARE(shownFills, fills);
        QCOMPARE(shownAligns, aligns);
        QCOMPARE(formatted, moneyColumns);
        QCOMPARE(placed.join(','), placedAsTyped);
    }

    // 表三's expert total stays a whole number as written and draws two decimals placed by its own width.
    void expertTotalDrawnAsMoney()
    {
        LegacyList t("tbl3", false);
        t.put(3, "P1|甲||||12|||||||||");
        t.r().recompute(t.g());
        QCOMPARE(t.g().cellText(6, 2), "12");
        QCOMPARE(t.g().shownText(6, 2), "12.00");
        QCOMPARE(t.g().cellStyle(6, 2).placement, CellStyle::Placement::ByCellText);
    }

    // Typed cells of the data lines (from column 1) → the totals of the line and of the total line.
    void recompute_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QStringList>("expected"); // the rows from the total line down
        // Each money column holds a shown amount, so that every one the line total adds counts.
        QTest::newRow("表三, sums and the expert total")
            << "tbl3" << QStringList{"P1|甲||||2|||1,2,3|0.00004|0.5|4|0.25|60", "P2|乙||||1,000|||1000.005|7"}
            << false
            << QStringList{"2|合计|||||1,002|||1,123.01|7.00|0.50|4.00|0.25|60.00|1,194.76",
                           "3|P1|甲||||2|||1,2,3|0.00004|0.5|4|0.25|60|187.75",
                           "4|P2|乙||||1,000|||1000.005|7|||||1,007.01"};
        // The line total is written before the head count is read, and the total line only after
        // the last data line. P1 therefore has its 5.00, P2 has no total yet and row 2 stays bare.
        QTest::newRow("表三, a head count with decimals stops after its line's total")
            << "tbl3" << QStringList{"P1|||||1.5|||5", "P2|||||1|||7"} << true
            << QStringList{"2|合计||||||||||||||", "3|P1|||||1.5|||5||||||5.00", "4|P2|||||1|||7||||||"};
        QTest::newRow("表三, a head count that is no number stops after its line's total")
            << "tbl3" << QStringList{"P1|||||1.5.0|||5", "P2|||||1|||7"} << true
            << QStringList{"2|合计||||||||||||||", "3|P1|||||1.5.0|||5||||||5.00", "4|P2|||||1|||7||||||"};
        // One empty line is enough for written zeros; with no data line at all the sums are left
        // empty, as totalsWithoutDataLines() shows.
        QTest::newRow("表三, empty amounts give 0.00 and 0")
            << "tbl3" << QStringList{"P1"} << false
            << QStringList{"2|合计|||||0|||0.00|0.00|0.00|0.00|0.00|0.00|0.00", "3|P1||||||||||||||0.00"};
        // The dash stands in column 8, which is no part of the line total, so P2 still gets 0.00.
        // Both line totals and the count total in column 5 are written by the time the sum of
        // column 8 fails, and the sums after it stay empty.
        QTest::newRow("表四, the count total before a dash")
            << "tbl4" << QStringList{"P1||||3|||100|1|2|3|4", "P2|||||||-"} << true
            << QStringList{"2|合计||||3||||||||", "3|P1||||3|||100|1|2|3|4|10.00", "4|P2|||||||-|||||0.00"};
        // P1 adds 1 + 2 + 3 + 4 = 10 and leaves out its plan of 100, yet the plan column has a sum
        // of its own, 100 + 50.5 = 150.50.
        QTest::newRow("表五, the plan outside the line total, totalled")
            << "tbl5" << QStringList{"P1||||3|||100|1|2|3|4", "P2||||4|||50.5||||0.5"} << false
            << QStringList{"2|合计||||7|||150.50|1.00|2.00|3.00|4.50|10.50", "3|P1||||3|||100|1|2|3|4|10.00",
                           "4|P2||||4|||50.5||||0.5|0.50"};
        QTest::newRow("表六") << "tbl6" << QStringList{"P1|||||5", "P2||||||-1"} << false
                            << QStringList{"2|合计|||||5.00|-1.00", "3|P1|||||5|", "4|P2||||||-1"};
        // Sums are made column by column: column 4 already has its 0.00 when the dash in column 5
        // stops the work.
        QTest::newRow("表七, a dash ends it") << "tbl7" << QStringList{"P1||||-"} << true
                                           << QStringList{"2|合计|||0.00|", "3|P1||||-"};
        // The x overwrites the right half's line number and is still there afterwards, so
        // recompute() does not renumber. The halves are summed separately, and 4.005 rounds up to
        // 4.01.
        QTest::newRow("表八, both halves") << "tbl8" << QStringList{"甲||1|2|x|乙||3|4.005"} << false
                                        << QStringList{"2|合计||1.00|2.00|2|合计||3.00|4.01", "3|甲||1|2|x|乙||3|4.005"};
    }
    void recompute()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, lines);
        QFETCH(bool, throws);
        QFETCH(QStringList, expected);
        LegacyList t(table, false);
        const int first = t.desc().firstLine();
        for (int i = 0; i < lines.size(); ++i)
            t.put(first + i, lines[i]);
        QCOMPARE(t.recomputeThrows(), throws);
        // Compared after a throw as well, so the half-finished state of the grid is part of what
        // is checked.
        QCOMPARE(t.lines(t.g()).mid(t.desc().totalRow), expected);
    }

    // Without data lines 表三 empties its total line from 项目名称 on, 表四 and 表五 from the dates on, the others
    // their sums; 表八's total line keeps its numbers and captions.
    void totalsWithoutDataLines_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("total");
        QTest::newRow("表三") << "tbl3" << "2|合计||||||||||||||";
        QTest::newRow("表四") << "tbl4" << "2|合计|x|||||||||||";
        QTest::newRow("表六") << "tbl6" << "2|合计|x|x|x|x||";
        QTest::newRow("表八") << "tbl8" << "2|合计|x|||2|合计|x||";
    }
    void totalsWithoutDataLines()
    {
        QFETCH(QString, table);
        QFETCH(QString, total);
        LegacyList t(table, false);
        const ListTableDescription &desc = t.desc();
        // Marks each total-line cell that is neither a line number nor a caption. An x that
        // survives shows a cell recompute() leaves alone, an empty one a cell it clears.
        for (int c = 0; c < desc.columns.size(); ++c)
            if (desc.columns[c].role != ListTableColumn::Role::LineNumber && desc.columns[c].totalText.isEmpty())
                t.g().setCellText(c, desc.totalRow, "x");
        ListTableRows rows(desc, t.g());
        // Adding a line and removing it again leaves the table without data lines after it has had
        // one. The removal must succeed, or recompute() would see an empty line and write zeros.
        rows.append();
        QVERIFY(rows.remove(desc.firstLine()));
        t.r().recompute(t.g());
        QCOMPARE(LegacyList::row(t.g(), desc.totalRow), total);
    }

    // The row commands by the descriptions: 表八's lines start at row 4, numbered in both halves, and it is not
    // sorted; 删行 refuses the total line and 表八's 栏次 line; 插行 on the total line appends, on line 5 of 表四 it
    // opens line 5.
    void rowCommands()
    {
        LegacyList accounts("tbl8", false);
        ListTableRows lines(accounts.desc(), accounts.g());
        QVERIFY(!accounts.desc().sortable);
        // Rows 0 to 3 are the headers and the total line, so the first data line is row 4 with the
        // number 3 in both halves.
        lines.append();
        QCOMPARE(accounts.g().rowCount(), 5);
        QCOMPARE(LegacyList::row(accounts.g(), 4), "3|||||3||||");
        QVERIFY(!lines.remove(3));
        QVERIFY(!lines.remove(2));
        // insertAt() returns the row of the new line: called on the total line in row 3 it appends
        // below row 4 and gives 5. That line's number is 4, read here from the right half in
        // column 5.
        QCOMPARE(lines.insertAt(3), 5);
        QCOMPARE(accounts.g().cellText(5, 5), "4");

        LegacyList software("tbl4", false);
        for (int r = 3; r <= 6; ++r)
            software.put(r, QStringLiteral("L%1").arg(r));
        ListTableRows softwareLines(software.desc(), software.g());
        QVERIFY(software.desc().sortable);
        // The new line takes row 5 itself and pushes L5 and L6 down by one. The numbers are then
        // counted afresh, so they still run from 3 to 7 without a gap.
        QCOMPARE(softwareLines.insertAt(5), 5);
        QStringList numbers;
        QStringList projects;
        for (int r = 3; r < software.g().rowCount(); ++r) {
            numbers << software.g().cellText(0, r);
            projects << software.g().cellText(1, r);
        }
        QCOMPARE(numbers, (QStringList{"3", "4", "5", "6", "7"}));
        QCOMPARE(projects, (QStringList{"L3", "L4", "", "L5", "L6"}));
    }

    // 升序 and 降序 order the lines by 项目号 as GBK text from row 3 on, each line whole from column 1; the 行次
    // stay in place.
    void sorting_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("sorted");
        // Compared as text, "10" comes before "2", and the empty key is the smallest, so it leads
        // in ascending order and ends the descending one.
        QTest::newRow("as text") << QStringList{"2", "10", "", "1"} << true << QStringList{"", "1", "10", "2"};
        QTest::newRow("descending") << QStringList{"2", "10", "", "1"} << false << QStringList{"2", "10", "1", ""};
        // The GBK codes are B0A2 for 阿, B1B1 for 北 and D6D0 for 中. By Unicode value the order
        // would be exactly the reverse, so this case tells the two apart.
        QTest::newRow("Chinese by GBK") << QStringList{"中", "阿", "北"} << true << QStringList{"阿", "北", "中"};
    }
    void sorting()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, ascending);
        QFETCH(QStringList, sorted);
        LegacyList t("tbl3", false);
        // The name repeats the key, so a line whose cells did not move together shows up as a
        // mismatch in column 2.
        for (int i = 0; i < keys.size(); ++i)
            t.put(3 + i, keys[i] + "|名" + keys[i]);
        ListTableRows rows(t.desc(), t.g());
        QVERIFY(rows.canSort());
        GridRowSorter::sort(t.g(), 1, rows.firstDataRow(), 1, ascending, false);
        QStringList numbers;
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(t.g().cellText(1, 3 + i), sorted[i]);
            QCOMPARE(t.g().cellText(2, 3 + i), "名" + sorted[i]);
            numbers << t.g().cellText(0, 3 + i);
        }
        // The numbers must still count up from 3 after sorting; the list is cut to the number of
        // keys because the cases have four or three of them.
        QCOMPARE(numbers.join(','), QStringList({"3", "4", "5", "6"}).mid(0, keys.size()).join(','));
        QCOMPARE(LegacyList::row(t.g(), 2), "2|合计||||||||||||||");
    }

    // Old-version data is never recomputed.
    void oldVersionKeepsItsTotals()
    {
        LegacyList t("tbl4", true);
        // The five amounts of 5 add up to 25, not to the typed 30, and column 5 holds a single 5
        // against the 99 in the total line. Both figures survive only if recompute() leaves
        // old-version data alone.
        t.put(3, "P1|甲|2|5|5|5|5|5|30");
        t.g().setCellText(5, 2, "99");
        t.r().recompute(t.g());
        QCOMPARE(LegacyList::row(t.g(), 2), "2|合计||||99||||");
        QCOMPARE(t.g().cellText(9, 3), "30");
    }
};

// Runs the tests with a QCoreApplication, so what they call must do without widgets or a display.
// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestLegacyListTables)
#include "tst_legacy_list_tables.moc"

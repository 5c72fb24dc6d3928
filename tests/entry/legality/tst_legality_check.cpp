/*
 * Runs the legality check over in-memory entry grids and compares the resulting texts, their order
 * and their number with expected ones. A case builds a year's grids, appends empty or passing
 * lines, then overwrites chosen cells, in that order, because an edit needs its row to exist. Most
 * cases are rows of one data-driven test that puts a single table in a known state. The remaining
 * tests fill several tables at once to pin the order of the tables, the memo layout and what is
 * left in the list when an unreadable cell makes the check throw.
 */
#include "core/common/QzError.h"
#include "core/entry/LegalityCheck.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/ListTableDescription.h"
#include "support/EntryTableFixture.h"

#include <QtTest>

namespace {

// What a line that passes every rule holds, by stored column, its dates moved into the fixture's year.
const QList<std::pair<QString, QString>> kPassingLine{
    {"sProjectID", "P-01"},          {"sProjectName", "示范项目"},  {"sProjectType", "外专项目"},
    {"dateBegin", "2015-03-01"},     {"dateEnd", "2015-03-20"},      {"dateActualizeBegin", "2015-03-01"},
    {"dateActualizeEnd", "2015-03-20"}, {"ddateNum", "20"},          {"nExpertNumber", "2"},
    {"sExpertName", "张三、李四"},   {"sExpertCountry", "德国"},     {"sUnitName", "青禾示范单位"},
};

// The year's grids with the lines a case writes. An edit is "stored column=text" on the first data line, or
// "column,row=text" on any cell.
struct CheckedYear : EntryTableFixture
{
    explicit CheckedYear(const QString &year) : EntryTableFixture(year) {}

    // Looks a stored name up in the table's own description, so one edit text works for year
    // variants whose columns sit in different places. Gives the first match, or -1 when the table
    // has no such column; callers must test for that before they use it as a grid column.
    int columnOf(int tab, const QString &stored) const
    {
        const QList<ListTableColumn> &columns = routines(tab).listDescription()->columns;
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].stored == stored)
                return c;
        return -1;
    }
    // 增行 on the table's tab, the line filled to pass unless it is to stay empty.
    void addLine(int tab, bool passing)
    {
        // Appending goes through the list's own row routine, so the new line is the last row of
        // the grid, which is why the row to fill is taken from the row count afterwards.
        ListTableRows(*routines(tab).listDescription(), grid(tab)).append();
        if (!passing)
            return;
        const int row = grid(tab).rowCount() - 1;
        // The passing values serve every table: a name the table lacks gives -1 and is skipped, so
        // a column outside the list stays blank even on a passing line. The text is copied before
        // the replacement since the list is constant; for 2009, "2015-03-20" becomes "2009-03-20",
        // while the other values hold no "2015" and stay as they are.
        for (const auto &[stored, text] : kPassingLine)
            if (const int c = columnOf(tab, stored); c >= 0)
                grid(tab).setCellText(c, row, QString(text).replace("2015", yearText)); // dates in the year
    }
    // Splits at the first equals sign, so the comma test sees the place alone: "2,3=-1,234.50"
    // gives column 2, row 3 and the text "-1,234.50". Nothing after the sign, as in "sUnitName=",
    // clears the cell.
    void edit(int tab, const QString &edit)
    {
        const qsizetype equals = edit.indexOf('=');
        const QString place = edit.left(equals);
        const QString text = edit.mid(equals + 1);
        if (place.contains(',')) {
            grid(tab).setCellText(place.section(',', 0, 0).toInt(), place.section(',', 1, 1).toInt(), text);
            return;
        }
        const int c = columnOf(tab, place);
        // Stops a misspelt or absent column from reaching the grid as -1. The macro returns from
        // this helper only: the case is marked as failed, but the calling test runs on.
        QVERIFY2(c >= 0, qPrintable(place));
        grid(tab).setCellText(c, routines(tab).listDescription()->firstLine(), text);
    }
    // Renders the findings in the order they were reported, without sorting or merging, so a
    // comparison also catches a changed order or a lost duplicate.
    QStringList lines(QList<LegalityFinding> &found) const
    {
        QStringList texts;
        for (const LegalityFinding &f : found)
            texts << f.line(yearText);
        return texts;
    }
};

} // namespace

class TestLegalityCheck : public QObject
{
    Q_OBJECT
private slots:
    // Grid content → the lines of the check, per table and year variant.
    void findings_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("lines"); // data lines added: -1 one empty line, else that many passing lines
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("expected");

        // Both blank dates are reported under the same printed column, 3, so that text appears
        // twice. Printed columns are not grid columns here: the dates occupy two cells but share
        // one number.
        QTest::newRow("表三 2015, an empty line")
            << "2015" << "tbl3" << -1 << QStringList()
            << QStringList{"【表3】3 行 0 列不能为空",       "【表3】3 行 1 列不能为空",
                           "【表3】3 行 3 列不能为空",       "【表3】3 行 3 列不能为空",
                           "【表3】3 行 专家来华天数数不能小于0", "【表3】3 行 专家人数不能小于0",
                           "【表3】3 行 6 列不能为空",       "【表3】3 行 7 列不能为空"};
        // This variant expects no finding on the day count, and the printed columns after the head
        // count are one lower than in 2015: 5 and 6 instead of 6 and 7.
        QTest::newRow("表三 2013, an empty line")
            << "2013" << "tbl3" << -1 << QStringList()
            << QStringList{"【表3】3 行 0 列不能为空", "【表3】3 行 1 列不能为空", "【表3】3 行 3 列不能为空",
                           "【表3】3 行 3 列不能为空", "【表3】3 行 专家人数不能小于0", "【表3】3 行 5 列不能为空",
                           "【表3】3 行 6 列不能为空"};
        QTest::newRow("表三, a passing line") << "2015" << "tbl3" << 1 << QStringList() << QStringList();
        QTest::newRow("表三, a double hyphen in the name")
            << "2015" << "tbl3" << 1 << QStringList{"sProjectName=a--b"}
            << QStringList{"【表3】 3 行 1 列包含非法字符“--”或“'”"};
        // Spaces and tabs count as empty, so the finding is the same as for a cleared cell.
        QTest::newRow("表三, a name of blanks") << "2015" << "tbl3" << 1 << QStringList{"sProjectName= \t "}
                                               << QStringList{"【表3】3 行 1 列不能为空"};
        // Only two hyphens in a row are illegal: a single hyphen, a long dash, and a hyphen and a
        // dash parted by a space all pass.
        QTest::newRow("表三, single dashes are fine")
            << "2015" << "tbl3" << 1 << QStringList{"sProjectName=a-b—c", "sExpertName=- —"} << QStringList();
        QTest::newRow("表三, an apostrophe in the experts' country")
            << "2013" << "tbl3" << 1 << QStringList{"sExpertCountry=Côte d'Ivoire"}
            << QStringList{"【表3】3 行 6 列包含非法字符“--”或“'”"};
        // The start, 2015-12-20, lies in the year and gives nothing; the end, 2016-01-05, gives
        // the one finding. The text names column 3 for either date, so it does not tell which one
        // was wrong.
        QTest::newRow("表三, the end in the next year")
            << "2015" << "tbl3" << 1 << QStringList{"dateBegin=2015-12-20", "dateEnd=2016-01-05"}
            << QStringList{"【表3】3 行 3 列时间不在【2015】年度内"};
        // Both dates lie in 2015, so the order is the one thing left to report. The day count
        // keeps its passing value of 20 and is not held against the dates.
        QTest::newRow("表三, the dates reversed within the year")
            << "2015" << "tbl3" << 1 << QStringList{"dateBegin=2015-05-10", "dateEnd=2015-05-01"}
            << QStringList{"【表3】3 行 结束时间小于起始时间"};
        // The first edit goes to the first data line, row 3; the second names grid column 2, row
        // 4, which is the project name of the second line. It is printed as column 1, one less
        // than its grid column.
        QTest::newRow("表三, a finding on each of two lines")
            << "2015" << "tbl3" << 2 << QStringList{"nExpertNumber=", "2,4="}
            << QStringList{"【表3】3 行 专家人数不能小于0", "【表3】4 行 1 列不能为空"};

        // A blank 专家人次 is accepted in this variant, so of the two cleared cells only the country
        // is reported.
        QTest::newRow("表四 2014, no 专家人次, no 专家国别")
            << "2014" << "tbl4" << 1 << QStringList{"nExpertNumber=", "sExpertCountry="}
            << QStringList{"【表4】3 行 4 列不能为空"};
        QTest::newRow("表四 2013, no 专家姓名, no 专家国别")
            << "2013" << "tbl4" << 1 << QStringList{"sExpertName=", "sExpertCountry="}
            << QStringList{"【表4】3 行 4 列不能为空", "【表4】3 行 5 列不能为空"};
        QTest::newRow("表四 2015, the dates reversed")
            << "2015" << "tbl4" << 1 << QStringList{"dateBegin=2015-05-10", "dateEnd=2015-05-01"}
            << QStringList{"【表4】3 行 结束时间小于起始时间"};
        // Here the dates are tested before the project number and name, unlike 表三, so the findings
        // do not follow the columns from left to right.
        QTest::newRow("表五 2015, an empty line")
            << "2015" << "tbl5" << -1 << QStringList()
            << QStringList{"【表5】3 行 2 列不能为空", "【表5】3 行 2 列不能为空", "【表5】 3 行 0 列不能为空",
                           "【表5】 3 行 1 列不能为空", "【表5】3 行 4 列不能为空", "【表5】3 行 5 列不能为空"};
        // One date outside the year and one inside give a single finding; the apostrophe in the
        // project number follows it because the dates come first.
        QTest::newRow("表五 2013, a date of another year")
            << "2013" << "tbl5" << 1 << QStringList{"dateBegin=2012-12-31", "dateEnd=2013-01-02", "sProjectID=x'y"}
            << QStringList{"【表5】3 行 2 列时间不在【2013】年度内", "【表5】 3 行 0 列包含非法字符“--”或“'”"};
        QTest::newRow("表六, an empty line")
            << "2015" << "tbl6" << -1 << QStringList()
            << QStringList{"【表6】 3 行 0 列不能为空", "【表6】 3 行 1 列不能为空", "【表6】 3 行 2 列不能为空",
                           "【表6】 3 行 2 列不能为空"};
        // 项目内容 may be blank, as the empty line above shows by having no finding for column 3, but
        // once it has text the illegal characters are looked for.
        QTest::newRow("表六, illegal characters in 项目内容")
            << "2015" << "tbl6" << 1 << QStringList{"sProjectContent=甲--乙"}
            << QStringList{"【表6】 3 行 3 列包含非法字符“--”或“'”"};
        // The stored table name and the printed number differ in this layout: tbl10 is reported as
        // 表7 and tbl7 as 表8.
        QTest::newRow("表七 2015, an empty line")
            << "2015" << "tbl10" << -1 << QStringList()
            << QStringList{"【表7】3 行 3 列不能为空",  "【表7】3 行 3 列不能为空",  "【表7】 3 行 0 列不能为空",
                           "【表7】 3 行 1 列不能为空", "【表7】 3 行 2 列不能为空", "【表7】3 行 5 列不能为空",
                           "【表7】3 行 6 列不能为空"};
        QTest::newRow("表七 2013, no 专家国别")
            << "2013" << "tbl10" << 1 << QStringList{"sExpertCountry="} << QStringList{"【表7】3 行 6 列不能为空"};
        QTest::newRow("表八, an apostrophe in the name")
            << "2015" << "tbl7" << 1 << QStringList{"sProjectName=O'Brien"}
            << QStringList{"【表8】 3 行 1 列包含非法字符“--”或“'”"};
        QTest::newRow("表八, no unit") << "2015" << "tbl7" << 1 << QStringList{"sUnitName="}
                                      << QStringList{"【表8】 3 行 2 列不能为空"};

        // With no data line added there is nothing to test, so the rows a list grid starts with
        // must give no findings.
        QTest::newRow("a list grid of three rows")
            << "2015" << "tbl3" << 0 << QStringList() << QStringList();
        // All three edits are on row 2, directly above the first data line at row 3. An illegal
        // name, a blank and a stray text there would each be candidates for a finding on a data
        // line.
        QTest::newRow("the total line is never tested")
            << "2015" << "tbl3" << 1 << QStringList{"1,2=a--b", "2,2=", "4,2=x"} << QStringList();
        // The grouping comma has to be read as part of the number, otherwise this amount would end
        // the check instead of counting as negative.
        QTest::newRow("表一, a negative opening amount of 现金")
            << "2015" << "tbl1" << 0 << QStringList{"2,3=-1,234.50"} << QStringList{"【表1】3 行 2 列金额不能小于0"};
        // Negative amounts are accepted in other columns and in rows 5 and 6 below, and zero
        // passes in a tested cell: the limit is below zero, not zero or below.
        QTest::newRow("表一, negative amounts elsewhere")
            << "2015" << "tbl1" << 0 << QStringList{"3,3=-5", "3,4=-5", "2,5=-5", "6,3=-5", "2,4=0"}
            << QStringList();
        QTest::newRow("表一, a negative opening amount of 银行存款")
            << "2015" << "tbl1" << 0 << QStringList{"2,4=-0.01"} << QStringList{"【表1】4 行 2 列金额不能小于0"};

        // Through 2010: 表三 names 项目号 and 项目名称 by their grid columns; 表八 is not checked.
        QTest::newRow("2009 表三, an empty line")
            << "2009" << "tbl3" << -1 << QStringList()
            << QStringList{"【表3】3 行 1 列不能为空", "【表3】3 行 2 列不能为空", "【表3】3 行 3 列不能为空",
                           "【表3】3 行 3 列不能为空", "【表3】3 行 专家人数不能小于0", "【表3】3 行 5 列不能为空",
                           "【表3】3 行 6 列不能为空"};
        QTest::newRow("2009 表三, a passing line")
            << "2009" << "tbl3" << 1 << QStringList() << QStringList();
        // The same edit prints column 1 in 2015; here it prints 2, the grid column.
        QTest::newRow("2009 表三, a double hyphen in the name")
            << "2009" << "tbl3" << 1 << QStringList{"sProjectName=a--b"}
            << QStringList{"【表3】 3 行 2 列包含非法字符“--”或“'”"};
        QTest::newRow("2009 表三, experts of blanks only")
            << "2009" << "tbl3" << 1 << QStringList{"sExpertName=  \t"}
            << QStringList{"【表3】3 行 5 列不能为空"};
        QTest::newRow("2009 表三, both dates outside the year")
            << "2009" << "tbl3" << 1 << QStringList{"dateBegin=2008-12-01", "dateEnd=2010-01-01"}
            << QStringList{"【表3】3 行 3 列时间不在【2009】年度内", "【表3】3 行 3 列时间不在【2009】年度内"};
        QTest::newRow("2009 表四, an empty line")
            << "2009" << "tbl4" << -1 << QStringList()
            << QStringList{"【表4】3 行 2 列不能为空", "【表4】3 行 2 列不能为空", "【表4】3 行 0 列不能为空",
                           "【表4】3 行 1 列不能为空", "【表4】3 行 4 列不能为空", "【表4】3 行 5 列不能为空"};
        // The tests of a date pair do not exclude each other: each date is reported as outside
        // 2009, and the reversed order is still reported after them.
        QTest::newRow("2009 表四, the end before the start, both outside the year")
            << "2009" << "tbl4" << 1 << QStringList{"dateBegin=2010-05-10", "dateEnd=2010-05-01"}
            << QStringList{"【表4】3 行 2 列时间不在【2009】年度内", "【表4】3 行 2 列时间不在【2009】年度内",
                           "【表4】3 行 结束时间小于起始时间"};
        // A stay that starts and ends on the same day is legal; only an end earlier than the start
        // is a finding.
        QTest::newRow("2009 表四, equal dates")
            << "2009" << "tbl4" << 1 << QStringList{"dateBegin=2009-05-01", "dateEnd=2009-05-01"}
            << QStringList();
        QTest::newRow("2009 表五, an empty line")
            << "2009" << "tbl5" << -1 << QStringList()
            << QStringList{"【表5】3 行 2 列不能为空", "【表5】3 行 2 列不能为空", "【表5】 3 行 0 列不能为空",
                           "【表5】 3 行 1 列不能为空", "【表5】3 行 4 列不能为空", "【表5】3 行 5 列不能为空"};
        QTest::newRow("2009 表六, an empty line")
            << "2009" << "tbl6" << -1 << QStringList()
            << QStringList{"【表6】 3 行 0 列不能为空", "【表6】 3 行 1 列不能为空", "【表6】 3 行 2 列不能为空",
                           "【表6】 3 行 2 列不能为空"};
        QTest::newRow("2009 表六, an apostrophe in 项目内容")
            << "2009" << "tbl6" << 1 << QStringList{"sProjectContent=it's"}
            << QStringList{"【表6】 3 行 3 列包含非法字符“--”或“'”"};
        QTest::newRow("2009 表七, an empty line")
            << "2009" << "tbl7" << -1 << QStringList()
            << QStringList{"【表7】 3 行 0 列不能为空", "【表7】 3 行 1 列不能为空", "【表7】 3 行 2 列不能为空"};
        // An empty line is used because it gives findings in the checked list tables, so an empty
        // result shows that the table is skipped.
        QTest::newRow("2009 表八 is not checked")
            << "2009" << "tbl8" << -1 << QStringList() << QStringList();
        QTest::newRow("2009 表一, -1,200.00 as 年初数 of 现金, a negative 年末数")
            << "2009" << "tbl1" << 0 << QStringList{"2,3=-1,200.00", "3,3=-5"}
            << QStringList{"【表1】3 行 2 列金额不能小于0"};
    }
    // The table's tab is looked up with the layout of the opened year, since a stored name can
    // belong to a different place per layout. Edits come after all lines are added, so that
    // "column,row" can address the second one.
    void findings()
    {
        QFETCH(QString, year);
        QFETCH(QString, table);
        QFETCH(int, lines);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, expected);
        CheckedYear y(year);
        const int tab = EntryTableFixture::tabOf(table, y.tables->layout());
        if (lines < 0)
            y.addLine(tab, false);
        for (int i = 0; i < lines; ++i)
            y.addLine(tab, true);
        for (const QString &e : edits)
            y.edit(tab, e);
        QList<LegalityFinding> found;
        LegalityCheck::findings(*y.tables, found);
        QCOMPARE(y.lines(found), expected);
    }

    // Through 2010 the tables run in report order too, and a date that does not read ends the check.
    void tablesInOrder2010()
    {
        CheckedYear y("2009");
        // The later table is filled first, so the order expected below cannot come from the order
        // in which the lines were added.
        const int funds = EntryTableFixture::tabOf("tbl7", ReportLayout::Layout2010);
        y.addLine(funds, true);
        y.edit(funds, "sUnitName=");
        const int expert = EntryTableFixture::tabOf("tbl3", ReportLayout::Layout2010);
        y.addLine(expert, true);
        y.edit(expert, "nExpertNumber=");
        y.grid(0).setCellText(2, 4, "-3");
        QList<LegalityFinding> found;
        LegalityCheck::findings(*y.tables, found);
        QCOMPARE(LegalityCheck::memoLines(found, "2009"),
                 (QStringList{"【表1】4 行 2 列金额不能小于0", "", "【表3】3 行 专家人数不能小于0", "",
                              "【表7】 3 行 2 列不能为空", ""}));

        // February 30 has the shape of a date but is not one, so it is unreadable rather than
        // outside the year. The head count on the same line is still blank from above.
        y.edit(expert, "dateEnd=2009-02-30");
        // Emptied so that the size tested at the end counts the second run alone.
        found.clear();
        try {
            LegalityCheck::findings(*y.tables, found);
            QFAIL("the check went on");
        } catch (const QzError &e) {
            QCOMPARE(e.text(), "【表3】3 行 3 列的“2009-02-30”不是日期，合法性检查不能继续。");
        }
        // The one finding left is the negative amount of 表一. The blank head count of the same 表三
        // line is missing because the dates are read before it, and 表七 is not reached.
        QCOMPARE(found.size(), 1);
    }

    // The tables run in report order; each finding says where it is; the memo shows an empty line after each.
    void tablesInOrderAndTheMemo()
    {
        CheckedYear y("2015");
        const int allocated = EntryTableFixture::tabOf("tbl7");
        y.addLine(allocated, true);
        y.edit(allocated, "sProjectID=");
        const int expert = EntryTableFixture::tabOf("tbl3");
        y.addLine(expert, true);
        y.edit(expert, "dateEnd=");
        y.grid(0).setCellText(2, 3, "-1");
        QList<LegalityFinding> found;
        LegalityCheck::findings(*y.tables, found);
        // Tested before the list is indexed: the macro leaves the test on a mismatch, so a shorter
        // list is never read past its end.
        QCOMPARE(found.size(), 3);
        QCOMPARE(found[1].table->dbTable(), "tbl3");
        QCOMPARE(found[1].row, 3);
        // The finding keeps the real grid column of the end date, although its text prints 3 for
        // either date. Code that goes to the cell must use this field, not the number in the text.
        QCOMPARE(found[1].column, y.columnOf(expert, "dateEnd"));
        QCOMPARE(found[1].kind, LegalityFinding::Kind::DateBlank);
        // Three findings make six memo lines, so a line index in the memo is twice the index of
        // its finding, and the last finding also has an empty line after it.
        QCOMPARE(LegalityCheck::memoLines(found, "2015"),
                 (QStringList{"【表1】3 行 2 列金额不能小于0", "", "【表3】3 行 3 列不能为空", "",
                              "【表8】 3 行 0 列不能为空", ""}));
    }

    // A cell the check cannot read ends it there with a text naming its place; the findings before it stay.
    void anUnreadableCellStopsTheCheck_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("error");
        // This edit lands on the cell that the test sets to -8 and replaces it, so no finding
        // precedes the error.
        QTest::newRow("a lone dash as 年初数") << "tbl1" << "2,3" << "-" << 0
                                          << "【表1】3 行 2 列的“-”不是金额，合法性检查不能继续。";
        // The cell is one row below the -8, which has already been reported by then: one finding.
        QTest::newRow("letters as 年初数") << "tbl1" << "2,4" << "12元" << 1
                                        << "【表1】4 行 2 列的“12元”不是金额，合法性检查不能继续。";
        // Two findings come first: the -8 of 表一 and the blank project name on row 3. The bad date
        // is on row 4, the second line, which otherwise passes.
        QTest::newRow("no date, after two findings") << "tbl3" << "5,4" << "2015-02-30" << 2
                                                     << "【表3】4 行 3 列的“2015-02-30”不是日期，合法性检查不能继续。";
    }
    void anUnreadableCellStopsTheCheck()
    {
        QFETCH(QString, table);
        QFETCH(QString, cell);
        QFETCH(QString, text);
        QFETCH(int, before);
        QFETCH(QString, error);
        CheckedYear y("2015");
        y.grid(0).setCellText(2, 3, "-8"); // a finding of 表一 before the cell of 表三
        const int expert = EntryTableFixture::tabOf("tbl3");
        y.addLine(expert, true);
        y.edit(expert, "sProjectName=");
        y.addLine(expert, true);
        y.addLine(EntryTableFixture::tabOf("tbl7"), false); // never reached
        // Made last, so that row 4 of 表三 exists and the cell of 表一 can override the earlier
        // amount.
        y.edit(EntryTableFixture::tabOf(table), cell + "=" + text);
        QList<LegalityFinding> found;
        try {
            LegalityCheck::findings(*y.tables, found);
            QFAIL("the check went on");
        } catch (const QzError &e) {
            QCOMPARE(e.text(), error);
        }
        // The list is filled while the check runs, so what was found before the exception is still
        // in it for the caller.
        QCOMPARE(found.size(), before);
    }
};

// Runs with a core application and without a display, which suits grids used as plain data. The
// generated moc source is included below because the Q_OBJECT class is defined in a source file,
// not a header.
QTEST_GUILESS_MAIN(TestLegalityCheck)
#include "tst_legality_check.moc"

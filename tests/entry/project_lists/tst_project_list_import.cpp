#include "core/common/QzError.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ProjectListImport.h"
#include "core/entry/ProjectListTemplate.h"
#include "core/platform/SheetArea.h"
#include "core/platform/SpreadsheetError.h"
#include "support/EntryTableFixture.h"
#include "support/FakeSpreadsheet.h"

#include <QtTest>

namespace {

SheetCell text(const QString &t)
{
    SheetCell c;
    c.kind = SheetCell::Kind::Text;
    c.text = t;
    return c;
}
SheetCell number(double v, const QString &shown = {})
{
    SheetCell c;
    c.kind = SheetCell::Kind::Number;
    c.number = v;
    c.text = shown.isEmpty() ? QString::number(v) : shown;
    return c;
}
SheetCell date(int y, int m, int d)
{
    const QDate day(y, m, d);
    return {.kind = SheetCell::Kind::Number,
            .number = double(QDate(1899, 12, 30).daysTo(day)),
            .isDate = true,
            .date = day,
            .text = day.toString("yyyy/M/d")};
}
const SheetCell empty{};

QList<SheetCell> headings(const QStringList &names)
{
    QList<SheetCell> row;
    for (const QString &n : names)
        row << text(n);
    return row;
}

// A used area as the layer returns it: every row as wide as the widest.
SheetArea sheet(int firstRow, int firstColumn, QList<QList<SheetCell>> rows)
{
    qsizetype width = 0;
    for (const auto &r : rows)
        width = std::max(width, r.size());
    for (auto &r : rows)
        r.resize(width);
    return SheetArea(firstRow, firstColumn, rows);
}

// A list table of a fresh year, laid out as the entry window has it.
struct ImportTable
{
    ImportTable(const QString &dbTable, const QString &year)
        : fixture(year), tab(EntryTableFixture::tabOf(dbTable)), desc(*fixture.routines(tab).listDescription()),
          grid(fixture.grid(tab))
    {
    }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c)
            texts << grid.cellText(c, r);
        return texts;
    }
    // A sheet from firstRow on of one project, 项目号 1 and 项目名称 名, with the cell under the heading and every other
    // heading the import reads; and the grid column of that heading.
    std::pair<SheetArea, int> oneProject(int firstRow, const QString &heading, const SheetCell &cell) const
    {
        QStringList heads{"项目号", "项目名称", heading};
        int column = -1;
        for (int c = 0; c < desc.columns.size(); ++c) {
            const QString &h = desc.columns[c].importHeading;
            if (h == heading)
                column = c;
            else if (!h.isEmpty() && !heads.contains(h))
                heads << h;
        }
        return {sheet(firstRow, 1, {headings(heads), {text("1"), text("名"), cell}}), column};
    }
    QString refusal(const SheetArea &area) const
    {
        try {
            ProjectListImport::lines(desc, area, 3);
        } catch (const QzError &e) {
            return e.text();
        }
        return {};
    }

    EntryTableFixture fixture;
    int tab;
    const ListTableDescription &desc;
    ReportGridModel &grid;
};

const QStringList kAllocatedHeadings{"项目号", "项目名称", "单位名称", "年初数", "年末数"};

} // namespace

class TestProjectListImport : public QObject
{
    Q_OBJECT
private slots:
    void templatesAndOfferedNames_data()
    {
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("offered");
        const QList<std::tuple<const char *, int, const char *, const char *>> cases{
            {"tbl3", 2013, "Biao3.xls", "表3格式.xls"},      {"tbl3", 2014, "Biao3N.xls", "表3格式N.xls"},
            {"tbl3", 2016, "Biao3N.xls", "表3格式N.xls"},    {"tbl4", 2013, "Biao4.xls", "表4格式.xls"},
            {"tbl4", 2014, "Biao4N.xls", "表4格式N.xls"},    {"tbl4", 2016, "Biao4N2015.xls", "表4格式N2015.xls"},
            {"tbl5", 2013, "Biao5.xls", "表5格式.xls"},      {"tbl5", 2014, "Biao5N.xls", "表5格式N.xls"},
            {"tbl5", 2016, "Biao5N2015.xls", "表5格式N2015.xls"}, {"tbl6", 2013, "Biao6.xls", "表6格式.xls"},
            {"tbl6", 2014, "Biao6.xls", "表6格式.xls"},      {"tbl6", 2016, "Biao6.xls", "表6格式.xls"},
            {"tbl10", 2013, "Biao7.xls", "表7格式.xls"},     {"tbl10", 2014, "Biao7N.xls", "表7格式N.xls"},
            {"tbl10", 2016, "Biao7N.xls", "表7格式N.xls"},   {"tbl7", 2013, "Biao8.xls", "表8格式.xls"},
            {"tbl7", 2014, "Biao8.xls", "表8格式.xls"},      {"tbl7", 2016, "Biao8.xls", "表8格式.xls"},
        };
        for (const auto &[table, year, file, offered] : cases)
            QTest::addRow("%s-%d", table, year) << table << year << file << offered;
    }
    void templatesAndOfferedNames()
    {
        QFETCH(QString, dbTable);
        QFETCH(int, year);
        QFETCH(QString, file);
        QFETCH(QString, offered);
        const ImportTable t(dbTable, QString::number(year));
        QVERIFY(t.desc.importsProjectList());
        QCOMPARE(t.desc.projectList->fileName(), file);
        QCOMPARE(t.desc.projectList->offeredName(QString::number(year), "单位"), QString::number(year) + "单位" + offered);
    }

    void unitNameIsMadeSafe()
    {
        QCOMPARE(ImportTable("tbl3", "2014").desc.projectList->offeredName("2014", "A/B"),
                 QString("2014A_B表3格式N.xls"));
        QVERIFY(!ImportTable("tbl8", "2015").desc.projectList);
    }

    // Exactly the six project tables take project lists.
    void flaggedTables()
    {
        EntryTableFixture f("2015");
        QStringList flagged;
        for (int tab = 0; tab < f.tables->count(); ++tab) {
            const ListTableDescription *desc = f.routines(tab).listDescription();
            if (desc && desc->importsProjectList())
                flagged << f.tables->table(tab).dbTable();
        }
        QCOMPARE(flagged, (QStringList{"tbl3", "tbl4", "tbl5", "tbl6", "tbl10", "tbl7"}));
    }

    // Columns found by heading in any order, a further column ignored, values converted by kind.
    void conversions()
    {
        ImportTable t("tbl3", "2015");
        const SheetArea area = sheet(2, 3,
                             {headings({"其他费用", "备注", "项目名称", "项目号", "专家来华起始时间", "专家来华结止时间",
                                        "专家来华天数", "专家人数", "专家工薪", "国际旅费", "项目类别", "专家姓名",
                                        "专家国别", "专家零用费", "专家生活费", "城市间交通费"}),
                              {number(0.5), text("x"), text("讲座"), number(2014001, "2,014,001"), date(2015, 3, 2),
                               text("2015-3-9"), number(8), text("3"), number(1234.567, "1,234.57"),
                               number(2000, "2000"), text("其他"), text("甲，乙"), text("德国"), number(0),
                               text(""), empty},
                              {empty, empty, text("空值"), empty, text("1900-01-01"), date(1900, 1, 1), number(0),
                               empty, text(""), text("1,000"), empty, empty, empty, empty, empty, text("0")}});
        const QList<QStringList> lines = ProjectListImport::lines(t.desc, area, 7);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], (QStringList{"7", "2014001", "讲座", "其他", "2015-03-02", "2015-03-09", "8", "3", "甲，乙",
                                        "德国", "1,234.57", "2,000.00", "", "", "", "0.50", ""}));
        QCOMPARE(lines[1], (QStringList{"8", "", "空值", "", "", "", "", "", "", "", "", "1,000.00", "", "", "", "",
                                        ""}));
    }

    void yearColumns_data()
    {
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QList<int>>("columns");
        const QStringList programme{"项目号", "项目名称", "专家来华天数", "专家人数", "城市间交通费", "其他费用"};
        QTest::newRow("表四 2014") << "tbl4" << "2014" << programme << QList<int>{1, 2, 5, 6, 13, 14};
        QTest::newRow("表四 2015") << "tbl4" << "2015" << programme << QList<int>{1, 2, 5, 6, 14, 15};
        QTest::newRow("表七 2014") << "tbl10" << "2014" << programme << QList<int>{1, 2, 6, 7, 14, 15};
        QTest::newRow("表七 2013") << "tbl10" << "2013" << QStringList{"项目号", "项目名称", "专家人数", "其他费用"}
                                 << QList<int>{1, 2, 6, 14};
    }
    // Each value lands in its year's grid column; the headings not given here are filled in as empty columns.
    void yearColumns()
    {
        QFETCH(QString, dbTable);
        QFETCH(QString, year);
        QFETCH(QStringList, heads);
        QFETCH(QList<int>, columns);
        ImportTable t(dbTable, year);
        QStringList all;
        for (const ListTableColumn &c : t.desc.columns)
            if (!c.importHeading.isEmpty() && !heads.contains(c.importHeading))
                all << c.importHeading;
        QList<SheetCell> values;
        for (int i = 0; i < heads.size(); ++i)
            values << number(i + 1);
        const QList<QStringList> lines
            = ProjectListImport::lines(t.desc, sheet(1, 1, {headings(heads + all), values}), 3);
        QCOMPARE(lines.size(), 1);
        for (int i = 0; i < heads.size(); ++i) {
            const bool money = i >= 4 || heads[i] == "其他费用";
            QCOMPARE(lines[0][columns[i]], money ? QString::number(i + 1) + ".00" : QString::number(i + 1));
        }
    }

    // 专家来华天数 is read from 2014 only.
    void missingHeading()
    {
        const QStringList without{"项目号", "项目名称", "项目类别", "专家来华起始时间", "专家来华结止时间", "专家人数",
                                  "专家姓名", "专家国别", "专家工薪", "国际旅费", "专家零用费", "专家生活费",
                                  "城市间交通费", "其他费用"};
        const SheetArea area = sheet(1, 1, {headings(without), {text("1"), text("名")}});
        QCOMPARE(ImportTable("tbl3", "2014").refusal(area), QString("导入的文件中没有“专家来华天数”一列"));
        QCOMPARE(ImportTable("tbl3", "2013").refusal(area), QString());
        QCOMPARE(ImportTable("tbl7", "2015").refusal(SheetArea()), QString("导入的文件中没有“项目号”一列"));
    }

    // A heading the import reads, given twice, is refused: which column was meant is unknown. Further columns may
    // repeat their headings.
    void headingGivenTwice()
    {
        ImportTable t("tbl7", "2015");
        const SheetArea twice = sheet(1, 1, {headings(kAllocatedHeadings + QStringList{"备注", "年初数"}),
                                             {text("A1"), text("好"), empty, number(10), empty, empty, number(20)}});
        QCOMPARE(t.refusal(twice), QString("导入的文件中“年初数”一列出现了两次"));
        const SheetArea further = sheet(1, 1, {headings(kAllocatedHeadings + QStringList{"备注", "备注"}),
                                               {text("A1"), text("好"), empty, number(10), empty, text("x"), text("y")}});
        QCOMPARE(t.refusal(further), QString());
    }

    void countsWithDecimals_data()
    {
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<SheetCell>("cell");
        QTest::addColumn<QString>("value");   // what the line gets
        QTest::addColumn<QString>("refusal"); // or the refusal
        // A count with decimals is refused, as the grid refuses it typed.
        QTest::newRow("表三 人数") << "tbl3" << "2015" << "专家人数" << number(2.5) << ""
                                 << "第3行“专家人数”的“2.5”不是整数";
        QTest::newRow("表三 天数 text") << "tbl3" << "2014" << "专家来华天数" << text(" 3.50 ") << ""
                                      << "第3行“专家来华天数”的“ 3.50 ”不是整数";
        QTest::newRow("表三 2013 below one") << "tbl3" << "2013" << "专家人数" << number(0.4) << ""
                                          << "第3行“专家人数”的“0.4”不是整数";
        QTest::newRow("表三 whole") << "tbl3" << "2015" << "专家人数" << text("1,200") << "1200" << "";
        QTest::newRow("表三 whole with zero decimals") << "tbl3" << "2015" << "专家人数" << text("3.00") << "3" << "";
        QTest::newRow("表三 too large") << "tbl3" << "2015" << "专家人数" << number(2147483647.5, "2147483647.5") << ""
                                      << "第3行“专家人数”的“2147483647.5”不是整数";
        QTest::newRow("表三 no number") << "tbl3" << "2015" << "专家人数" << text("2.5人") << ""
                                      << "第3行“专家人数”的“2.5人”不是整数";
        QTest::newRow("表四") << "tbl4" << "2015" << "专家人数" << number(2.5) << ""
                            << "第3行“专家人数”的“2.5”不是整数";
        QTest::newRow("表七 天数") << "tbl10" << "2014" << "专家来华天数" << text("3.5") << ""
                               << "第3行“专家来华天数”的“3.5”不是整数";
        // As many digits as a count cell takes typed, and no more.
        QTest::newRow("表三 eleven digits") << "tbl3" << "2015" << "专家人数" << number(99999999999, "99999999999")
                                          << "99999999999" << "";
        QTest::newRow("表三 twelve digits") << "tbl3" << "2015" << "专家人数" << number(100000000000, "100000000000")
                                          << "" << "第3行“专家人数”的“100000000000”超出整数的范围：整数部分最多11位";
        QTest::newRow("表四 twelve digits text") << "tbl4" << "2015" << "专家来华天数" << text("-123,456,789,012")
                                              << "" << "第3行“专家来华天数”的“-123,456,789,012”超出整数的范围：整数部分最多11位";
    }
    void countsWithDecimals()
    {
        QFETCH(QString, dbTable);
        QFETCH(QString, year);
        QFETCH(QString, heading);
        QFETCH(SheetCell, cell);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        ImportTable t(dbTable, year);
        const auto [area, column] = t.oneProject(2, heading, cell);
        QCOMPARE(t.refusal(area), refusal);
        if (refusal.isEmpty())
            QCOMPARE(ProjectListImport::lines(t.desc, area, 3).value(0).value(column), value);
    }

    void unreadableValues_data()
    {
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<SheetCell>("cell");
        QTest::addColumn<QString>("message");
        QTest::newRow("money") << "tbl7" << "年初数" << text("abc") << "第6行“年初数”的“abc”不是金额";
        QTest::newRow("date text") << "tbl6" << "专家来华起始时间" << text("三月")
                                   << "第6行“专家来华起始时间”的“三月”不是日期";
        QTest::newRow("number as date") << "tbl6" << "专家来华结止时间" << number(42000)
                                        << "第6行“专家来华结止时间”的“42000”不是日期";
        QTest::newRow("count with decimals") << "tbl10" << "专家人数" << number(2.5)
                                             << "第6行“专家人数”的“2.5”不是整数";
        QTest::newRow("count text") << "tbl4" << "专家来华天数" << text("三天") << "第6行“专家来华天数”的“三天”不是整数";
    }
    // The row is the sheet's: the area starts on row 4, its second record is row 6.
    void unreadableValues()
    {
        QFETCH(QString, dbTable);
        QFETCH(QString, heading);
        QFETCH(SheetCell, cell);
        QFETCH(QString, message);
        ImportTable t(dbTable, "2015");
        QStringList heads{"项目号", "项目名称", heading};
        for (const ListTableColumn &c : t.desc.columns)
            if (!c.importHeading.isEmpty() && !heads.contains(c.importHeading))
                heads << c.importHeading;
        const SheetArea area = sheet(4, 2, {headings(heads), {text("1"), text("好")}, {text("2"), empty, cell}});
        QCOMPARE(t.refusal(area), message);
    }

    void valuesBeyondWhatACellTakes_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<SheetCell>("cell");
        QTest::addColumn<QString>("value");   // what the line gets
        QTest::addColumn<QString>("refusal"); // or the refusal
        const QString beyond = QStringLiteral("超出金额的范围：整数部分最多11位");
        QTest::newRow("largest amount") << "年初数" << number(99999999999.99, "99,999,999,999.99")
                                        << "99,999,999,999.99" << "";
        QTest::newRow("largest negative text") << "年初数" << text("-99999999999.994") << "-99,999,999,999.99" << "";
        QTest::newRow("twelve digits") << "年初数" << number(123456789012.0, "123456789012")
                                       << "" << "第2行“年初数”的“123456789012”" + beyond;
        QTest::newRow("fourteen digits text") << "年末数" << text("12,345,678,901,234.5")
                                              << "" << "第2行“年末数”的“12,345,678,901,234.5”" + beyond;
        QTest::newRow("rounds up to twelve digits") << "年初数" << text("99999999999.995")
                                                    << "" << "第2行“年初数”的“99999999999.995”" + beyond;
        QTest::newRow("beyond any amount") << "年初数" << number(1e300, "1E+300")
                                           << "" << "第2行“年初数”的“1E+300”" + beyond;
        QTest::newRow("date in year 10301") << "专家来华起始时间" << date(10301, 1, 13) << ""
                                            << "第2行“专家来华起始时间”的“10301/1/13”超出日期的范围：年份应在1到9999之间";
        QTest::newRow("date in year 9999") << "专家来华结止时间" << date(9999, 12, 31) << "9999-12-31" << "";
        // A refusal quotes the number the cell holds, not the sheet's rounding of it to fifteen digits.
        QTest::newRow("fourteen digits and two decimals")
            << "年初数" << number(12345678901234.56, "12345678901234.6") << ""
            << "第2行“年初数”的“12345678901234.56”" + beyond;
        // A date cell beyond any day count has no day: refused by its row and heading.
        QTest::newRow("date cell of 1E+300")
            << "专家来华起始时间"
            << SheetCell{.kind = SheetCell::Kind::Number, .number = 1e300, .isDate = true,
                         .date = SheetCell::dayOf(QDate(1899, 12, 30), 1e300), .text = "###"}
            << "" << "第2行“专家来华起始时间”的“1E+300”超出日期的范围：年份应在1到9999之间";
    }
    // Every value the grid takes is one a cell takes typed and the save stores as shown; anything else is refused
    // with its row and heading.
    void valuesBeyondWhatACellTakes()
    {
        QFETCH(QString, heading);
        QFETCH(SheetCell, cell);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        ImportTable t(heading.startsWith("专家") ? "tbl6" : "tbl7", "2015");
        const auto [area, column] = t.oneProject(1, heading, cell);
        QCOMPARE(t.refusal(area), refusal);
        if (refusal.isEmpty()) {
            // Saved and opened again, the cell shows what the import gave it.
            QCOMPARE(ProjectListImport::append(t.desc, area, t.grid), 1);
            const int row = t.grid.rowCount() - 1;
            QCOMPARE(t.grid.cellText(column, row), value);
            QCOMPARE(t.fixture.saveFailure(t.tab), QString());
            QCOMPARE(t.fixture.reopened(t.tab)->cellText(column, row), value);
            return;
        }
        const int rows = t.grid.rowCount();
        QVERIFY_THROWS_EXCEPTION(QzError, ProjectListImport::append(t.desc, area, t.grid));
        QCOMPARE(t.grid.rowCount(), rows);
    }

    void daysOfDateCells_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QDate>("day"); // invalid: none
        QTest::newRow("day 1") << 1.0 << QDate(1899, 12, 31);
        QTest::newRow("a time of day") << 42000.75 << QDate(2014, 12, 27);
        QTest::newRow("before day zero") << -0.5 << QDate(1899, 12, 29);
        QTest::newRow("1E+300") << 1e300 << QDate();
        QTest::newRow("-1E+300") << -1e300 << QDate();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QDate();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QDate();
    }
    // The day of a date cell from its number, defined for every number the office can hold.
    void daysOfDateCells()
    {
        QFETCH(double, number);
        QFETCH(QDate, day);
        QCOMPARE(SheetCell::dayOf(QDate(1899, 12, 30), number), day);
    }

    // Appended after the last row, empty lines included, numbered by row; rows without 项目号 and 项目名称 are
    // skipped whatever else they hold.
    void appendsAfterTheLastRow()
    {
        ImportTable t("tbl7", "2015");
        t.grid.setRowCount(5);
        t.grid.setCellText(1, 3, "旧");
        const SheetArea area = sheet(1, 1, {headings(kAllocatedHeadings),
                                    {text("A1"), empty, empty, number(10), empty},
                                    {empty, empty, text("单位"), text("abc"), empty},
                                    {empty, text("只有名称"), empty, empty, number(5)}});
        QCOMPARE(ProjectListImport::append(t.desc, area, t.grid), 2);
        QCOMPARE(t.grid.rowCount(), 7);
        QCOMPARE(t.row(3), (QStringList{"", "旧", "", "", "", ""}));
        QCOMPARE(t.row(4), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE(t.row(5), (QStringList{"5", "A1", "", "", "10.00", ""}));
        QCOMPARE(t.row(6), (QStringList{"6", "", "只有名称", "", "", "5.00"}));
        // Twice: appended again.
        QCOMPARE(ProjectListImport::append(t.desc, area, t.grid), 2);
        QCOMPARE(t.row(8), (QStringList{"8", "", "只有名称", "", "", "5.00"}));
    }

    // A refused record leaves the grid as it was, the records before it included.
    void refusalLeavesTheGrid()
    {
        ImportTable t("tbl7", "2015");
        const int rows = t.grid.rowCount();
        const SheetArea area = sheet(1, 1, {headings(kAllocatedHeadings), {text("A1"), text("好"), empty, number(10), empty},
                                    {text("A2"), text("坏"), empty, text("十"), empty}});
        QVERIFY_THROWS_EXCEPTION(QzError, ProjectListImport::append(t.desc, area, t.grid));
        QCOMPARE(t.grid.rowCount(), rows);
    }

    // The workbook is read in an office of its own, which is quit also when the read fails; the office's own
    // error reaches the caller, for the user to read.
    void readWorkbookQuitsItsOffice()
    {
        const std::shared_ptr<FakeSpreadsheet::Journal> journal = FakeSpreadsheet::install();
        const auto uninstall = qScopeGuard([] { FakeSpreadsheet::uninstall(); });
        journal->area = sheet(1, 1, {headings(kAllocatedHeadings)});
        const QString file = QStringLiteral("/家/表8格式.xls");
        QStringList started; // the calls made when the start was told
        const auto tell = [&] { started << journal->calls.join(QLatin1Char(',')); };

        const SheetArea area = ProjectListImport::readWorkbook(file, tell);
        QCOMPARE(area.columnCount(), journal->area.columnCount());
        QCOMPARE(area.at(0, 1).text, journal->area.at(0, 1).text);
        QCOMPARE(started, QStringList{QString()});
        QCOMPARE(journal->calls, (QStringList{"read " + file, "quit"}));

        journal->calls.clear();
        journal->failAt = 1;
        try {
            ProjectListImport::readWorkbook(file, tell);
            QFAIL("a failed read was not reported");
        } catch (const SpreadsheetError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), "电子表格操作失败：read " + file);
        }
        QCOMPARE(journal->calls, (QStringList{"failed read " + file, "quit"}));

        journal->calls.clear();
        journal->failAt = 0;
        journal->refuseStart = true;
        started.clear();
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError, ProjectListImport::readWorkbook(file, tell));
        QVERIFY(started.isEmpty());
        QVERIFY(journal->calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProjectListImport)
#include "tst_project_list_import.moc"

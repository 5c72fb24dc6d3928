/*
 * Asks the routines of several tables which editor a given cell opens, and compares whether it is
 * editable, its kind and its pick list. All cases sit in one data table, keyed by table, year,
 * column and row, and a single test function runs them. The year matters because the column layout
 * changes with it, so the same column number can mean different things in different years.
 */
#include "support/EntryTableFixture.h"

#include <QtTest>

// Which cells of the project lists open which editor, one table of cases over the tables of that shape: only data
// lines are typed into, never the 行次 or the line total; each kind of column has its editor, and a type column
// picks one of its table's types.
class TestCellEditors : public QObject
{
    Q_OBJECT
private slots:
    void editors_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("items");
        // Puts the table in front of the case name, because names such as "days" recur across
        // tables. Items default to an empty list, which the test then requires of every editor
        // without choices.
        const auto add = [](const char *name, const char *table, const char *year, int column, int row,
                            bool editable, EditorKind kind, const QStringList &items = {}) {
            QTest::addRow("%s %s", table, name) << table << year << column << row << editable << int(kind) << items;
        };
        // 表三: counts in the decimal editor.
        add("line number", "tbl3", "2014", 0, 3, false, edNormal);
        add("total line", "tbl3", "2014", 10, 2, false, edNormal);
        add("line total", "tbl3", "2014", 16, 3, false, edNormal);
        add("project number", "tbl3", "2014", 1, 3, true, edNormal);
        // The choices are compared in order as well as by content.
        add("type", "tbl3", "2014", 3, 4, true, edComboList, {"普通项目", "重点项目", "特殊项目", "文教项目"});
        add("end date", "tbl3", "2014", 5, 3, true, edDateEdit);
        add("days", "tbl3", "2014", 6, 3, true, edFloatEditBtn);
        // Column 8 holds a name in 2014 but a country in 2013, and the line total moves from
        // column 16 to 15; the 2013 cases pin down that shift.
        add("expert name 2014", "tbl3", "2014", 8, 3, true, edNormal);
        add("other costs 2014", "tbl3", "2014", 15, 3, true, edFloatEditBtn);
        add("experts 2013", "tbl3", "2013", 6, 3, true, edFloatEditBtn);
        add("expert country 2013", "tbl3", "2013", 8, 3, true, edNormal);
        add("line total 2013", "tbl3", "2013", 15, 3, false, edNormal);
        // 表四 and 表五 alike.
        for (const char *table : {"tbl4", "tbl5"}) {
            // Both tables must pass identical cases. Their line total sits in column 14 for 2013,
            // 15 for 2014 and 16 for 2015, so column 15 is a total in one year and an entry cell
            // in the next.
            add("header", table, "2015", 5, 1, false, edNormal);
            add("total line", table, "2015", 10, 2, false, edNormal);
            add("line number", table, "2015", 0, 3, false, edNormal);
            add("project number", table, "2015", 1, 3, true, edNormal);
            add("end date", table, "2015", 4, 3, true, edDateEdit);
            // Days and expert counts open the numeric editor here, unlike in tbl3, where they open
            // the decimal one.
            add("days", table, "2014", 5, 3, true, edNumeric);
            add("experts", table, "2014", 6, 3, true, edNumeric);
            add("country", table, "2014", 8, 3, true, edNormal);
            add("plan 2013", table, "2013", 8, 3, true, edFloatEditBtn);
            add("other 2013", table, "2013", 13, 3, true, edFloatEditBtn);
            add("total 2013", table, "2013", 14, 3, false, edNormal);
            add("other 2015", table, "2015", 15, 3, true, edFloatEditBtn);
            add("total 2015", table, "2015", 16, 3, false, edNormal);
            add("total 2014", table, "2014", 15, 3, false, edNormal);
        }
        // 表七.
        add("合计 line", "tbl10", "2014", 10, 2, false, edNormal);
        add("栏次", "tbl10", "2014", 2, 1, false, edNormal);
        add("行次", "tbl10", "2014", 0, 3, false, edNormal);
        add("line total 2013", "tbl10", "2013", 15, 3, false, edNormal);
        add("line total 2014", "tbl10", "2014", 16, 3, false, edNormal);
        add("project number", "tbl10", "2014", 1, 3, true, edNormal);
        // Same column as in tbl3, but with this table's own three types.
        add("type", "tbl10", "2013", 3, 4, true, edComboList, {"高端经技项目", "高端文教项目", "千人计划项目"});
        add("end date", "tbl10", "2014", 5, 3, true, edDateEdit);
        add("days", "tbl10", "2014", 6, 3, true, edNumeric);
        add("experts 2014", "tbl10", "2014", 7, 3, true, edNumeric);
        add("names 2013", "tbl10", "2013", 7, 3, true, edNormal);
        add("plan 2013", "tbl10", "2013", 9, 3, true, edFloatEditBtn);
        add("other 2014", "tbl10", "2014", 15, 3, true, edFloatEditBtn);
        add("country 2014", "tbl10", "2014", 9, 3, true, edNormal);
    }
    void editors()
    {
        QFETCH(QString, table);
        QFETCH(QString, year);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, editable);
        QFETCH(int, kind);
        QFETCH(QStringList, items);
        EntryTableFixture f(year);
        const int tab = EntryTableFixture::tabOf(table);
        // Five rows leave two data lines, rows 3 and 4, below the total line in row 2; the cases
        // address no row beyond these.
        f.grid(tab).setRowCount(5);
        const CellEditor e = f.routines(tab).editor(f.grid(tab), column, row);
        QCOMPARE(e.editable, editable);
        QCOMPARE(int(e.kind), kind);
        QCOMPARE(e.items, items);
    }
};

QTEST_GUILESS_MAIN(TestCellEditors)
#include "tst_cell_editors.moc"

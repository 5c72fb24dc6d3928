// A list table holds lines 3 to 65,535 under its total line. The row commands and the project-list import stop
// there, saying how many lines still fit, and change nothing then; whatever the entry document lets the user do,
// what it saves is a year its own import takes again.
//
// The years of savedYearsImportAgain are seeded (QZ_LIMITS_SEED sets the first seed, QZ_LIMITS_YEARS how many
// run); a failure prints its seed and the steps it took.
#include "core/common/QzError.h"
#include "core/data/ReportCatalog.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ListTableRoutines.h"
#include "core/entry/ListTableRows.h"
#include "core/frame/YearImportCheck.h"
#include "core/grid/ReportGridModel.h"
#include "core/platform/SheetArea.h"
#include "support/EntryTableFixture.h"
#include "support/EnvironmentNumber.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

SheetCell textCell(const QString &text)
{
    return {.kind = SheetCell::Kind::Text, .text = text};
}

SheetCell numberCell(double value)
{
    return {.kind = SheetCell::Kind::Number, .number = value, .text = QString::number(value, 'f', 2)};
}

// A project list for the table: every heading it reads, then one project a row, each with its 项目号 and 项目名称
// and, from the random source when one is given, an amount in one summed column.
SheetArea projectList(const ListTableDescription &desc, int projects, QRandomGenerator *random = nullptr)
{
    QList<SheetCell> headings;
    int number = -1, name = -1;
    QList<int> amounts;
    for (const ListTableColumn &c : desc.columns) {
        if (c.importHeading.isEmpty())
            continue;
        if (c.importHeading == QStringLiteral("项目号"))
            number = int(headings.size());
        else if (c.importHeading == QStringLiteral("项目名称"))
            name = int(headings.size());
        else if (c.sum == ListTableColumn::Sum::Amount)
            amounts << int(headings.size());
        headings << textCell(c.importHeading);
    }
    QList<QList<SheetCell>> rows{headings};
    rows.reserve(projects + 1);
    for (int p = 0; p < projects; ++p) {
        QList<SheetCell> row(headings.size());
        row[number] = textCell(QStringLiteral("X%1").arg(p));
        if (name >= 0)
            row[name] = textCell(QStringLiteral("项目%1").arg(p));
        if (random && !amounts.isEmpty())
            row[amounts[random->bounded(int(amounts.size()))]] = numberCell(random->bounded(100000) / 100.0);
        rows << row;
    }
    return SheetArea(1, 1, rows);
}

// Every cell text of the grid, row by row: what "nothing changed" compares.
QStringList cellsOf(const ReportGridModel &grid)
{
    QStringList rows;
    rows.reserve(grid.rowCount());
    for (int r = 0; r < grid.rowCount(); ++r) {
        QString row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row += grid.cellText(c, r) + u'|';
        rows << row;
    }
    return rows;
}

// The stored lines of a table numbered from 2 to the given last one, each with its 项目号.
void storeLines(const EntryTableFixture &f, const QString &dbTable, int last)
{
    f.sql(QStringLiteral("delete from %1").arg(dbTable));
    f.sql(QStringLiteral("insert into %1 (nLineID, %2) with recursive n(i) as (select 2 union all "
                         "select i + 1 from n where i < %3) select i, 'P' || i from n")
              .arg(dbTable, dbTable == QLatin1String("tbl8") ? QStringLiteral("sName1") : QStringLiteral("sProjectID"))
              .arg(last));
}

QString refusalOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const QzError &e) {
        return e.text();
    }
    return {};
}

QString importRefusal(const QString &path, const QString &year)
{
    try {
        YearImportCheck::prove(path, year, path);
    } catch (const QzError &e) {
        return e.text();
    }
    return {};
}

// One seeded year: the list tables of its layout, each through a few random row commands, typed cells and
// imports, one of them on a few seeds filled to the lines it holds, then saved.
class RandomYear
{
public:
    RandomYear(EntryTables &tables, quint32 seed, bool toTheLimit)
        : m_tables(tables), m_random(seed), m_toTheLimit(toTheLimit)
    {
    }

    // A refused step changes nothing, or the year fails (QzError).
    void run()
    {
        QList<int> lists, importing;
        for (int tab = 0; tab < m_tables.count(); ++tab)
            if (m_tables.isStored(tab) && m_tables.routines(tab).listDescription()) {
                lists << tab;
                if (desc(tab).importsProjectList())
                    importing << tab;
            }
        // A table is filled by an import: the layouts without one fill none.
        const int fullTab = m_toTheLimit && !importing.isEmpty()
                                ? importing[m_random.bounded(int(importing.size()))]
                                : -1;
        for (int tab : std::as_const(lists)) {
            m_tables.setActiveTable(tab);
            const int steps = m_random.bounded(12);
            for (int i = 0; i < steps; ++i)
                step(tab, m_random.bounded(100));
            if (tab == fullTab)
                fill(tab);
        }
    }
    // The steps taken, for the failure's message.
    const QStringList &steps() const { return m_steps; }

private:
    const ListTableDescription &desc(int tab) const { return *m_tables.routines(tab).listDescription(); }
    int lines(int tab) const { return ListTableRows::linesOf(desc(tab), m_tables.grid(tab)); }
    // A row from the total line to one past the last.
    int someRow(int tab)
    {
        return desc(tab).totalRow + m_random.bounded(lines(tab) + 2);
    }

    void note(int tab, const QString &what) { m_steps << m_tables.table(tab).reportName + u' ' + what; }

    // Runs a step that may be refused: a refusal leaves the grid as it was.
    void refusable(int tab, const QString &what, const std::function<void()> &step)
    {
        note(tab, what);
        const QStringList before = cellsOf(m_tables.grid(tab));
        if (const QString refusal = refusalOf(step); !refusal.isEmpty()) {
            m_steps.last() += QStringLiteral(" refused: ") + refusal;
            if (cellsOf(m_tables.grid(tab)) != before)
                throw QzError(QStringLiteral("a refused step changed the grid"));
        }
    }

    void step(int tab, int dice)
    {
        ReportGridModel &grid = m_tables.grid(tab);
        const bool imports = desc(tab).importsProjectList();
        if (dice < 20) {
            refusable(tab, QStringLiteral("增行"), [&] { m_tables.appendLine(tab); });
        } else if (dice < 35) {
            const int row = someRow(tab);
            refusable(tab, QStringLiteral("插行 %1").arg(row), [&] { m_tables.insertLine(tab, row); });
        } else if (dice < 50) {
            const int row = someRow(tab);
            note(tab, QStringLiteral("删行 %1").arg(row));
            QString told;
            m_tables.removeLine(tab, row, told);
        } else if (dice < 55) {
            const bool ascending = m_random.bounded(2) == 0;
            note(tab, ascending ? QStringLiteral("升序") : QStringLiteral("降序"));
            m_tables.sortLines(tab, ascending);
        } else if (dice < 65 && imports) {
            const int projects = m_random.bounded(6);
            refusable(tab, QStringLiteral("追加导入 %1").arg(projects),
                      [&] { m_tables.appendProjectList(tab, projectList(desc(tab), projects, &m_random)); });
        } else if (lines(tab) > 0) {
            const int row = desc(tab).firstLine() + m_random.bounded(lines(tab));
            const int column = m_random.bounded(grid.columnCount());
            const CellEditor editor = grid.cellEditor(column, row);
            if (!editor.editable)
                return;
            QString text;
            switch (editor.kind) {
            case edDateEdit:
                text = QDate(2015, 1, 1).addDays(m_random.bounded(365)).toString(QStringLiteral("yyyy-MM-dd"));
                break;
            case edFloatEditBtn:
                text = QString::number(m_random.bounded(10000000) / 100.0, 'f', 2);
                break;
            case edNumeric:
                text = QString::number(m_random.bounded(1000));
                break;
            case edComboList:
                text = editor.items.value(m_random.bounded(int(editor.items.size()) + 1));
                break;
            case edNormal:
                // Plain typing is also how the through-2010 tables take amounts: digits suit every column.
                text = QString::number(m_random.bounded(1000));
                break;
            }
            // A count takes no decimals: its editor puts back what the cell held, as the user then types anew.
            if (!grid.commitRefusal(column, row, text).isEmpty())
                text = QString::number(m_random.bounded(1000));
            note(tab, QStringLiteral("type(%1, %2, \"%3\")").arg(column).arg(row).arg(text));
            grid.userEdit(column, row, text);
        }
    }

    // The table filled by an import to the lines it holds, and then one more line asked for, which is refused.
    void fill(int tab)
    {
        const int room = ListTableRows::mostLines - lines(tab);
        refusable(tab, QStringLiteral("追加导入 %1").arg(room),
                  [&] { m_tables.appendProjectList(tab, projectList(desc(tab), room)); });
        note(tab, QStringLiteral("filled to %1 lines").arg(lines(tab)));
        for (const bool append : {true, false}) {
            const int row = someRow(tab);
            refusable(tab, append ? QStringLiteral("增行") : QStringLiteral("插行 %1").arg(row), [&] {
                if (append)
                    m_tables.appendLine(tab);
                else
                    m_tables.insertLine(tab, row);
            });
        }
    }

    EntryTables &m_tables;
    QRandomGenerator m_random;
    bool m_toTheLimit;
    QStringList m_steps;
};

} // namespace

class TestLineLimits : public QObject
{
    Q_OBJECT
private slots:
    void rowCommandsStopAtTheLinesATableHolds_data()
    {
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<int>("stored");   // the data lines stored
        QTest::addColumn<QString>("gesture"); // 增行, 插行 on the first line, 插行 on the total line, or 导入 N
        QTest::addColumn<QString>("refusal"); // empty: taken
        const auto room = [](const char *table, int lines, int left) {
            return QStringLiteral("%1最多能容纳 65533 行，现有 %2 行，还能增加 %3 行：").arg(table).arg(lines).arg(left);
        };
        QTest::newRow("表三 empty, 65,535 projects")
            << "tbl3" << 0 << "导入 65535" << room("表三", 0, 65533) + "导入的文件有 65535 个项目，一个也没有导入。";
        QTest::newRow("表三 empty, 65,533 projects") << "tbl3" << 0 << "导入 65533" << "";
        QTest::newRow("表三 one line left, 2 projects")
            << "tbl3" << 65532 << "导入 2" << room("表三", 65532, 1) + "导入的文件有 2 个项目，一个也没有导入。";
        QTest::newRow("表三 one line left, 增行") << "tbl3" << 65532 << "增行" << "";
        QTest::newRow("表三 full, 增行") << "tbl3" << 65533 << "增行" << room("表三", 65533, 0) + "不能再增行。";
        QTest::newRow("表三 full, 插行") << "tbl3" << 65533 << "插行" << room("表三", 65533, 0) + "不能再插行。";
        QTest::newRow("表三 full, 插行 on the total line")
            << "tbl3" << 65533 << "插行 合计" << room("表三", 65533, 0) + "不能再插行。";
        QTest::newRow("表九 full, 增行") << "tbl8" << 65533 << "增行" << room("表九", 65533, 0) + "不能再增行。";
    }
    // Each gesture through the entry document on a loaded 2015 year, then 保存: a refused one leaves every cell
    // as it was and the save stores the lines as they were; a taken one saves within the table's line numbers.
    void rowCommandsStopAtTheLinesATableHolds()
    {
        QFETCH(QString, dbTable);
        QFETCH(int, stored);
        QFETCH(QString, gesture);
        QFETCH(QString, refusal);
        EntryTableFixture f;
        storeLines(f, dbTable, stored + 2);
        QVERIFY(f.tables->loadAll({}).ok);
        const int tab = EntryTableFixture::tabOf(dbTable);
        const ListTableDescription &desc = *f.routines(tab).listDescription();
        ReportGridModel &grid = f.grid(tab);
        f.tables->setActiveTable(tab);
        const QStringList before = cellsOf(grid);
        const QString told = refusalOf([&] {
            if (gesture == "增行")
                f.tables->appendLine(tab);
            else if (gesture == "插行")
                f.tables->insertLine(tab, desc.firstLine());
            else if (gesture == "插行 合计")
                f.tables->insertLine(tab, desc.totalRow);
            else
                f.tables->appendProjectList(tab, projectList(desc, gesture.mid(3).toInt()));
        });
        QCOMPARE(told, refusal);
        if (!refusal.isEmpty())
            QVERIFY(cellsOf(grid) == before);
        const EntryOutcome saved = f.tables->saveAll({});
        QVERIFY2(saved.ok, qPrintable(saved.message));
        const QString lines = f.rows(QStringLiteral("select count(*) - 1, max(nLineID) from %1").arg(dbTable)).join(u',');
        if (!refusal.isEmpty()) {
            QCOMPARE(lines, QStringLiteral("%1|%2").arg(stored).arg(stored + 2));
            return;
        }
        QVERIFY(ListTableRows::linesOf(desc, grid) <= ListTableRows::mostLines);
        const int now = ListTableRows::linesOf(desc, grid);
        QVERIFY(now > stored);
        QCOMPARE(lines, QStringLiteral("%1|%2").arg(now).arg(now + 2));
    }

    // Seeded years made through the entry document, each saved and then proved as 引入年度 proves a file from
    // outside: what the program stores, its import takes.
    void savedYearsImportAgain()
    {
        const quint32 first = environmentNumber("QZ_LIMITS_SEED", 1);
        const quint32 years = environmentNumber("QZ_LIMITS_YEARS", 200);
        // One installation at a time, a year of each layout, its list tables emptied before each of its seeds; the
        // one-record tables keep what the seeds before saved.
        const QStringList yearTexts{"2010", "2012", "2015"};
        for (const QString &year : yearTexts) {
            const auto f = std::make_unique<EntryTableFixture>(year);
            for (quint32 seed = first; seed < first + years; ++seed)
                if (yearTexts.at(seed % 3) == year)
                    QVERIFY(savesAYearItImports(*f, seed));
        }
    }

private:
    // One seeded year, saved and proved; false, with the seed and its steps told, when the import refuses it.
    static bool savesAYearItImports(const EntryTableFixture &f, quint32 seed)
    {
        const QString &year = f.yearText;
        // A few seeds of the 200 fill a table to its limit.
        const bool toTheLimit = seed % 50 == 0;
        for (const ReportTable &table : ReportCatalog::tables(f.tables->layout()))
            if (table.storage == StorageKind::ListTable && table.isStoredIn(year.toInt()))
                f.sql(QStringLiteral("delete from %1").arg(table.dbTable()));
        EntryTables tables(f.year(), year, QString());
        tables.addColumnsAndLayOut();
        const EntryOutcome loaded = tables.loadAll({});
        if (!loaded.ok) {
            qWarning("seed %u (%s): the load failed: %s", seed, qPrintable(year), qPrintable(loaded.message));
            return false;
        }
        RandomYear random(tables, seed, toTheLimit);
        QString failure;
        try {
            random.run();
            const EntryOutcome saved = tables.saveAll({});
            if (!saved.ok)
                failure = QStringLiteral("the save failed: ") + saved.message + u' ' + saved.details;
            else
                failure = importRefusal(f.yearDatabase(), year);
        } catch (const QzError &e) {
            failure = e.text();
        }
        if (!failure.isEmpty()) {
            qWarning("%s", qPrintable(QStringLiteral("seed %1 (%2): %3\nsteps: %4")
                                          .arg(seed)
                                          .arg(year, failure, random.steps().join(QStringLiteral(", ")))));
            return false;
        }
        return true;
    }
};

QTEST_GUILESS_MAIN(TestLineLimits)
#include "tst_line_limits.moc"

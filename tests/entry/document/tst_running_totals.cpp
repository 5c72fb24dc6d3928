// The totals of a list table are kept between the user's steps (keystrokes, Esc, refused entries, 增行, 插行, 删行,
// sorting, project-list imports, saves) so that a keystroke costs the same whatever the lines. Whatever the
// sequence, every computed cell the window shows must be what a full recompute of the same cells gives, and what a
// save stores must be what the window shows.
//
// Each sequence runs through the entry points the window uses, on a loaded entry document: the grid's user edits
// (as the editor makes them key by key, and as Esc or a refused entry puts the start text back) and the entry
// document's row commands, import and save. After every step a copy of the cells is recomputed in full on routines
// of its own and compared; after a save the stored lines (a select of the year database) are compared with the
// window, and after a refused one with what the last save stored.
//
// The fixed sequences are the cases met by users; the random ones are seeded (QZ_TOTALS_SEED sets the first seed,
// QZ_TOTALS_SEQUENCES how many sequences run per table). A random failure prints its seed and the shortest
// sequence found that still fails.
#include "core/common/Currency.h"
#include "core/common/QzError.h"
#include "core/data/Query.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ListTableRoutines.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/ListTableTotals.h"
#include "core/entry/ProjectListImport.h"
#include "core/entry/TableDescriptions.h"
#include "core/grid/ReportGridModel.h"
#include "core/platform/SheetArea.h"
#include "support/EntryTableFixture.h"
#include "support/EnvironmentNumber.h"

#include <QRandomGenerator>
#include <QtTest>

#include <climits>
#include <optional>

namespace {

using Role = ListTableColumn::Role;
using Sum = ListTableColumn::Sum;

constexpr int lastLine = INT_MAX; // a step's line: the last one, whatever the count
constexpr int totalLine = -1;     // a step's line: the total line (合计), where 插行 appends and 删行 is refused
// A step's column by what it holds: the table's first and second cost (columns its line total adds, else the first
// summed amounts) and its first count.
constexpr int firstCost = 1000;
constexpr int secondCost = 1001;
constexpr int firstCount = 1002;

// One thing the user does.
struct Step
{
    enum class Act { Type, Clear, Append, Insert, Remove, Sort, Import, Save };
    enum class End { Commit, Esc };

    Act act = Act::Type;
    int column = 0; // Type, Clear: the grid column
    int line = 0;   // Type, Clear, Insert, Remove: the data line from 0 (clamped to the last), or totalLine
    QString text;   // Type: typed key by key over what the cell held
    int takenBack = 0; // Type: keys taken back with Backspace before the end
    End end = End::Commit;
    bool ascending = true; // Sort
    int lines = 0;         // Import: lines in the project list

    QString describe() const
    {
        const QString where = line == lastLine ? QStringLiteral("last") : line == totalLine ? QStringLiteral("total")
                                                                                              : QString::number(line);
        switch (act) {
        case Act::Type:
            return QStringLiteral("type(col %1, line %2, \"%3\"%4%5)")
                .arg(column)
                .arg(where, text, takenBack ? QStringLiteral(", back %1").arg(takenBack) : QString(),
                     end == End::Esc ? QStringLiteral(", Esc") : QString());
        case Act::Clear:
            return QStringLiteral("clear(col %1, line %2)").arg(column).arg(where);
        case Act::Append:
            return QStringLiteral("增行");
        case Act::Insert:
            return QStringLiteral("插行(line %1)").arg(where);
        case Act::Remove:
            return QStringLiteral("删行(line %1)").arg(where);
        case Act::Sort:
            return ascending ? QStringLiteral("升序") : QStringLiteral("降序");
        case Act::Import:
            return QStringLiteral("import(%1 lines)").arg(lines);
        case Act::Save:
            return QStringLiteral("保存");
        }
        return {};
    }
};

Step type(int column, int line, const QString &text, Step::End end = Step::End::Commit, int takenBack = 0)
{
    return Step{.act = Step::Act::Type, .column = column, .line = line, .text = text, .takenBack = takenBack,
                .end = end};
}
Step act(Step::Act what, int line = 0)
{
    return Step{.act = what, .line = line};
}

QString describe(const QList<Step> &steps)
{
    QStringList parts;
    for (const Step &s : steps)
        parts << s.describe();
    return parts.join(QStringLiteral(", "));
}

// A table as a user meets it: its start lines filled, recomputed, and then the steps.
struct Start
{
    QString year;
    QString dbTable;
    int lines = 0;
    quint32 fillSeed = 1;
    // After the start lines, lines of the largest whole amount a cell holds in the first cost, first positive, then
    // as many negative: the sums stay small, but on the way down they come within one cell of what an amount holds,
    // so that a large amount typed into a start line makes them pass it.
    bool largeAmounts = false;
    // The large lines all positive: their sum comes within one cell's largest amount of what an amount holds and
    // stays there.
    bool largeAmountsPositive = false;
};

// The lines of each sign that largeAmounts adds: their sum comes within one cell's largest amount of what an amount
// holds.
constexpr int largeLines = 922;
const QString largestWhole = QStringLiteral("99999999999");

// The table on the front tab of an entry document, driven as the window drives it and checked after each step.
class Session
{
public:
    explicit Session(const Start &start)
        : m_fixture(start.year), m_tab(tabOf(start.year, start.dbTable)), m_grid(m_fixture.grid(m_tab)),
          m_list(*m_fixture.routines(m_tab).listDescription()),
          m_reference(TableDescriptions::routinesFor(EntryTableContext{m_fixture.tables->table(m_tab),
                                                                       m_fixture.tables->year()}))
    {
        EntryTables &tables = *m_fixture.tables;
        // A loaded document stores its tables.
        if (const EntryOutcome loaded = tables.loadAll({}); !loaded.ok)
            qFatal("the fixture year does not load: %s", qPrintable(loaded.message));
        QRandomGenerator random(start.fillSeed);
        const int large = resolved(firstCost);
        const int lines = start.lines + (start.largeAmounts ? (start.largeAmountsPositive ? 1 : 2) * largeLines : 0);
        for (int line = 0; line < lines; ++line) {
            tables.appendLine(m_tab);
            const int row = m_list.firstLine() + line;
            const bool largeLine = line >= start.lines;
            for (int c = 0; c < m_list.columns.size(); ++c) {
                if (!largeLine)
                    m_grid.setCellText(c, row, filled(c, random));
                else if (c == large)
                    m_grid.setCellText(c, row, line < start.lines + largeLines ? largestWhole : u'-' + largestWhole);
            }
        }
        try {
            tables.recompute(m_tab);
        } catch (const QzError &) {
            // sums beyond what an amount holds: the window shows what the recompute wrote before
        }
        tables.setActiveTable(m_tab);
        m_reference->layout(m_expected);
        m_expected.setRowCount(m_grid.rowCount());
        for (int r = 0; r < m_grid.rowCount(); ++r)
            for (int c = 0; c < m_grid.columnCount(); ++c)
                m_expected.setCellText(c, r, m_grid.cellText(c, r));
        m_stored = storedLines();
    }

    static int tabOf(const QString &year, const QString &dbTable)
    {
        return EntryTableFixture::tabOf(dbTable, year.toInt() <= 2010 ? ReportLayout::Layout2010 : ReportLayout::Layout2011);
    }

    // The grid columns a user types into, by what the column holds.
    QList<int> columns(bool amounts) const
    {
        QList<int> found;
        for (int c = 0; c < m_list.columns.size(); ++c) {
            const ListTableColumn &column = m_list.columns[c];
            if (!column.editor || *column.editor == edComboList || *column.editor == edDateEdit)
                continue;
            const bool amount = column.inLineTotal || column.sum != Sum::None;
            if (amount == amounts)
                found << c;
        }
        return found;
    }
    bool isCount(int column) const { return m_list.columns[column].sum == Sum::Count; }
    // A column named by what it holds (firstCost …) as the grid column; any other as it is.
    int resolved(int column) const
    {
        if (column < firstCost)
            return column;
        QList<int> costs, counts;
        for (int c : columns(true))
            (isCount(c) ? counts : costs) << c;
        std::stable_partition(costs.begin(), costs.end(), [&](int c) { return m_list.columns[c].inLineTotal; });
        if (column == firstCount)
            return counts.value(0, -1);
        return costs.value(column - firstCost, -1);
    }
    EntryTableFixture &fixture() { return m_fixture; }
    int tab() const { return m_tab; }
    const ListTableDescription &list() const { return m_list; }
    bool takesAnyText(int column) const { return m_list.columns[column].editor == edNormal; }
    bool importsProjectList() const { return m_list.importsProjectList(); }
    int lineCount() const { return m_grid.rowCount() - m_list.firstLine(); }
    // From now on every key and 删行 that changes the table must move its totals from the kept figures.
    void expectKeptFigures() { m_keptFiguresOnly = true; }

    // Runs one step; returns what is wrong after it, or after one of its keys (empty: nothing).
    QString run(const Step &step)
    {
        EntryTables &tables = *m_fixture.tables;
        const int lines = lineCount();
        const int line = step.line == totalLine ? totalLine : std::min(step.line, lines - 1);
        const int row = line == totalLine ? m_list.totalRow : m_list.firstLine() + line;
        const int column = resolved(step.column);
        switch (step.act) {
        case Step::Act::Type: {
            if (line < 0)
                return {};
            const QString start = m_grid.cellText(column, row);
            QString typed;
            for (const QChar key : step.text) {
                typed += key;
                if (QString wrong = edit(column, row, typed); !wrong.isEmpty())
                    return QStringLiteral("key “%1”: ").arg(typed) + wrong;
            }
            for (int n = 0; n < step.takenBack && !typed.isEmpty(); ++n) {
                typed.chop(1);
                if (QString wrong = edit(column, row, typed); !wrong.isEmpty())
                    return QStringLiteral("Backspace to “%1”: ").arg(typed) + wrong;
            }
            // Esc, and an entry the cell refuses when the editor commits, put back what the cell held.
            if (step.end == Step::End::Esc || !m_grid.commitRefusal(column, row, typed).isEmpty())
                return edit(column, row, start);
            return {};
        }
        case Step::Act::Clear:
            return line < 0 ? QString() : edit(column, row, QString());
        case Step::Act::Append:
            tables.appendLine(m_tab);
            ListTableRows(m_list, m_expected).append();
            return check();
        case Step::Act::Insert:
            tables.insertLine(m_tab, row);
            ListTableRows(m_list, m_expected).insertAt(row);
            return check();
        case Step::Act::Remove: {
            QString told;
            const bool removed = tables.removeLine(m_tab, row, told);
            if (removed != (line >= 0))
                return QStringLiteral("删行 removed %1").arg(removed ? "a row that held no line" : "nothing");
            if (removed) {
                ListTableRows(m_list, m_expected).remove(row);
                recomputeExpected();
                if (QString wrong = wayOfTheStep(); !wrong.isEmpty())
                    return wrong;
            }
            return check();
        }
        case Step::Act::Sort:
            tables.sortLines(m_tab, step.ascending);
            ListTableRows(m_list, m_expected).sort(step.ascending);
            return check();
        case Step::Act::Import: {
            const SheetArea sheet = projectList(step.lines);
            try {
                tables.appendProjectList(m_tab, sheet);
            } catch (const QzError &) {
                // told by the window; the lines stay appended
            }
            ProjectListImport::append(m_list, sheet, m_expected);
            recomputeExpected();
            return check();
        }
        case Step::Act::Save:
            return saved();
        }
        return {};
    }

private:
    // A user edit of the cell, as the editor makes it; the grid recomputes when its text changed.
    QString edit(int column, int row, const QString &text)
    {
        // A click on 项目号 or 项目名称 leaves only 行次 frozen; one right of them freezes all three.
        if (m_list.freezesProjectColumns)
            m_grid.setFixedColumns(column > 2 ? 3 : 1);
        const bool changes = m_grid.cellText(column, row) != text;
        if (!m_grid.userEdit(column, row, text))
            return QStringLiteral("the cell (%1, %2) refused “%3”").arg(column).arg(row).arg(text);
        if (changes) {
            m_expected.setCellText(column, row, text);
            recomputeExpected();
            if (QString wrong = wayOfTheStep(); !wrong.isEmpty())
                return wrong;
        }
        return check();
    }

    QString wayOfTheStep() const
    {
        const ListTableTotals &totals = m_fixture.tables->routines(m_tab).listTable()->totals();
        if (m_keptFiguresOnly && totals.lastWay() != ListTableTotals::Way::KeptFigures)
            return QStringLiteral("the table was recomputed in full");
        return {};
    }

    // What the window would show had it recomputed in full; false where the recompute ended before the last cell.
    bool recomputeExpected()
    {
        try {
            m_reference->recompute(m_expected);
        } catch (const QzError &) {
            return false; // it ends there, as the window's recompute does
        }
        return true;
    }

    QString filled(int column, QRandomGenerator &random) const
    {
        const ListTableColumn &c = m_list.columns[column];
        if (c.role == Role::LineNumber || c.role == Role::LineTotal || !c.editor)
            return {};
        if (c.sum == Sum::Count)
            return random.bounded(4) == 0 ? QString() : QString::number(random.bounded(1, 60));
        if (c.inLineTotal || c.sum != Sum::None)
            return random.bounded(5) == 0 ? QString() : Currency::fromUnits(random.bounded(1, 5000000) * 100).toPlainString();
        if (*c.editor == edComboList)
            return c.choices.value(int(random.bounded(c.choices.size() + 1)));
        if (*c.editor == edDateEdit)
            return {};
        return QStringLiteral("P%1").arg(random.bounded(100, 999));
    }

    // A project list of the table's headings with that many projects.
    SheetArea projectList(int count) const
    {
        QList<QList<SheetCell>> rows(1);
        QList<int> columns;
        for (int c = 0; c < m_list.columns.size(); ++c)
            if (!m_list.columns[c].importHeading.isEmpty()) {
                columns << c;
                rows[0] << SheetCell{.kind = SheetCell::Kind::Text, .text = m_list.columns[c].importHeading};
            }
        for (int i = 0; i < count; ++i) {
            QList<SheetCell> cells;
            for (int c : columns) {
                const ListTableColumn &column = m_list.columns[c];
                if (column.sum != Sum::None)
                    cells << SheetCell{.kind = SheetCell::Kind::Number, .number = double((i + 1) * (c + 3))};
                else if (column.editor == edComboList || column.editor == edDateEdit)
                    cells << SheetCell{};
                else
                    cells << SheetCell{.kind = SheetCell::Kind::Text, .text = QStringLiteral("导入%1").arg(i)};
            }
            rows << cells;
        }
        return SheetArea(1, 1, rows);
    }

    // Every cell from the total line down against the same steps done the simple way: each change of a cell text,
    // 删行 and an import followed by a full recompute of the table (it ends at a cell it cannot read, the cells
    // after keeping what they held), 增行, 插行 and sorting by none. Then the sums against the lines themselves.
    QString check() const
    {
        if (m_grid.rowCount() != m_expected.rowCount())
            return QStringLiteral("%1 rows, done the simple way %2").arg(m_grid.rowCount()).arg(m_expected.rowCount());
        for (int r = m_list.totalRow; r < m_grid.rowCount(); ++r)
            for (int c = 0; c < m_grid.columnCount(); ++c)
                if (m_grid.cellText(c, r) != m_expected.cellText(c, r))
                    return QStringLiteral("row %1 column %2 shows “%3”, done the simple way “%4”")
                        .arg(r)
                        .arg(c)
                        .arg(m_grid.cellText(c, r), m_expected.cellText(c, r));
        return sumsAsTheLinesGiveThem();
    }

    // The mark stands only in the total line's sums. Where every line reads, each sum shows either the exact sum of
    // its lines (to the cent) or, when no order of adding them stays within what an amount holds, the mark: it
    // may show the mark where the lines' order passed the limit on the way, never a figure that is not the sum.
    QString sumsAsTheLinesGiveThem() const
    {
        const QString mark = ListTableTotals::beyondMark();
        for (int r = m_list.firstLine(); r < m_grid.rowCount(); ++r)
            for (int c = 0; c < m_grid.columnCount(); ++c)
                if (m_grid.cellText(c, r) == mark)
                    return QStringLiteral("line row %1 column %2 shows the mark").arg(r).arg(c);
        if (lineCount() == 0)
            return {};
        std::vector<__int128> sums(m_list.columns.size());
        for (int c = 0; c < m_list.columns.size(); ++c) {
            const ListTableColumn &column = m_list.columns[c];
            if (!column.inLineTotal && column.role != Role::LineTotal && column.sum == Sum::None)
                continue;
            for (int r = m_list.firstLine(); r < m_grid.rowCount(); ++r) {
                const std::optional<Currency> amount = Currency::parse(m_grid.cellText(c, r));
                if (!amount || (column.sum == Sum::Count && amount->units() % Currency::fromInt(1).units() != 0))
                    return {}; // the recompute ends at that cell
                sums[c] += amount->units();
            }
        }
        for (int c = 0; c < m_list.columns.size(); ++c) {
            if (m_list.columns[c].sum == Sum::None)
                continue;
            const QString shown = m_grid.cellText(c, m_list.totalRow);
            const bool beyond = sums[c] > Currency::maxUnits() || sums[c] < -__int128(Currency::maxUnits());
            if (shown == mark)
                continue; // beyond, or the lines' order passed the limit, or a sort moved them since
            const std::optional<Currency> figure = Currency::parse(shown);
            const __int128 off = figure ? figure->units() - sums[c] : 0;
            if (beyond || !figure || off > 50 || off < -50)
                return QStringLiteral("the sum of column %1 shows “%2”, the lines add up to %3 units")
                    .arg(c)
                    .arg(shown)
                    .arg(beyond ? QStringLiteral("beyond what an amount holds") : QString::number(qint64(sums[c])));
        }
        return {};
    }

    // The stored columns that hold amounts: those a line total adds, the line totals and the summed ones.
    QList<int> storedAmountColumns() const
    {
        QList<int> found;
        for (int c = 0; c < m_list.columns.size(); ++c) {
            const ListTableColumn &column = m_list.columns[c];
            if (!column.stored.isEmpty()
                && (column.inLineTotal || column.role == Role::LineTotal || column.sum != Sum::None))
                found << c;
        }
        return found;
    }

    // The stored lines, each its nLineID and its amounts, as the year database holds them.
    QList<QVariantList> storedLines() const
    {
        QStringList names{QStringLiteral("nLineID")};
        for (int c : storedAmountColumns())
            names << m_list.columns[c].stored;
        const QString dbTable = m_fixture.tables->table(m_tab).dbTable();
        Query q(m_fixture.year(),
                QStringLiteral("select %1 from %2 order by nLineID").arg(names.join(QLatin1Char(',')), dbTable));
        QList<QVariantList> lines;
        while (q.next()) {
            QVariantList values;
            for (int i = 0; i < names.size(); ++i)
                values << q.value(i);
            lines << values;
        }
        return lines;
    }

    // A save recomputes the table first, as done the simple way; then what it stored must be what the window shows,
    // each amount as the save stores a cell text (to four decimals), and a refused save must have stored nothing.
    QString saved()
    {
        const EntryOutcome outcome = m_fixture.tables->saveAll({});
        const bool whole = recomputeExpected();
        if (QString wrong = check(); !wrong.isEmpty())
            return wrong;
        if (outcome.ok && !whole)
            return QStringLiteral("stored totals that a full recompute does not give");
        const QList<QVariantList> stored = storedLines();
        if (!outcome.ok)
            return stored == m_stored ? QString() : QStringLiteral("a refused save changed the stored lines");
        for (int c = 0; c < m_grid.columnCount(); ++c)
            if (m_grid.cellText(c, m_list.totalRow) == ListTableTotals::beyondMark())
                return QStringLiteral("stored while column %1 shows the mark").arg(c);
        m_stored = stored;
        if (stored.size() != m_grid.rowCount() - m_list.totalRow)
            return QStringLiteral("%1 lines stored, %2 shown").arg(stored.size()).arg(m_grid.rowCount() - m_list.totalRow);
        const QList<int> amounts = storedAmountColumns();
        for (int r = m_list.totalRow; r < m_grid.rowCount(); ++r) {
            const QVariantList &line = stored[r - m_list.totalRow];
            if (line[0].toInt() != r - m_list.rowOffset())
                return QStringLiteral("row %1 stored as line %2").arg(r).arg(line[0].toInt());
            for (int i = 0; i < amounts.size(); ++i) {
                const int c = amounts[i];
                const std::optional<Currency> shown = Currency::parse(m_grid.cellText(c, r));
                const QVariant &back = line[i + 1];
                if (!shown || back.isNull() || shown->toDouble() != back.toDouble())
                    return QStringLiteral("row %1 column %2 shows “%3”, stored %4")
                        .arg(r)
                        .arg(c)
                        .arg(m_grid.cellText(c, r), back.isNull() ? QStringLiteral("NULL") : back.toString());
            }
        }
        return {};
    }

    EntryTableFixture m_fixture;
    int m_tab;
    ReportGridModel &m_grid;
    const ListTableDescription &m_list;
    std::unique_ptr<ReportTableRoutines> m_reference; // of the same table, for the grid done the simple way
    ReportGridModel m_expected;
    QList<QVariantList> m_stored; // what the last save that went well stored, as storedLines has it
    bool m_keptFiguresOnly = false;
};

// Runs the steps on a new session; returns the index of the step after which something was wrong and what.
std::optional<std::pair<int, QString>> firstFailure(const Start &start, const QList<Step> &steps)
{
    Session session(start);
    for (int i = 0; i < steps.size(); ++i) {
        const QString wrong = session.run(steps[i]);
        if (!wrong.isEmpty())
            return std::pair{i, wrong};
    }
    return std::nullopt;
}

// The failing steps cut down: the steps after the failure dropped, then each step whose removal keeps a failure.
QList<Step> shortestFailing(const Start &start, QList<Step> steps, int failedAt)
{
    steps = steps.mid(0, failedAt + 1);
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (int i = 0; i < steps.size(); ++i) {
            QList<Step> fewer = steps;
            fewer.removeAt(i);
            if (const auto failure = firstFailure(start, fewer)) {
                steps = fewer.mid(0, failure->first + 1);
                shorter = true;
                break;
            }
        }
    }
    return steps;
}

// Texts a user types into an amount or count cell: digits with separators and decimals, a sign first, values up to
// what a cell holds, and what is typed on the way (a lone "-", "."). A column of plain text also takes letters.
QString typedNumber(QRandomGenerator &random, bool count, bool anyText)
{
    switch (random.bounded(count ? 8 : 10)) {
    case 0:
        return QStringLiteral("-") + QString::number(random.bounded(1, 500));
    case 1:
        return QStringLiteral("99999999999.9999").left(random.bounded(11, 17));
    case 2:
        return QStringLiteral("-99999999999");
    case 3:
        return anyText ? QStringLiteral("12a") : QStringLiteral("-");
    case 4:
        return QStringLiteral("1,234");
    case 5:
        return QString::number(random.bounded(1, 10)) + QStringLiteral(".5"); // a count refuses it at the commit
    case 8:
        return QStringLiteral("%1.%2").arg(random.bounded(0, 100000)).arg(random.bounded(0, 10000));
    case 9:
        return QStringLiteral(".") + QString::number(random.bounded(10));
    default:
        return QString::number(random.bounded(1, 100000));
    }
}

QList<Step> randomSteps(QRandomGenerator &random, const Session &session, int count)
{
    const QList<int> amounts = session.columns(true);
    const QList<int> texts = session.columns(false);
    QList<Step> steps;
    const auto line = [&]() -> int {
        switch (random.bounded(6)) {
        case 0:
            return 0;
        case 1:
            return lastLine;
        case 2:
            return totalLine;
        default:
            return random.bounded(0, 40);
        }
    };
    for (int i = 0; i < count; ++i) {
        const int pick = random.bounded(100);
        if (pick < 50 && !amounts.isEmpty()) {
            const int column = amounts[random.bounded(amounts.size())];
            const QString text = typedNumber(random, session.isCount(column), session.takesAnyText(column));
            const int back = random.bounded(6) == 0 ? random.bounded(1, 4) : 0;
            const int at = line();
            steps << type(column, at == totalLine ? 0 : at, text,
                          random.bounded(7) == 0 ? Step::End::Esc : Step::End::Commit, back);
        } else if (pick < 56 && !texts.isEmpty()) {
            steps << type(texts[random.bounded(texts.size())], std::max(line(), 0), QStringLiteral("项目A"));
        } else if (pick < 62 && !amounts.isEmpty()) {
            steps << Step{.act = Step::Act::Clear, .column = amounts[random.bounded(amounts.size())],
                          .line = std::max(line(), 0)};
        } else if (pick < 70) {
            steps << act(Step::Act::Append);
        } else if (pick < 80) {
            steps << act(Step::Act::Insert, line());
        } else if (pick < 90) {
            steps << act(Step::Act::Remove, line());
        } else if (pick < 94) {
            steps << Step{.act = Step::Act::Sort, .ascending = random.bounded(2) == 0};
        } else if (pick < 97 && session.importsProjectList()) {
            steps << Step{.act = Step::Act::Import, .lines = int(random.bounded(0, 4))};
        } else {
            steps << act(Step::Act::Save);
        }
    }
    return steps;
}

// The list tables of a year's layout, by stored table.
QStringList listTables(const QString &year)
{
    EntryTableFixture fixture(year);
    QStringList found;
    for (int tab = 0; tab < fixture.tables->count(); ++tab)
        if (fixture.routines(tab).listDescription())
            found << fixture.tables->table(tab).dbTable();
    return found;
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestRunningTotals : public QObject
{
    Q_OBJECT

    // Rows of every list table of a 2015 year, a 2012 year and a 2010 year.
    static void everyListTable()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dbTable");
        for (const char *year : {"2015", "2012", "2010"})
            for (const QString &table : listTables(QString::fromLatin1(year)))
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(year, table))) << QString::fromLatin1(year) << table;
    }

private slots:
    // What users met: the first key typed into a new line, Esc on it, and the row commands around it.
    void fixedSequences_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<int>("lines"); // negative: as many, then the large amounts
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("lineTotal"); // of the line typed into, at the end
        QTest::addColumn<QString>("sum");       // of the line-total column, at the end

        for (const char *year : {"2015", "2010"}) {
            const QStringList tables = QString::fromLatin1(year) == QLatin1String("2015")
                                           ? QStringList{"tbl3", "tbl4", "tbl5", "tbl10"}
                                           : QStringList{"tbl3", "tbl4"};
            for (const QString &t : tables) {
                const QString name = QStringLiteral("%1 %2 ").arg(year, t);
                QTest::newRow(qPrintable(name + "增行, 5")) << year << t << 0
                                                          << QList<Step>{act(Step::Act::Append), type(firstCost, 0, "5")}
                                                          << "5.00" << "5.00";
                QTest::newRow(qPrintable(name + "lines, 增行, 100 and 3"))
                    << year << t << 2
                    << QList<Step>{act(Step::Act::Append), type(firstCost, lastLine, "100"),
                                   type(secondCost, lastLine, "3")}
                    << "103.00" << QString();
                QTest::newRow(qPrintable(name + "lines, 插行, an amount"))
                    << year << t << 3 << QList<Step>{act(Step::Act::Insert, 1), type(firstCost, 1, "178")} << "178.00"
                    << QString();
                QTest::newRow(qPrintable(name + "增行, a key, Esc"))
                    << year << t << 1
                    << QList<Step>{act(Step::Act::Append), type(firstCost, lastLine, "7", Step::End::Esc)} << "0.00"
                    << QString();
            }
        }
        QTest::newRow("2012 tbl3 增行, 5") << "2012" << "tbl3" << 0
                                          << QList<Step>{act(Step::Act::Append), type(firstCost, 0, "5")} << "5.00"
                                          << "5.00";
        QTest::newRow("2015 tbl3 删行 between")
            << "2015" << "tbl3" << 4
            << QList<Step>{act(Step::Act::Append), act(Step::Act::Insert, 0), act(Step::Act::Remove, 2),
                           type(firstCost, lastLine, "55")}
            << "55.00" << QString();
        QTest::newRow("2015 tbl4 sorted, then typed")
            << "2015" << "tbl4" << 5
            << QList<Step>{act(Step::Act::Append), Step{.act = Step::Act::Sort}, type(firstCost, 0, "12")} << QString()
            << QString();
        QTest::newRow("2015 tbl3 a dash, then an amount")
            << "2015" << "tbl3" << 3
            << QList<Step>{act(Step::Act::Append), type(firstCost, lastLine, "-"), type(firstCost, lastLine, "-4")}
            << "-4.00" << QString();
        QTest::newRow("2010 tbl3 a count with decimals refused")
            << "2010" << "tbl3" << 3
            << QList<Step>{act(Step::Act::Insert, 0), type(firstCount, 0, "2.5"), type(firstCost, 0, "8")} << "8.00"
            << QString();
        QTest::newRow("2015 tbl6 the only line removed")
            << "2015" << "tbl6" << 1
            << QList<Step>{act(Step::Act::Remove, 0), act(Step::Act::Append), type(firstCost, 0, "3"),
                           act(Step::Act::Save)}
            << QString() << "3.00";
        // A large amount typed into a line above lines whose sums come near what an amount holds: the sums pass it
        // on the way down, the save is refused, and the next one stores again once the amount is small.
        for (const char *year : {"2015", "2012", "2010"})
            for (const QString &table : listTables(QString::fromLatin1(year)))
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 sums beyond an amount, saved").arg(year, table)))
                    << year << table << -40
                    << QList<Step>{type(firstCost, 0, largestWhole), act(Step::Act::Save), type(firstCost, 0, "5"),
                                   act(Step::Act::Save)}
                    << QString() << QString();
        // 922 lines of the largest whole amount and one more typed key by key: from the key whose sum cannot be
        // held the 合计 shows the mark, and the sum comes back as the keys are taken back.
        for (const char *year : {"2015", "2010"})
            QTest::newRow(qPrintable(QStringLiteral("%1 tbl3 a sum beyond an amount, and back").arg(year)))
                << year << "tbl3" << -1000
                << QList<Step>{act(Step::Act::Append), type(firstCost, lastLine, "99999999999.99"),
                               act(Step::Act::Save), type(firstCost, lastLine, "99999999999.99", Step::End::Commit, 14),
                               act(Step::Act::Save)}
                << "0.00" << "92,199,999,999,078.00";
        QTest::newRow("2015 tbl3 saved after 增行 and a key")
            << "2015" << "tbl3" << 2
            << QList<Step>{act(Step::Act::Append), type(firstCost, lastLine, "9"), act(Step::Act::Save)} << "9.00"
            << QString();
    }
    void fixedSequences()
    {
        QFETCH(QString, year);
        QFETCH(QString, dbTable);
        QFETCH(int, lines);
        QFETCH(QList<Step>, steps);
        QFETCH(QString, lineTotal);
        QFETCH(QString, sum);
        // A negative count of lines: as many, and then the large amounts; below -999 no other lines and the large
        // amounts all positive.
        Session session(Start{year, dbTable, lines < -999 ? 0 : std::abs(lines), 1, lines < 0, lines < -999});
        for (const Step &step : steps) {
            const QString wrong = session.run(step);
            QVERIFY2(wrong.isEmpty(), qPrintable(step.describe() + QStringLiteral(": ") + wrong));
        }
        // The last line typed into and the first cost's sum, as the user reads them.
        const ListTableDescription &list = session.list();
        const ReportGridModel &grid = session.fixture().grid(session.tab());
        const Step &typed = *std::find_if(steps.crbegin(), steps.crend(),
                                          [](const Step &s) { return s.act == Step::Act::Type; });
        if (!lineTotal.isEmpty()) {
            const auto total = std::find_if(list.columns.cbegin(), list.columns.cend(),
                                            [](const ListTableColumn &c) { return c.role == Role::LineTotal; });
            QVERIFY(total != list.columns.cend());
            const int row = typed.line == lastLine ? grid.rowCount() - 1 : list.firstLine() + typed.line;
            QCOMPARE(grid.cellText(int(total - list.columns.cbegin()), row), lineTotal);
        }
        if (!sum.isEmpty())
            QCOMPARE(grid.cellText(session.resolved(firstCost), list.totalRow), sum);
    }

    // Keys and texts typed into a table whose cells all read move its totals from the kept figures, key by key;
    // so do 删行 and the first key after 增行.
    void ordinaryStepsTakeTheFastPath_data() { everyListTable(); }
    void ordinaryStepsTakeTheFastPath()
    {
        QFETCH(QString, year);
        QFETCH(QString, dbTable);
        Session session(Start{year, dbTable, 5});
        QList<Step> steps{type(firstCost, 2, "12.5", Step::End::Commit, 1), type(firstCost, 3, "1,250.75"),
                          act(Step::Act::Remove, 1), act(Step::Act::Append), type(firstCost, lastLine, "3")};
        if (session.resolved(firstCount) >= 0)
            steps << type(firstCount, 0, "12");
        if (const QList<int> texts = session.columns(false); !texts.isEmpty())
            steps << type(texts.first(), 1, QStringLiteral("项目A"));
        session.expectKeptFigures();
        for (const Step &step : steps) {
            const QString wrong = session.run(step);
            QVERIFY2(wrong.isEmpty(), qPrintable(step.describe() + QStringLiteral(": ") + wrong));
        }
    }

    // A save stores no sum beyond what an amount holds, in every layout: it is refused naming the cell, nothing is
    // stored and the window keeps every cell as it was.
    void aSumBeyondAnAmountRefusesTheSave_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("place");
        QTest::newRow("2012") << "2012" << "表三 行次2（合计） 专家工薪（栏次7）";
        QTest::newRow("2015") << "2015" << "表三 行次2（合计） 专家工薪（栏次8）";
        QTest::newRow("2010") << "2010" << "表三 行次2（合计） 专家工薪（栏次7）";
    }
    void aSumBeyondAnAmountRefusesTheSave()
    {
        QFETCH(QString, year);
        QFETCH(QString, place);
        EntryTableFixture f(year);
        QVERIFY(f.tables->loadAll({}).ok);
        const int tab = Session::tabOf(year, QStringLiteral("tbl3"));
        ReportGridModel &grid = f.grid(tab);
        const ListTableDescription &list = *f.routines(tab).listDescription();
        const int wages = int(std::find_if(list.columns.cbegin(), list.columns.cend(),
                                           [](const ListTableColumn &c) { return c.inLineTotal; })
                              - list.columns.cbegin());
        f.tables->setActiveTable(tab);
        f.tables->appendLine(tab);
        QVERIFY(grid.userEdit(wages, list.firstLine(), QStringLiteral("5")));
        QVERIFY(f.tables->saveAll({}).ok);
        const QString everything = QStringLiteral("select * from tbl3 order by nLineID");
        const QStringList stored = f.rows(everything);

        // 929 lines more of the largest whole amount: 92,899,999,999,076 in all.
        for (int line = 1; line < 930; ++line) {
            f.tables->appendLine(tab);
            QVERIFY(grid.userEdit(wages, list.firstLine() + line, largestWhole));
        }
        const auto cells = [&] {
            QStringList texts;
            for (int r = 0; r < grid.rowCount(); ++r)
                for (int c = 0; c < grid.columnCount(); ++c)
                    texts << grid.cellText(c, r);
            return texts;
        };
        const QStringList shown = cells();

        const EntryOutcome outcome = f.tables->saveAll({});
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message,
                 QStringLiteral("保存表3数据失败！\n%1：合计超出金额能容纳的范围，不能保存！").arg(place));
        QCOMPARE(f.rows(everything), stored);
        QCOMPARE(cells(), shown);
    }

    // Seeded random sequences on every list table of each layout, from tables of no line, one line and many.
    void randomSequences_data() { everyListTable(); }
    void randomSequences()
    {
        QFETCH(QString, year);
        QFETCH(QString, dbTable);
        const quint32 firstSeed = environmentNumber("QZ_TOTALS_SEED", 20261217);
        const quint32 sequences = environmentNumber("QZ_TOTALS_SEQUENCES", 12);
        const quint32 tableSeed = firstSeed + quint32(qHash(year + dbTable) % 100000) * 1000;
        int steps = 0;
        for (quint32 n = 0; n < sequences; ++n) {
            const quint32 seed = tableSeed + n;
            QRandomGenerator random(seed);
            const int sizes[] = {0, 1, 2, 5, 12, 40};
            Start start{year, dbTable, sizes[random.bounded(int(std::size(sizes)))], seed};
            // One sequence in twelve starts from lines whose sums come near what an amount holds.
            if (n % 12 == 11) {
                start.lines = 40;
                start.largeAmounts = true;
            }
            QList<Step> sequence;
            {
                const Session shape(start);
                sequence = randomSteps(random, shape, 40);
            }
            if (const auto failure = firstFailure(start, sequence)) {
                const QList<Step> shortest = shortestFailing(start, sequence, failure->first);
                const auto last = firstFailure(start, shortest);
                QFAIL(qPrintable(QStringLiteral("seed %1 (%2 lines at the start): %3\n  after %4\n  first found after: %5")
                                     .arg(seed)
                                     .arg(start.lines)
                                     .arg(last ? last->second : failure->second, describe(shortest),
                                          describe(sequence.mid(0, failure->first + 1)))));
            }
            steps += int(sequence.size());
        }
        qInfo("%d steps from seed %u", steps, tableSeed);
    }
};

QTEST_GUILESS_MAIN(TestRunningTotals)
#include "tst_running_totals.moc"

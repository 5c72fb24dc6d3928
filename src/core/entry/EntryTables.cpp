/*
 * Holds one grid with its routines for each report table of the year and runs the work that goes
 * across them. The constructor ties each grid's callbacks to its routines; after that
 * addColumnsAndLayOut, loadAll and saveAll follow in this order, each walking the tables in
 * workOrder. m_loaded records whether the last load got through, and a new layout clears it. Edits
 * and line commands work on one table, and a cell that cannot be computed comes back either as an
 * exception naming it or as a text for the user.
 */
#include "core/entry/EntryTables.h"

#include "core/common/QzError.h"
#include "core/data/ColumnAdditions.h"
#include "core/data/ReportCatalog.h"
#include "core/data/Transaction.h"
#include "core/entry/CellAmount.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ListTableRoutines.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/RecomputeFailure.h"
#include "core/grid/ReportGridModel.h"
#include "core/entry/TableDescriptions.h"
#include "core/entry/TableSaveError.h"

// Lives behind a unique_ptr in m_tables, so its address stays put as the list grows; the callbacks
// set in the constructor keep pointers into it. Members are destroyed in reverse order, the
// routines before the grid.
struct EntryTables::Entry
{
    explicit Entry(const ReportTable &t) : table(t) {}

    const ReportTable &table;
    ReportGridModel grid;
    std::unique_ptr<ReportTableRoutines> routines;
};

EntryTables::EntryTables(const DbConnection &year, const QString &curYear, const QString &dataVersion,
                         const Factory &factory)
    : m_year(YearContext::open(year, curYear, dataVersion))
{
    for (const ReportTable &t : ReportCatalog::tables(m_year.traits.layout)) {
        const EntryTableContext context{t, m_year};
        auto entry = std::make_unique<Entry>(t);
        entry->routines = factory ? factory(context) : TableDescriptions::routinesFor(context);
        ReportTableRoutines *routines = entry->routines.get();
        ReportGridModel &grid = entry->grid;
        grid.setEditorChoice([routines, &grid](int c, int r) { return routines->editor(grid, c, r); });
        grid.setStyler([routines, &grid](int c, int r, CellStyle &s) { routines->style(grid, c, r, s); });
        // The size before the push is this entry's index, which the edit callback needs because
        // the signal carries only the cell and a revision.
        const int tab = int(m_tables.size());
        QObject::connect(&grid, &ReportGridModel::cellEdited, &grid,
                         [this, tab](int column, int row, quint64 revisionBefore) {
                             sgtbl1SetEditText(tab, column, row, revisionBefore);
                         });
        m_tables.push_back(std::move(entry));
    }
}

EntryTables::~EntryTables() = default;

const ReportTable &EntryTables::table(int tab) const
{
    return m_tables.at(tab)->table;
}

ReportGridModel &EntryTables::grid(int tab) const
{
    return m_tables.at(tab)->grid;
}

ReportTableRoutines &EntryTables::routines(int tab) const
{
    return *m_tables.at(tab)->routines;
}

bool EntryTables::isStored(int tab) const
{
    return table(tab).isStoredIn(m_year.year);
}

QList<int> EntryTables::workOrder() const
{
    QList<int> tabs;
    // Tabs are numbered in catalogue order, the order in which the constructor fills m_tables, so
    // a catalogue index can be used directly in grid() and routines().
    for (ReportTableId id : ReportCatalog::workOrder(layout()))
        tabs << ReportCatalog::indexOf(layout(), id);
    return tabs;
}

int EntryTables::progressMaximum() const
{
    return ProgressStep * count();
}

void EntryTables::addColumnsAndLayOut()
{
    m_loaded = false;
    ColumnAdditions::addBeforeReading(m_year.db, layout());
    for (int tab : workOrder())
        routines(tab).layout(grid(tab));
}

namespace {
// Lists the cells whose stored values show otherwise, one line each: "表三 行次4（项目号“P-1”） 专家零用费（栏次10）：
// 存储的值“1.2345”显示为“1.23”，再次保存时存入“1.23”", after those that the next save cannot store at all. Old-version
// data is only shown, never stored again.
EntryOutcome loadedWithNotes(const QStringList &unsaved, const QStringList &changed, bool stored)
{
    const qsizetype cells = unsaved.size() + changed.size();
    if (cells == 0)
        return EntryOutcome::success();
    // The first lines of both lists, up to most lines, each list under its heading.
    const auto listed = [&](qsizetype most) {
        const QStringList first = unsaved.mid(0, most);
        // Lines that cannot be stored take the room first: with 10 of them and 5 others under a
        // limit of 12, all 10 and 2 of the others are listed. A remainder of 0 leaves this list
        // empty and its heading out.
        const QStringList then = changed.mid(0, most - first.size());
        QStringList blocks;
        if (!first.isEmpty())
            blocks << QStringLiteral("以下单元格存储的值无法再次保存，保存前请修改：\n") + first.join(QLatin1Char('\n'));
        if (!then.isEmpty())
            blocks << (stored ? QStringLiteral("以下单元格存储的值无法按原样显示，再次保存时将存入显示的值：\n")
                              : QStringLiteral("以下单元格存储的值无法按原样显示：\n"))
                          + then.join(QLatin1Char('\n'));
        return blocks.join(QLatin1Char('\n'));
    };
    constexpr qsizetype shownLines = 12;
    if (cells <= shownLines)
        return EntryOutcome::success(listed(cells));
    return EntryOutcome::success(listed(shownLines) + QStringLiteral("\n……共%1处").arg(cells), listed(cells));
}

// What a cell of the kind must hold for the save to take it.
QString holdsWhat(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Date:
        return QStringLiteral("日期");
    case ColumnKind::Money:
        return QStringLiteral("金额");
    case ColumnKind::Text:
        return QStringLiteral("文字");
    case ColumnKind::Integer:
    case ColumnKind::Count:
    case ColumnKind::Days:
    case ColumnKind::YesNo:
        break;
    }
    return QStringLiteral("整数");
}

QString noteLine(const QString &place, const LoadNote &note, bool stored)
{
    const QString shown = note.shown.isEmpty() ? QStringLiteral("空白") : u'“' + note.shown + u'”';
    QString line;
    switch (note.cause) {
    // Returns at once, because the closing words about what the next save stores do not fit a
    // value that cannot be stored.
    case LoadNote::Cause::CannotStore:
        return QStringLiteral("%1：存储的值“%2”不是%3，请改为%3或清空该单元格")
            .arg(place, note.stored, holdsWhat(note.kind));
    case LoadNote::Cause::BeyondTable:
        break; // said of the table, not of a cell
    case LoadNote::Cause::LineMoved:
        line = QStringLiteral("%1：存储的行次“%2”不能使用，该行移到表末").arg(place, note.stored);
        break;
    case LoadNote::Cause::BeyondCell:
        line = QStringLiteral("%1：存储的值“%2”超出单元格能容纳的范围，显示为%3").arg(place, note.stored, shown);
        break;
    case LoadNote::Cause::ShownOtherwise:
        line = QStringLiteral("%1：存储的值“%2”显示为%3").arg(place, note.stored, shown);
        break;
    case LoadNote::Cause::StoredAsText:
        line = QStringLiteral("%1：存储的值“%2”是文字而不是数字，显示为%3").arg(place, note.stored, shown);
        break;
    case LoadNote::Cause::TotalBeyond:
        return QStringLiteral("%1：按存储的数据计算超出金额能容纳的范围，请修改该表的数据").arg(place);
    }
    if (stored)
        line += QStringLiteral("，再次保存时存入“%1”").arg(note.savedAgain);
    return line;
}
} // namespace

EntryOutcome EntryTables::loadAll(const Step &step)
{
    // Set again only after the last table, so an early return on a failure leaves it false.
    m_loaded = false;
    QStringList unsaved, changed;
    const bool stored = !isOldVersionData();
    for (int tab : workOrder()) {
        if (!isStored(tab))
            continue;
        try {
            for (const LoadNote &n : routines(tab).load(grid(tab))) {
                if (n.cause == LoadNote::Cause::BeyondTable) {
                    unsaved << ListTableRows::beyondLimitText(table(tab).reportName, n.stored.toInt());
                    continue;
                }
                // These two causes go under the heading that asks for a change before saving; the
                // remaining ones are listed as values that merely show differently.
                const bool cannotStore =
                    n.cause == LoadNote::Cause::CannotStore || n.cause == LoadNote::Cause::TotalBeyond;
                if (cannotStore && !stored)
                    continue; // shown as it stands, and never stored again
                (cannotStore ? unsaved : changed)
                    << noteLine(routines(tab).cellName(grid(tab), n.column, n.row), n, stored);
            }
        } catch (const QzError &e) {
            // Loading ends at the first table that fails. The table's own failure line goes in
            // front of the error text only when loading shows progress.
            if (!loadShowsProgress())
                return EntryOutcome::failure(e.text(), e.details());
            return EntryOutcome::failure(table(tab).readFailed() + u'\n' + e.text(), e.details());
        }
        if (step)
            step();
    }
    m_loaded = true;
    return loadedWithNotes(unsaved, changed, stored);
}

EntryOutcome EntryTables::saveAll(const Step &step)
{
    if (!canStore())
        return EntryOutcome::failure(refusalText());
    // Remembers the table being stored, because the cell errors caught below carry a column and
    // row but no tab.
    int saving = -1;
    try {
        // Spans all tables: commit stands after the loop, so an error in any of them leaves the
        // whole save uncommitted.
        Transaction transaction(m_year.db);
        for (int tab : workOrder()) {
            if (!isStored(tab))
                continue;
            saving = tab;
            ReportGridModel &g = grid(tab);
            withCellsNamed(tab, [&] {
                routines(tab).save(g);
                // A true result leads to a second save, so that what the fill put into the grid is
                // stored too, within the same transaction.
                if (routines(tab).fillFromStoredTables(g))
                    routines(tab).save(g);
            });
            if (step)
                step();
        }
        transaction.commit();
    } catch (const TableSaveError &e) {
        const std::optional<TableSaveError::Cell> &cell = e.cell();
        if (!cell)
            return EntryOutcome::failure(e.text());
        return EntryOutcome::failure(QStringLiteral("%1\n%2：%3")
                                         .arg(e.text(), routines(saving).cellName(grid(saving), cell->column, cell->row),
                                              cell->why),
                                     {}, EntryOutcome::Cell{saving, cell->column, cell->row});
    } catch (const DbFileError &e) {
        if (layout() == ReportLayout::Layout2010)
            return EntryOutcome::failure(QStringLiteral("保存数据失败！\n") + e.text());
        return EntryOutcome::failure(QStringLiteral("保存报表失败，本次保存的数据已全部撤消！\n%1").arg(e.text()));
    } catch (const QzError &e) {
        // A cell that a table's computation could not read (表十一's) is named by withCellsNamed.
        std::optional<EntryOutcome::Cell> unreadable;
        // Among the errors reaching this handler, this type is the one read for a place; otherwise
        // the outcome holds no cell.
        if (const auto *cell = dynamic_cast<const UnreadableCellText *>(&e))
            unreadable = EntryOutcome::Cell{saving, cell->column(), cell->row()};
        if (layout() == ReportLayout::Layout2010)
            return EntryOutcome::failure(QStringLiteral("保存数据失败！"), e.text(), unreadable);
        return EntryOutcome::failure(QStringLiteral("保存报表失败，本次保存的数据已全部撤消！\n%1").arg(e.text()),
                                     e.details(), unreadable);
    }
    return EntryOutcome::success();
}

void EntryTables::recompute(int tab)
{
    if (tab < 0 || tab >= count() || !isStored(tab) || isOldVersionData())
        return;
    // Nothing is caught here, unlike after an edit: an unreadable cell leaves as an exception,
    // already named, for the caller to handle.
    withCellsNamed(tab, [&] { routines(tab).recompute(grid(tab)); });
}

void EntryTables::withCellsNamed(int tab, const std::function<void()> &step) const
{
    try {
        step();
    } catch (const UnreadableCellText &e) {
        // The thrown error knows only column and row. The user's name for the cell can depend on
        // the grid, so it is added here, with place and reason kept.
        throw e.named(routines(tab).cellName(grid(tab), e.column(), e.row()));
    }
}

ListTableRoutines *EntryTables::listTableOn(int tab) const
{
    // Checks the range itself, so a tab of -1 gives null just as a table without list routines
    // does; the line commands then do nothing.
    return tab >= 0 && tab < count() ? routines(tab).listTable() : nullptr;
}

void EntryTables::appendLine(int tab)
{
    if (ListTableRoutines *list = listTableOn(tab))
        list->appendLine(grid(tab));
}

int EntryTables::insertLine(int tab, int row)
{
    ListTableRoutines *list = listTableOn(tab);
    return list ? list->insertLine(grid(tab), row) : -1;
}

bool EntryTables::removeLine(int tab, int row, QString &told)
{
    told.clear();
    ListTableRoutines *list = listTableOn(tab);
    // A row that holds no data is refused before anything changes, with told left empty.
    if (!list || !ListTableRows(*list->listDescription(), grid(tab)).isDataRow(row))
        return false;
    // A failed computation comes back as a text in told, and the result is still true.
    told = RecomputeFailure::run(RecomputeFailure::Cause::RowCommand, [&] { list->removeLine(grid(tab), row); });
    return true;
}

void EntryTables::sortLines(int tab, bool ascending)
{
    if (ListTableRoutines *list = listTableOn(tab))
        list->sortLines(grid(tab), ascending);
}

int EntryTables::appendProjectList(int tab, const SheetArea &sheet)
{
    ListTableRoutines *list = listTableOn(tab);
    int added = 0;
    // withCellsNamed takes a step without a result, so the count comes out through the captured
    // variable; it stays 0 for a table that is no list.
    if (list)
        withCellsNamed(tab, [&] { added = list->appendProjectList(grid(tab), sheet); });
    return added;
}

void EntryTables::sgtbl1SetEditText(int tab, int column, int row, quint64 revisionBefore)
{
    // An edit signalled by a table other than the active one starts no computation.
    if (tab != m_active || !isStored(tab) || isOldVersionData())
        return;
    // An exception must not escape into Qt's signal delivery, so a failure is turned into a text
    // here and passed to m_editReport when one is set.
    const QString told = RecomputeFailure::run(RecomputeFailure::Cause::Edit, [&] {
        routines(tab).recomputeEdit(grid(tab), column, row, revisionBefore);
    });
    if (!told.isEmpty() && m_editReport)
        m_editReport(told);
}

void EntryTables::saveColumnWidths() const
{
    // Goes by grid number from 1 to 10, so a table with another number is not stored. If two
    // tables share a number, both write the same rows and the widths of the later tab remain.
    for (int number = 1; number <= 10; ++number)
        for (const auto &entry : m_tables)
            if (entry->table.gridNumber() == number)
                ColumnWidths::save(m_year.db, number, entry->grid);
}

QString EntryTables::refusalText()
{
    return QStringLiteral("报表数据没有完整读入，不能保存！");
}

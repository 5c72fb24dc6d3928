#pragma once

#include "core/data/ReportTable.h"
#include "core/data/YearContext.h"
#include "core/entry/EntryOutcome.h"
#include "core/entry/ReportTableRoutines.h"

#include <QList>
#include <functional>
#include <memory>

class DbConnection;
class ListTableRoutines;
class ReportGridModel;
class SheetArea;

// The entry document of a year: the report tables of the year's layout (eleven from 2011, nine through 2010), each
// with its grid and its routines, in tab order (report order). Owns the grids, which hold the only copy of what
// was typed since the last save; lays them out, loads them, recomputes a table after each edit of its grid and
// stores them all in one transaction on the year database. The window only shows the grids.
//
// Storing needs a complete start: until every table has been laid out and loaded, saveAll refuses, so that grids
// left empty by a failure are never written over the stored tables. Old-version data is only shown: it is never
// recomputed or stored.
class EntryTables
{
public:
    static constexpr int ProgressStep = 10;
    using Step = std::function<void()>;
    using Factory = std::function<std::unique_ptr<ReportTableRoutines>(const EntryTableContext &)>;

    // One grid per table in tab order; the routines run each table's description unless a factory is given.
    EntryTables(const DbConnection &year, const QString &curYear, const QString &dataVersion,
                const Factory &factory = {});
    ~EntryTables();

    const YearContext &year() const { return m_year; }
    ReportLayout layout() const { return m_year.traits.layout; }
    // The load's and the store's progress: one step per table of the layout, 表十一 counted also in the years
    // it is not stored.
    int progressMaximum() const;
    const ReportVariantTraits &traits() const { return m_year.traits; }
    // Old-version data (any year): shown with its own column sets, never recomputed or stored.
    bool isOldVersionData() const { return m_year.traits.variant == ReportVariant::OldVersionData; }
    // From 2011 the load shows its progress and names the table it failed on; through 2010 it shows neither and
    // its failure is the error as it stands.
    bool loadShowsProgress() const { return layout() == ReportLayout::Layout2011; }
    int yearNumber() const { return m_year.year; }
    int count() const { return int(m_tables.size()); }
    const ReportTable &table(int tab) const;
    ReportGridModel &grid(int tab) const;
    ReportTableRoutines &routines(int tab) const;
    // 表十一 is laid out in every year, loaded, recomputed and stored only from 2013.
    bool isStored(int tab) const;

    // Creation: the year database's later columns, then every layout. A failure throws and leaves storing refused.
    void addColumnsAndLayOut();
    // Loads every stored table; step runs after each. A failure ends the load at that table. A load that went
    // well names in its message the stored values that the cells show otherwise (the next save stores those).
    EntryOutcome loadAll(const Step &step);
    bool canStore() const { return m_loaded && !isOldVersionData(); }
    // Stores every table in one transaction; step runs after each table. Any failure rolls everything back: a
    // table's own statement fails with the table's message, anything else with the layout's general one. A failure
    // on one cell names it and says why after the message ("…：“-”不是数字"), and the outcome holds the cell.
    EntryOutcome saveAll(const Step &step);
    // Recomputes the table on that tab; an unreadable cell text throws.
    void recompute(int tab);

    // The row commands of the list table on that tab, on its grid (nothing on a tab without one). The totals
    // follow as ListTableRoutines has it: only 删行 recomputes.
    // 增行: an empty line at the end.
    void appendLine(int tab);
    // 插行: an empty line at the row of a data line, else at the end; returns the row of the new line.
    int insertLine(int tab, int row);
    // 删行: false, and nothing changes, when the row holds no line. A failed recompute after it is told as
    // RecomputeFailure has it for a row command: told gets the text, empty when it went well.
    bool removeLine(int tab, int row, QString &told);
    // 升序/降序 by 项目号 as text; throws what the sort throws, the lines staying as far as they were moved.
    void sortLines(int tab, bool ascending);
    // 追加导入项目信息: the lines of a project list appended to the table, which is then recomputed (a failure
    // throws). Returns the lines added.
    int appendProjectList(int tab, const SheetArea &sheet);

    // The table the user works on (the window's front tab; none: -1). Each user edit of its grid recomputes it; a
    // failure is told through the report as RecomputeFailure has it for an edit (a half-typed amount goes quietly).
    void setActiveTable(int tab) { m_active = tab; }
    using Report = std::function<void(const QString &text)>;
    void setEditReport(Report report) { m_editReport = std::move(report); }
    // 列宽保存: the grids numbered 1 to 10 (sgtbl1 …); 表十一's widths are only read.
    void saveColumnWidths() const;

    static QString refusalText();

private:
    struct Entry;
    // Loading and storing order, as tab indexes: the catalogue's.
    QList<int> workOrder() const;

    // The cell-edit hook of every grid: the recompute of what the edit changed.
    void sgtbl1SetEditText(int tab, int column, int row, quint64 revisionBefore);
    // Runs a step of the table on that tab; a cell text it could not read is told by the table's name for the cell.
    void withCellsNamed(int tab, const std::function<void()> &step) const;
    // The list table's routines on that tab when they may run a row command there; none otherwise.
    ListTableRoutines *listTableOn(int tab) const;

    YearContext m_year;
    int m_active = -1;
    Report m_editReport;
    std::vector<std::unique_ptr<Entry>> m_tables;
    bool m_loaded = false;
};

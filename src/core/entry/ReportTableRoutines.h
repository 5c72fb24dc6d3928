#pragma once

#include "core/grid/CellEditor.h"
#include "core/grid/CellStyle.h"
#include "core/entry/EntryTableContext.h"
#include "core/entry/GridOptions.h"
#include "core/entry/TableStore.h"

#include <QPoint>
#include <optional>

class ListTableRoutines;
class ReportGridModel;
struct ListTableDescription;

// The routines through which the entry window works on one report table. The window calls them on the
// table's own grid: layout once at creation, load while loading all tables, recompute after every edit made on
// the table's tab (a list table also after its row commands), editor and style whenever the grid asks about a cell, save while
// storing all tables inside the one transaction on the year database, each save followed by the table's fill from
// the tables stored before it.
//
// Load and save read and write the year database named by the context. A recompute that meets a text it cannot
// read throws; the window decides whether that is reported. A save that fails throws TableSaveError with the
// table's own message, or any other error when it fails outside its own statements.
class ReportTableRoutines
{
public:
    explicit ReportTableRoutines(const EntryTableContext &context) : m_context(context) {}
    virtual ~ReportTableRoutines() = default;
    ReportTableRoutines(const ReportTableRoutines &) = delete;
    ReportTableRoutines &operator=(const ReportTableRoutines &) = delete;

    // Columns, rows, fixed texts, merges and frozen parts for the year; default widths, then the stored ones.
    virtual void layout(ReportGridModel &grid) = 0;
    // Returns a note for each stored value the grid does not show as it stands.
    virtual LoadNotes load(ReportGridModel &grid) = 0;
    virtual void recompute(ReportGridModel &grid) = 0;
    // The recompute after the user changed one cell of a grid whose revision was revisionBefore just before; it
    // leaves what recompute would. A table that can work out only what the cell changes does so.
    virtual void recomputeEdit(ReportGridModel &grid, int /*column*/, int /*row*/, quint64 /*revisionBefore*/)
    {
        recompute(grid);
    }
    virtual CellEditor editor(const ReportGridModel &grid, int column, int row) const = 0;
    // Fill, alignment and display form of a cell; the cell's text stays as it is.
    virtual void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const = 0;
    virtual void save(ReportGridModel &grid) = 0;
    // Run after save inside the same transaction, once the tables stored before this one are written: fills what
    // the table takes from them. True when it wrote into the grid, which is then stored again.
    virtual bool fillFromStoredTables(ReportGridModel &) { return false; }
    // Where a user finds the cell: its line as the table numbers it (行次, and what the line is) and its column
    // (heading and 栏次), as the laid-out grid shows them.
    virtual QString cellPlace(const ReportGridModel & /*grid*/, int column, int row) const
    {
        return QStringLiteral("第%1行第%2列").arg(row).arg(column);
    }
    // The cell as every message names it: the table's tab, then cellPlace ("表三 行次3（项目号“P-1”） 专家人次（栏次5）").
    QString cellName(const ReportGridModel &grid, int column, int row) const
    {
        return table().tabCaption.trimmed() + QLatin1Char(' ') + cellPlace(grid, column, row);
    }
    // The cell that shows a stored column of the record or line numbered lineId (a fixed form's record is 1); none
    // when the layout shows that column nowhere.
    virtual std::optional<QPoint> storedCell(const QString & /*column*/, int /*lineId*/) const { return {}; }
    // The description of a list table, which the row and sort commands work by; none for a fixed form.
    virtual const ListTableDescription *listDescription() const { return nullptr; }
    // The routines of a list table, which also run its row commands; none for a fixed form.
    virtual ListTableRoutines *listTable() { return nullptr; }
    virtual GridOptions gridOptions() const { return {}; }

protected:
    const ReportTable &table() const { return m_context.table; }
    const ReportVariantTraits &traits() const { return m_context.year.traits; }
    int year() const { return m_context.year.year; }
    const DbConnection &db() const { return m_context.year.db; }

private:
    EntryTableContext m_context;
};

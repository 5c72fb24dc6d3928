#pragma once

#include "core/entry/ListTableDescription.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <memory>

// The mechanism of every list table: runs its description for the year's variant.
//
// Recomputing writes each data line's line total (reading its counts right after it where the description says
// so), then the total line's sums column by column from the left; an unreadable cell ends it there, what was
// written before keeps its new value. Without data lines the sums of the
// total line are emptied, or all of it from the column the description names.
//
// A keystroke's recompute works from what the last full recompute kept (each line's amounts, the column sums): it
// writes the edited line's totals and moves the sums by what the cell changed, so that its cost does not grow with
// the lines; 删行 takes the removed line's figures off the sums the same way. Whatever those figures cannot vouch for (the grid changed otherwise since, an unreadable cell, sums
// near the limit of an amount) is recomputed in full.
//
// Old-version data is loaded by row and never recomputed; every cell below the frozen rows takes plain typing.
class ListTableRoutines : public ReportTableRoutines
{
public:
    ListTableRoutines(const EntryTableContext &context, ListTableDescription desc);
    ~ListTableRoutines() override;

    void layout(ReportGridModel &grid) override;
    LoadNotes load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    void recomputeEdit(ReportGridModel &grid, int column, int row) override;
    void recomputeRemoval(ReportGridModel &grid, int row, quint64 revisionBefore) override;
    void lineInserted(ReportGridModel &grid, int row, quint64 revisionBefore) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;
    GridOptions gridOptions() const override { return m_desc.grid; }
    const ListTableDescription *listDescription() const override { return &m_desc; }

private:
    bool inVariant(const QString &stored) const;
    bool isOldVersionData() const;
    // The stored columns the grid shows, in column order.
    QList<StoredField> columnFields() const;
    struct KeptFigures;
    // Writes the line totals of the lines opened since the figures were made, as a recompute would.
    void writeOpenedLines(ReportGridModel &grid, KeptFigures &figures) const;
    // A line's amount in a summed column as its sum adds it: a count read as a count.
    Currency summedValue(int column, int row, Currency amount) const;
    // Writes a summed column's sum into the total line, as money or as a count.
    void writeSum(ReportGridModel &grid, int column, Currency sum) const;

    ListTableDescription m_desc; // the columns of the year only
    std::unique_ptr<KeptFigures> m_kept; // of the last full recompute that read every line; none otherwise
};

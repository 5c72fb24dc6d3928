#pragma once

#include "core/entry/ListTableDescription.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

// The mechanism of every list table: runs its description for the year's variant.
//
// Recomputing writes each data line's line total (reading its counts right after it where the description says
// so), then the total line's sums column by column from the left; an unreadable cell ends it there, what was
// written before keeps its new value. Without data lines the sums of the
// total line are emptied, or all of it from the column the description names. Old-version data is loaded by row
// and never recomputed; every cell below the frozen rows takes plain typing.
class ListTableRoutines : public ReportTableRoutines
{
public:
    ListTableRoutines(const EntryTableContext &context, ListTableDescription desc);

    void layout(ReportGridModel &grid) override;
    LoadNotes load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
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

    ListTableDescription m_desc; // the columns of the year only
};

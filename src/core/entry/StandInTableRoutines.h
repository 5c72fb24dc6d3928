#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// STAND-IN: the routines of 表十一 until its description and its computation are written. The grid shows the
// table's one record as it is stored: 行次 in column 0, then one column per stored column of the year's variant,
// headed by its name, the record in row 1.
class StandInTableRoutines : public ReportTableRoutines
{
public:
    StandInTableRoutines(const EntryTableContext &context, GridOptions options);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;
    GridOptions gridOptions() const override { return m_options; }

private:
    const StoredField *fieldAt(int column) const;
    void numberLines(ReportGridModel &grid) const;

    QList<StoredField> m_fields;
    GridOptions m_options;
};

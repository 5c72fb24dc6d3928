#pragma once

#include "core/entry/FixedFormSpec.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

// The mechanism of every fixed form: runs its description. A formula that meets an unreadable operand throws;
// the formulas before it keep what they wrote, those after it are not run.
class FixedFormRoutines : public ReportTableRoutines
{
public:
    FixedFormRoutines(const EntryTableContext &context, FixedFormSpec spec);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;
    GridOptions gridOptions() const override { return m_spec.grid; }

private:
    const FixedFormSpec::Cell *cellAt(const ReportGridModel &grid, int column, int row) const;

    FixedFormSpec m_spec;
    QList<StoredField> m_loaded;
    QList<StoredField> m_stored;
};

#pragma once

#include "core/entry/FixedFormDescription.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

// The mechanism of every fixed form: runs its description. A formula that meets an unreadable operand throws;
// the formulas before it keep what they wrote, those after it are not run.
class FixedFormRoutines : public ReportTableRoutines
{
public:
    FixedFormRoutines(const EntryTableContext &context, FixedFormDescription desc);

    void layout(ReportGridModel &grid) override;
    LoadNotes load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;
    bool fillFromStoredTables(ReportGridModel &grid) override;
    QString cellPlace(const ReportGridModel &grid, int column, int row) const override;
    std::optional<QPoint> storedCell(const QString &column, int lineId) const override;
    GridOptions gridOptions() const override { return m_desc.grid; }

private:
    const FixedFormDescription::Cell *cellAt(const ReportGridModel &grid, int column, int row) const;

    FixedFormDescription m_desc;
    QList<StoredField> m_loaded;
    QList<StoredField> m_stored;
};

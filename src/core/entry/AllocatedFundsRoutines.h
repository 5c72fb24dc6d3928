#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// 表八 (tbl7), the funds passed on to other units: project number and name, the receiving unit and the balance
// of the account at the beginning and at the end of the year; the total line sums both balances. The same in
// every year.
class AllocatedFundsRoutines : public ReportTableRoutines
{
public:
    explicit AllocatedFundsRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

private:
    QList<StoredField> m_fields;
};

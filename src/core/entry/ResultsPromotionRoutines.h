#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// 表六 (tbl6), the results-promotion projects: number, name, the period of the project, its content, the plan and
// the amount spent, both typed in every line; the total line sums the two amounts. The same in every year.
class ResultsPromotionRoutines : public ReportTableRoutines
{
public:
    explicit ResultsPromotionRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

private:
    QList<StoredField> m_fields;
};

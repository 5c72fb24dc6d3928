#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// 表一 资产负债简表 (tbl1), the same in every year: the asset side in grid columns 0 to 3, the liability side in
// columns 4 to 7, each with its 行次, opening and closing amounts; row 0 the header, row 1 the 栏次 line, the lines
// in rows 2 to 9. The totals (A0-A9) and the two 净资产 carry-over lines (E10, E13) are computed from the cells
// below them; every other E column is typed. Lines 5, 7 and 11 have no amounts.
class BalanceSheetRoutines : public ReportTableRoutines
{
public:
    explicit BalanceSheetRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

    static bool isEntered(int column, int row);
    static bool isComputed(int column, int row);

private:
    QList<StoredField> m_fields;
};

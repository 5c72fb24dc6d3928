#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// 表九 资金往来明细表 in tbl8: other payables and other receivables side by side, each half with unit or person,
// reason, opening and closing amount. Under its header (half headings, column headings, 栏次) the 合计 line sums
// the four amount columns over the data lines below it. A line's stored nLineID is its grid row minus 1, shown
// in both 行次 columns (0 and 5); column 5 is never stored. One layout serves every year from 2011.
class CurrentAccountsRoutines : public ReportTableRoutines
{
public:
    explicit CurrentAccountsRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    // A cell that does not read as an amount throws; the totals of the columns before it are already new.
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

    static constexpr int TotalRow = 3;
    static constexpr int FirstLineRow = 4;
    static constexpr int ColumnCount = 10;

private:
    QList<StoredField> m_fields;
};

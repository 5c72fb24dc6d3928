#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// 表十 引进人才专项费用基本数字表 in tbl9: twelve lines of one figure and its remark each, in the table's one
// record. The figures are amounts: lines 1 to 8 count units and experts and show without decimals, lines 9 to 12
// show two. The same record also keeps the columns of the through-2010 lines (E8-E13, their remarks E25-E30),
// which this layout stores as 0 and empty texts. Nothing is computed; every year from 2011 has the same layout.
class BasicFiguresRoutines : public ReportTableRoutines
{
public:
    explicit BasicFiguresRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

    static constexpr int FigureColumn = 4;
    static constexpr int RemarkColumn = 5;
    static constexpr int LineCount = 12;

private:
    QList<StoredField> m_fields;
};

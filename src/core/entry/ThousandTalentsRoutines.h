#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// 表七 (tbl10), the talent-programme projects: one line per project with its type, the experts' stay, the experts,
// the plan and the amounts spent; the last column totals the spending of the line (the plan is not part of it),
// the total line sums the counts, the plan and every amount column. From 2014 a days column stands after the two
// dates, and each stored line also carries the number of experts named in it.
class ThousandTalentsRoutines : public ReportTableRoutines
{
public:
    explicit ThousandTalentsRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

    // How many experts a 专家姓名 text names: one more than its separators; the empty text names one.
    static int expertNameCount(const QString &names);

private:
    bool withDays() const { return traits().daysColumns; }
    int lastColumn() const { return withDays() ? 16 : 15; } // 实际支出合计数
    int planColumn() const { return withDays() ? 10 : 9; }  // 经费计划数
    int expertNameColumn() const { return withDays() ? 8 : 7; }
    QList<int> countColumns() const;
    bool isCountColumn(int column) const;

    QList<StoredField> m_fields; // what a line shows and stores, in the stored order
};

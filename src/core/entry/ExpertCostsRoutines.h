#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

class Currency;

// 表三 (tbl3, grid sgtbl3): one line per project with its type, the experts' stay, the experts and their costs, the
// line total in the last column and the column sums in the total line (row 2). From 2014 the days column stands
// after the two dates and moves everything right of it one column on.
class ExpertCostsRoutines : public ReportTableRoutines
{
public:
    explicit ExpertCostsRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

private:
    struct Column
    {
        const char *header;
        const char *number; // 栏次
        StoredField field;
        int width;
    };

    int lastColumn() const { return int(m_columns.size()) - 1; } // the line total
    int firstMoneyColumn() const { return lastColumn() - 6; }
    bool isCountColumn(int column) const;
    bool isMoneyColumn(int column) const { return column >= firstMoneyColumn() && column <= lastColumn(); }
    QList<StoredField> fields() const;

    QList<Column> m_columns; // grid columns in order; column 0 is the line number
};

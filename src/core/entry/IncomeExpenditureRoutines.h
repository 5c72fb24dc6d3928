#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// 表二 收入支出决算表 (tbl2): 24 lines in two halves side by side, line n (1-12) in row n of grid columns 0 to 2
// (caption, 行次, amount), line n + 12 in row n of columns 3 to 5; row 0 the header. Two sets of lines: the
// 结余 lines of 2011 and 2012 and the 结转 lines from 2013, which give most columns other lines and compute E16
// and E17.
class IncomeExpenditureRoutines : public ReportTableRoutines
{
public:
    enum class LineKind { Entered, Computed, Shown };
    struct Line
    {
        int number;
        int indent; // leading blanks of the caption
        const char *caption;
        const char *column; // the tbl2 column of the amount
        LineKind kind;
    };

    explicit IncomeExpenditureRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

    // The grid cell of a line's amount.
    static int amountColumn(int line) { return line <= 12 ? 2 : 5; }
    static int rowOf(int line) { return line <= 12 ? line : line - 12; }

private:
    const Line *lineAt(int column, int row) const;
    void recomputeBalances(ReportGridModel &grid) const;
    void recomputeCarryOvers(ReportGridModel &grid) const;

    const QList<Line> &m_lines;
    QList<StoredField> m_loaded;
    QList<StoredField> m_stored;
};

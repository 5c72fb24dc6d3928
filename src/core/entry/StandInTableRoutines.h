#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>

// STAND-IN: the routines of a report table whose own layout is not written yet. The grid shows the table's
// stored columns as they are: 行次 in column 0, then one column per stored column of the year's variant, headed
// by its name. A one-record table shows its record in row 1; a list table has its total line (合计) under two
// header rows (under three in 表九) and its lines below it, the total line summing the amount columns.
// Loading and storing follow the conventions every table shares (TableStore). Each table's own routines replace
// this class in EntryTableFactory.
class StandInTableRoutines : public ReportTableRoutines
{
public:
    explicit StandInTableRoutines(const EntryTableContext &context);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

private:
    bool isList() const;
    int totalRow() const;
    int firstEnteredRow() const;
    const StoredField *fieldAt(int column) const;
    void numberLines(ReportGridModel &grid) const;

    QList<StoredField> m_fields;
};

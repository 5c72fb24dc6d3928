#pragma once

#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

#include <QList>
#include <QString>
#include <QStringList>

// 表四 (SoftwareProgramme, tbl4) and 表五 (CisProgramme, tbl5): the same list of programme projects, one line per
// project with its experts' stay, the plan and the actual expenses by kind, ending in the line's actual total.
//
// Rows: 0 the headers, 1 the 栏次 numbers, 2 the total line (合计), 3 on the projects, each row its nLineID.
// Columns follow the year: the days column (ddateNum) after the two dates from 2014, the pocket money
// (dExpertPocketMoney) after the living costs from 2015; whatever stands right of an added column moves right.
// The last column is always the line total; the two tables differ only in their default column widths.
class ProgrammeCostRoutines : public ReportTableRoutines
{
public:
    // One grid column of the year's layout from column 1 on; column 0 is the line number.
    struct Column
    {
        QString header;
        StoredField field;
    };

    explicit ProgrammeCostRoutines(const EntryTableContext &context);

    // The columns of the layout for the variant, in grid and storing order.
    static QList<Column> columnsOf(const ReportVariantTraits &traits);

    void layout(ReportGridModel &grid) override;
    void load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;

    static constexpr int TotalRow = 2;
    static constexpr int FirstLineRow = 3;
    static constexpr int BeginDateColumn = 3;
    static constexpr int EndDateColumn = 4;

private:
    int lastColumn() const { return int(m_fields.size()); }
    bool isCount(int column) const;
    // 经费计划数 to the line total: the columns the total line sums.
    bool isMoney(int column) const { return column >= m_planColumn && column <= lastColumn(); }
    QList<int> defaultWidths() const;

    QList<StoredField> m_fields;
    QStringList m_headers;
    int m_planColumn = 0;
};

#pragma once

#include "core/entry/ListTableDescription.h"
#include "core/entry/ListTableTotals.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableStore.h"

class SheetArea;

// The mechanism of every list table: runs its description for the year's variant, and its row commands.
//
// Its computed cells (line totals, the total line's sums) are kept by ListTableTotals: the full recompute, and the
// user's steps after it, each costing the same whatever the lines.
//
// The save stores the computed cells as a full recompute of the lines gives them: a line total or sum beyond what an
// amount holds refuses it, naming the cell.
//
// Old-version data is loaded by row and never recomputed; every cell below the frozen rows takes plain typing.
class ListTableRoutines : public ReportTableRoutines
{
public:
    ListTableRoutines(const EntryTableContext &context, ListTableDescription desc);
    ~ListTableRoutines() override;

    void layout(ReportGridModel &grid) override;
    LoadNotes load(ReportGridModel &grid) override;
    void recompute(ReportGridModel &grid) override;
    void recomputeEdit(ReportGridModel &grid, int column, int row, quint64 revisionBefore) override;
    CellEditor editor(const ReportGridModel &grid, int column, int row) const override;
    void style(const ReportGridModel &grid, int column, int row, CellStyle &style) const override;
    void save(ReportGridModel &grid) override;
    QString cellPlace(const ReportGridModel &grid, int column, int row) const override;
    std::optional<QPoint> storedCell(const QString &column, int lineId) const override;
    // A column as its heading and 栏次 name it ("国际旅费（栏次12）").
    QString columnPlace(const ReportGridModel &grid, int column) const;
    // The first computed cell (a line total, a sum of the total line) that the save's full recompute of the grid
    // as it stands would find beyond what an amount holds; none when every one fits or a cell text cannot be read
    // (the save names that). The grid is left as it is.
    std::optional<QPoint> totalBeyondAmount(const ReportGridModel &grid) const;
    GridOptions gridOptions() const override { return m_desc.grid; }
    const ListTableDescription *listDescription() const override { return &m_desc; }
    ListTableRoutines *listTable() override { return this; }

    // The row commands (ListTableRows) with what follows them: none recomputes but 删行, which leaves the totals
    // of the lines left; 插行 and 增行 leave the new line's totals empty until the next recompute. 增行, 插行 and
    // the import throw QzError, and change nothing, when the table would hold more lines than it can
    // (ListTableRows::mostLines), saying how many still fit.
    void appendLine(ReportGridModel &grid);
    int insertLine(ReportGridModel &grid, int row); // the row of the new line
    // False, and nothing changes, when the row holds no line. A failed recompute throws once the line is gone.
    bool removeLine(ReportGridModel &grid, int row);
    // Nothing is recomputed: the lines move with their totals.
    void sortLines(ReportGridModel &grid, bool ascending);
    // 追加导入项目信息: the lines of a project list appended, then the table recomputed. Returns the lines added.
    int appendProjectList(ReportGridModel &grid, const SheetArea &sheet);
    const ListTableTotals &totals() const { return m_totals; }

private:
    // Refuses what would take the table past the lines it holds, naming the command and how many lines still fit.
    void refuseBeyondLimit(const ReportGridModel &grid, qsizetype adding, const QString &command) const;
    bool inVariant(const QString &stored) const;
    bool isOldVersionData() const;
    // The stored columns the grid shows, in column order.
    QList<StoredField> columnFields() const;

    ListTableDescription m_desc; // the columns of the year only
    ListTableTotals m_totals;
};

#pragma once

#include "core/common/Currency.h"
#include "core/common/CurrencyOverflow.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class ReportGridModel;
struct ListTableDescription;

// A line total or a sum of the total line beyond what an amount can hold: the cell the full recompute ended at.
class TotalBeyondAmount : public CurrencyOverflow
{
public:
    TotalBeyondAmount(int column, int row) : m_column(column), m_row(row) {}
    int column() const { return m_column; }
    int row() const { return m_row; }

private:
    int m_column;
    int m_row;
};

// The computed cells of a list table: each data line's line totals and the sums of the total line (合计).
//
// recompute is the full recompute: every line total top down (with the line's counts, where the table reads them
// with its line totals), then each sum from the left. It ends at the first cell it cannot read (or at a line total
// beyond what an amount holds), what it wrote before keeping its new value; without data lines it empties the sums.
// A sum that passes what an amount holds on the way shows beyondMark in place of a figure, the sums after it go on,
// and the recompute then ends at the first such sum. Nothing reads a sum back, so the mark is never taken for one.
//
// When it read every line, it keeps the figures it worked from: each line's amount in every column that a line
// total adds, holds or a sum adds, and the sums, for the grid's revision at its end. The steps of the user after
// it work from them, so that their cost does not grow with the lines:
// - an edited cell moves its line's totals and the sums by what it changed;
// - a line opened by 增行/插行 is kept as zeros and its line totals are left empty, as no recompute follows those
//   commands; the next step that recomputes writes them, as the full recompute would;
// - a removed line is taken off the sums.
// Each step first works out everything it would write. Where the figures cannot vouch for the result, it
// recomputes in full instead, so that it ends exactly where the full recompute ends: the grid changed otherwise
// since (its revision before the step is not the one kept), a cell the step reads does not read as its column
// needs, or a sum might pass what an amount holds on the way (the sum of its values' magnitudes would).
class ListTableTotals
{
public:
    // How the last step went: moved from the kept figures, or by the full recompute.
    enum class Way
    {
        KeptFigures,
        FullRecompute
    };

    // desc: the year's columns; it must outlive the totals.
    explicit ListTableTotals(const ListTableDescription &desc);
    ~ListTableTotals();
    ListTableTotals(const ListTableTotals &) = delete;
    ListTableTotals &operator=(const ListTableTotals &) = delete;

    // The full recompute. Throws UnreadableCellText or TotalBeyondAmount where it ends.
    void recompute(ReportGridModel &grid);
    // What a sum beyond what an amount holds shows in its cell.
    static QString beyondMark();
    // The user changed the cell of a grid whose revision was revisionBefore just before.
    void cellEdited(ReportGridModel &grid, int column, int row, quint64 revisionBefore);
    // 增行/插行 opened an empty line at row; nothing is written.
    void lineInserted(ReportGridModel &grid, int row, quint64 revisionBefore);
    // 删行 removed the line at row; the totals follow as a full recompute would leave them.
    void lineRemoved(ReportGridModel &grid, int row, quint64 revisionBefore);
    // Of the last recompute, edit or removal; 增行/插行 write nothing and leave it.
    Way lastWay() const { return m_lastWay; }

private:
    struct Figures;
    // The line total of a line from its amounts as amount(column) gives them, in column order.
    template <typename Amount> Currency lineTotal(Amount amount) const;
    // A line's amount in a summed column as its sum adds it: a count must be whole.
    Currency summed(int column, int row, Currency amount) const;
    void writeSum(ReportGridModel &grid, int column, Currency sum) const;
    // Writes the line totals of a line from its kept amounts (keeping what the written texts read as).
    void writeLineTotals(ReportGridModel &grid, Figures &figures, int line) const;
    // Writes the sums that differ from the kept ones and keeps them, with their magnitudes.
    void moveSums(ReportGridModel &grid, Figures &figures, std::vector<Currency> sums,
                  std::vector<__int128> magnitudes) const;
    // Writes the line totals of the lines opened since, as any recompute does, and keeps the figures for the grid's
    // revision now.
    void keep(ReportGridModel &grid, std::unique_ptr<Figures> figures);
    // Takes the figures if they hold for the grid at that revision with that many lines; none otherwise.
    std::unique_ptr<Figures> figuresFor(const ReportGridModel &grid, quint64 revision, int lines);
    int lineCount(const ReportGridModel &grid) const;

    const ListTableDescription &m_desc;
    std::unique_ptr<Figures> m_figures; // of the last full recompute that read every line, kept up since
    Way m_lastWay = Way::FullRecompute;
};

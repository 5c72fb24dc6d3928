#include "core/entry/ListTableTotals.h"

#include "core/common/CurrencyOverflow.h"
#include "core/entry/CellAmount.h"
#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"

#include <QHash>

#include <algorithm>
#include <optional>

using Role = ListTableColumn::Role;
using Sum = ListTableColumn::Sum;

namespace {

__int128 magnitude(Currency value)
{
    const __int128 units = value.units();
    return units < 0 ? -units : units;
}

// The amounts of a full recompute's data lines, each cell read once: a value read for a line total serves the
// total line's sum too, and a line total written is kept as its text reads back. Cells are read in the order the
// recompute asks for them, so it still ends at the first it cannot read.
class LineAmounts
{
public:
    // kept: the columns whose amounts are asked for more than once.
    LineAmounts(const ReportGridModel &grid, int firstLine, const std::vector<bool> &kept)
        : m_grid(grid), m_firstLine(firstLine), m_keeps(kept), m_kept(kept.size())
    {
    }

    Currency amount(int column, int row)
    {
        std::vector<std::optional<Currency>> *kept = keptColumn(column);
        if (kept && (*kept)[row - m_firstLine])
            return *(*kept)[row - m_firstLine];
        const Currency value = CellAmount::read(m_grid, column, row);
        if (kept)
            (*kept)[row - m_firstLine] = value;
        return value;
    }
    void written(int column, int row, Currency value)
    {
        if (std::vector<std::optional<Currency>> *kept = keptColumn(column))
            (*kept)[row - m_firstLine] = value;
    }
    // The amounts read, by column then line; a column never asked for is empty.
    std::vector<std::vector<std::optional<Currency>>> take() { return std::move(m_kept); }

private:
    std::vector<std::optional<Currency>> *keptColumn(int column)
    {
        if (column >= int(m_kept.size()) || !m_keeps[column])
            return nullptr;
        std::vector<std::optional<Currency>> &kept = m_kept[column];
        if (kept.empty())
            kept.resize(std::max(m_grid.rowCount() - m_firstLine, 0));
        return &kept;
    }

    const ReportGridModel &m_grid;
    int m_firstLine;
    std::vector<bool> m_keeps;
    std::vector<std::vector<std::optional<Currency>>> m_kept; // by column, then line
};

} // namespace

struct ListTableTotals::Figures
{
    const ReportGridModel *grid = nullptr;
    quint64 revision = 0;
    std::vector<bool> kept;                     // by grid column
    std::vector<std::vector<Currency>> amounts; // by grid column (empty when not kept), then line
    std::vector<Currency> sums;                 // by grid column, of the summed ones
    // By grid column, the sum of the summed values' magnitudes: while it stays within what an amount holds, no
    // order of adding them overflows, so moving a sum by a difference ends where adding the lines would.
    std::vector<__int128> magnitudes;
    std::vector<int> unwritten; // lines opened since, whose line totals are still empty
};

ListTableTotals::ListTableTotals(const ListTableDescription &desc) : m_desc(desc) {}

QString ListTableTotals::beyondMark()
{
    return QStringLiteral("超出范围");
}

ListTableTotals::~ListTableTotals() = default;

int ListTableTotals::lineCount(const ReportGridModel &grid) const
{
    return std::max(grid.rowCount() - m_desc.firstLine(), 0);
}

template <typename Amount> Currency ListTableTotals::lineTotal(Amount amount) const
{
    Currency total;
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].inLineTotal)
            total += amount(c);
    return total;
}

Currency ListTableTotals::summed(int column, int row, Currency amount) const
{
    if (m_desc.columns[column].sum != Sum::Count)
        return amount;
    return CellAmount::asCount(amount, column, row);
}

void ListTableTotals::writeSum(ReportGridModel &grid, int column, Currency sum) const
{
    const bool count = m_desc.columns[column].sum == Sum::Count;
    grid.setCellText(column, m_desc.totalRow, sum.format(count ? Currency::Format::Count : Currency::Format::Money));
}

void ListTableTotals::writeLineTotals(ReportGridModel &grid, Figures &figures, int line) const
{
    const QList<ListTableColumn> &columns = m_desc.columns;
    const int row = m_desc.firstLine() + line;
    std::optional<Currency> total;
    for (int target = 0; target < columns.size(); ++target) {
        if (columns[target].role != Role::LineTotal)
            continue;
        if (!total)
            total = lineTotal([&](int c) { return figures.amounts[c][line]; });
        figures.amounts[target][line] = CellAmount::write(grid, target, row, *total);
    }
}

std::unique_ptr<ListTableTotals::Figures> ListTableTotals::figuresFor(const ReportGridModel &grid, quint64 revision,
                                                                      int lines)
{
    std::unique_ptr<Figures> figures = std::move(m_figures);
    if (!figures || figures->grid != &grid || figures->revision != revision)
        return nullptr;
    for (const std::vector<Currency> &kept : figures->amounts)
        if (!kept.empty() && int(kept.size()) != lines)
            return nullptr;
    return figures;
}

void ListTableTotals::recompute(ReportGridModel &grid)
{
    m_figures.reset();
    m_lastWay = Way::FullRecompute;
    const QList<ListTableColumn> &columns = m_desc.columns;
    const int totalRow = m_desc.totalRow;
    const int lines = lineCount(grid);
    if (lines == 0) {
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].sum != Sum::None || (m_desc.emptiedFrom >= 0 && c >= m_desc.emptiedFrom))
                grid.setCellText(c, totalRow, QString());
        return;
    }
    // A merge over the data lines would make two cells one: there every cell is read anew.
    const bool mergedLines = std::any_of(grid.merges().cbegin(), grid.merges().cend(),
                                         [&](const QRect &m) { return m.bottom() >= m_desc.firstLine(); });
    std::vector<bool> kept;
    for (const ListTableColumn &c : columns)
        kept.push_back(!mergedLines && (c.inLineTotal || c.role == Role::LineTotal || c.sum != Sum::None));
    LineAmounts amounts(grid, m_desc.firstLine(), kept);
    const auto countOf = [&](int c, int r) { return CellAmount::asCount(amounts.amount(c, r), c, r); };
    // Of the tables that read them with the line totals; a count whose sum passed what an amount holds has none,
    // its cells still read, so that the recompute ends at the first it cannot read.
    QHash<int, std::optional<Currency>> countSums;
    for (int r = m_desc.firstLine(); r < grid.rowCount(); ++r) {
        std::optional<Currency> total;
        for (int target = 0; target < columns.size(); ++target) {
            if (columns[target].role != Role::LineTotal)
                continue;
            if (!total) {
                try {
                    total = lineTotal([&](int c) { return amounts.amount(c, r); });
                } catch (const CurrencyOverflow &) {
                    throw TotalBeyondAmount(target, r);
                }
            }
            amounts.written(target, r, CellAmount::write(grid, target, r, *total));
        }
        if (m_desc.countsReadWithLineTotals)
            for (int c = 0; c < columns.size(); ++c)
                if (columns[c].sum == Sum::Count) {
                    const Currency count = countOf(c, r);
                    if (!countSums.contains(c))
                        countSums.insert(c, Currency());
                    std::optional<Currency> &sum = countSums[c];
                    try {
                        if (sum)
                            *sum += count;
                    } catch (const CurrencyOverflow &) {
                        sum.reset();
                    }
                }
    }
    // A sum that passes what an amount holds on the way shows the mark and the next sums go on; the recompute then
    // ends at the first of them.
    std::optional<TotalBeyondAmount> beyond;
    auto figures = std::make_unique<Figures>();
    figures->sums.resize(columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sum == Sum::None)
            continue;
        std::optional<Currency> sum;
        if (countSums.contains(c)) {
            sum = countSums[c];
        } else {
            try {
                Currency added;
                for (int r = m_desc.firstLine(); r < grid.rowCount(); ++r)
                    added += columns[c].sum == Sum::Count ? countOf(c, r) : amounts.amount(c, r);
                sum = added;
            } catch (const CurrencyOverflow &) {
            }
        }
        if (!sum) {
            grid.setCellText(c, totalRow, beyondMark());
            if (!beyond)
                beyond.emplace(c, totalRow);
            continue;
        }
        writeSum(grid, c, *sum);
        figures->sums[c] = *sum;
    }
    if (beyond)
        throw *beyond;
    if (mergedLines)
        return;
    // Every line was read: what the steps after this need is at hand.
    figures->kept = kept;
    figures->amounts.resize(columns.size());
    figures->magnitudes.resize(columns.size());
    std::vector<std::vector<std::optional<Currency>>> read = amounts.take();
    read.resize(columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        if (!kept[c])
            continue;
        if (int(read[c].size()) != lines)
            return;
        std::vector<Currency> &column = figures->amounts[c];
        column.reserve(lines);
        for (int line = 0; line < lines; ++line) {
            if (!read[c][line])
                return;
            column.push_back(*read[c][line]);
            if (columns[c].sum != Sum::None)
                figures->magnitudes[c] += magnitude(column.back());
        }
    }
    figures->grid = &grid;
    figures->revision = grid.revision();
    m_figures = std::move(figures);
}

void ListTableTotals::cellEdited(ReportGridModel &grid, int column, int row, quint64 revisionBefore)
{
    const QList<ListTableColumn> &columns = m_desc.columns;
    const int line = row - m_desc.firstLine();
    const int lines = lineCount(grid);
    std::unique_ptr<Figures> figures = figuresFor(grid, revisionBefore, lines);
    if (!figures || line < 0 || line >= lines || column < 0 || column >= columns.size()) {
        recompute(grid);
        return;
    }
    if (figures->kept[column]) {
        // What the edit changes, worked out before anything is written.
        std::vector<Currency> before(columns.size());
        for (int c = 0; c < columns.size(); ++c)
            if (figures->kept[c])
                before[c] = figures->amounts[c][line];
        std::vector<Currency> after = before;
        std::vector<Currency> sums = figures->sums;
        std::vector<__int128> magnitudes = figures->magnitudes;
        const bool vouched = [&] {
            try {
                after[column] = CellAmount::read(grid, column, row);
                const Currency total = lineTotal([&](int c) { return after[c]; });
                for (int target = 0; target < columns.size(); ++target)
                    if (columns[target].role == Role::LineTotal)
                        after[target] = CellAmount::shown(total);
                for (int c = 0; c < columns.size(); ++c) {
                    if (columns[c].sum == Sum::None || after[c] == before[c])
                        continue;
                    const Currency now = summed(c, row, after[c]);
                    const Currency old = summed(c, row, before[c]);
                    magnitudes[c] += magnitude(now) - magnitude(old);
                    if (magnitudes[c] > Currency::maxUnits())
                        return false;
                    sums[c] = sums[c] - old + now;
                }
            } catch (const UnreadableCellText &) {
                return false;
            } catch (const CurrencyOverflow &) {
                return false;
            }
            return true;
        }();
        if (!vouched) {
            recompute(grid);
            return;
        }
        for (int c = 0; c < columns.size(); ++c)
            if (figures->kept[c])
                figures->amounts[c][line] = after[c];
        moveSums(grid, *figures, std::move(sums), std::move(magnitudes));
        std::erase(figures->unwritten, line);
        writeLineTotals(grid, *figures, line);
    }
    keep(grid, std::move(figures));
}

void ListTableTotals::moveSums(ReportGridModel &grid, Figures &figures, std::vector<Currency> sums,
                               std::vector<__int128> magnitudes) const
{
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].sum != Sum::None && sums[c] != figures.sums[c])
            writeSum(grid, c, sums[c]);
    figures.sums = std::move(sums);
    figures.magnitudes = std::move(magnitudes);
}

void ListTableTotals::keep(ReportGridModel &grid, std::unique_ptr<Figures> figures)
{
    // Any recompute writes the line totals of every line, those of the lines opened since included.
    for (const int opened : figures->unwritten)
        writeLineTotals(grid, *figures, opened);
    figures->unwritten.clear();
    figures->revision = grid.revision();
    m_figures = std::move(figures);
    m_lastWay = Way::KeptFigures;
}

void ListTableTotals::lineInserted(ReportGridModel &grid, int row, quint64 revisionBefore)
{
    const int line = row - m_desc.firstLine();
    const int lines = lineCount(grid); // with the new one
    std::unique_ptr<Figures> figures = figuresFor(grid, revisionBefore, lines - 1);
    if (!figures || line < 0 || line >= lines)
        return;
    for (std::vector<Currency> &kept : figures->amounts)
        if (!kept.empty())
            kept.insert(kept.begin() + line, Currency());
    for (int &opened : figures->unwritten)
        if (opened >= line)
            ++opened;
    figures->unwritten.push_back(line);
    figures->revision = grid.revision();
    m_figures = std::move(figures);
}

void ListTableTotals::lineRemoved(ReportGridModel &grid, int row, quint64 revisionBefore)
{
    const QList<ListTableColumn> &columns = m_desc.columns;
    const int line = row - m_desc.firstLine();
    const int lines = lineCount(grid); // left after the removal
    std::unique_ptr<Figures> figures = figuresFor(grid, revisionBefore, lines + 1);
    if (!figures || line < 0 || line > lines || lines == 0) {
        recompute(grid);
        return;
    }
    // The lines left keep their totals; the sums lose what the removed line added.
    std::vector<Currency> sums = figures->sums;
    std::vector<__int128> magnitudes = figures->magnitudes;
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sum == Sum::None || !figures->kept[c])
            continue;
        const Currency removed = figures->amounts[c][line]; // a whole count, as every kept count is
        magnitudes[c] -= magnitude(removed);
        if (magnitudes[c] > Currency::maxUnits()) {
            recompute(grid);
            return;
        }
        sums[c] -= removed;
    }
    for (std::vector<Currency> &kept : figures->amounts)
        if (!kept.empty())
            kept.erase(kept.begin() + line);
    moveSums(grid, *figures, std::move(sums), std::move(magnitudes));
    std::erase(figures->unwritten, line);
    for (int &opened : figures->unwritten)
        if (opened > line)
            --opened;
    keep(grid, std::move(figures));
}

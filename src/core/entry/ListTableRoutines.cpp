#include "core/entry/ListTableRoutines.h"

#include "core/common/Currency.h"
#include "core/data/TableSchema.h"
#include "core/entry/CellAmount.h"
#include "core/entry/ColumnWidths.h"
#include "core/grid/ReportGridModel.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

using Role = ListTableColumn::Role;
using Sum = ListTableColumn::Sum;

ListTableRoutines::ListTableRoutines(const EntryTableContext &context, ListTableDescription desc)
    : ReportTableRoutines(context), m_desc(std::move(desc))
{
    m_desc.columns.removeIf([this](const ListTableColumn &c) { return !inVariant(c.stored); });
    m_desc.derived.removeIf([this](const ListTableDescription::DerivedField &f) { return !inVariant(f.stored); });
}

bool ListTableRoutines::inVariant(const QString &stored) const
{
    if (stored.isEmpty())
        return true;
    const ColumnMetadata *column = TableSchema::find(table().dbTable())->column(stored);
    return column && column->usedIn.testFlag(traits().variant);
}

QList<StoredField> ListTableRoutines::columnFields() const
{
    const TableSchema *schema = TableSchema::find(table().dbTable());
    QList<StoredField> fields;
    for (int c = 0; c < m_desc.columns.size(); ++c) {
        const ListTableColumn &column = m_desc.columns[c];
        if (column.stored.isEmpty())
            continue;
        StoredField field{column.stored, schema->column(column.stored)->kind, c, 0, column.storedAs};
        field.showsEmptyDate = column.showsEmptyDate;
        fields << field;
    }
    return fields;
}

void ListTableRoutines::layout(ReportGridModel &grid)
{
    const int columns = int(m_desc.columns.size());
    grid.clearMerges();
    grid.setColumnCount(columns);
    grid.setRowCount(m_desc.firstLine());
    grid.setFixedRows(m_desc.fixedRows);
    grid.setFixedColumns(m_desc.fixedColumns);
    for (int c = 0; c < columns; ++c) {
        const int width = m_desc.widthsByIndex.isEmpty() ? m_desc.columns[c].width : m_desc.widthsByIndex.value(c);
        if (width > 0)
            grid.setColumnWidth(c, width);
    }
    ColumnWidths::read(db(), table().gridNumber(), grid);

    const int numberRow = m_desc.totalRow - 1;
    int number = 0;
    for (int c = 0; c < columns; ++c) {
        const ListTableColumn &column = m_desc.columns[c];
        for (int r = 0; r < column.captions.size() && r < m_desc.totalRow; ++r)
            if (!column.captions[r].isEmpty())
                grid.setCellText(c, r, column.captions[r]);
        if (column.numbered)
            grid.setCellText(c, numberRow, QString::number(++number));
        const QString total = column.role == Role::LineNumber ? QStringLiteral("2") : column.totalText;
        grid.setCellText(c, m_desc.totalRow, total);
    }
    for (const QRect &m : m_desc.merges)
        grid.mergeCells(m.x(), m.y(), m.width(), m.height());
}

LoadNotes ListTableRoutines::load(ReportGridModel &grid)
{
    // The line-number columns show the stored nLineID, so a row that no record holds stays empty.
    QList<StoredField> fields;
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].role == Role::LineNumber)
            fields << StoredField{QStringLiteral("nLineID"), ColumnKind::Integer, c};
    if (!isOldVersionData()) {
        return TableStore::loadListTable(db(), table().dbTable(), fields + columnFields(), m_desc.rowOffset(), grid);
    }
    // Old-version data numbers its lines by row and its first record is the total line, whatever it stores as
    // its project number.
    LoadNotes notes =
        TableStore::loadCountedListTable(db(), table().dbTable(), fields + columnFields(), m_desc.rowOffset(), grid);
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].role != Role::LineNumber && !m_desc.columns[c].totalText.isEmpty())
            grid.setCellText(c, m_desc.totalRow, m_desc.columns[c].totalText);
    return notes;
}

bool ListTableRoutines::isOldVersionData() const
{
    return traits().variant == ReportVariant::OldVersionData;
}

namespace {

// The amounts of a recompute's data lines, each cell read once: a value read for a line total serves the total
// line's sum too, and a line total written is kept as its text reads back. Cells are read in the order the
// recompute asks for them, so it still ends at the first it cannot read.
class LineAmounts
{
public:
    // kept: the columns whose amounts are asked for more than once.
    LineAmounts(const ReportGridModel &grid, int firstLine, const QList<bool> &kept)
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
    QList<bool> m_keeps;
    std::vector<std::vector<std::optional<Currency>>> m_kept; // by column, then line
};

} // namespace

// What a full recompute that read every line leaves to the keystrokes after it: the amount of each line in every
// column that a line total adds, that holds a line total or that the total line sums; the sums as the total line
// shows them; and the grid's revision they hold for.
struct ListTableRoutines::KeptFigures
{
    const ReportGridModel *grid = nullptr;
    quint64 revision = 0;
    std::vector<std::vector<Currency>> amounts; // by grid column (empty when not kept), then line
    std::vector<Currency> sums;                 // by grid column, of the summed ones
    // By grid column, the sum of the summed values' magnitudes: while it stays within what an amount holds, no
    // order of adding them overflows, so moving a sum by a difference ends where adding the lines would.
    std::vector<__int128> magnitudes;
    // Lines opened by 插行 or 增行 since: their amounts are kept as 0, their line totals not written yet.
    std::vector<int> opened;

    // Whether the figures are those of the grid at the revision, with every kept column holding the lines.
    bool holdFor(const ReportGridModel &of, quint64 atRevision, qsizetype columns, int lines) const
    {
        if (grid != &of || revision != atRevision || qsizetype(amounts.size()) != columns)
            return false;
        return std::all_of(amounts.cbegin(), amounts.cend(),
                           [&](const std::vector<Currency> &kept) { return kept.empty() || int(kept.size()) == lines; });
    }
};

ListTableRoutines::~ListTableRoutines() = default;

namespace {

__int128 magnitude(Currency value)
{
    const __int128 units = value.units();
    return units < 0 ? -units : units;
}

} // namespace

void ListTableRoutines::recompute(ReportGridModel &grid)
{
    m_kept.reset();
    // Old-version data is only shown: its cells stay as loaded or typed.
    if (isOldVersionData())
        return;
    const QList<ListTableColumn> &columns = m_desc.columns;
    const int totalRow = m_desc.totalRow;
    if (grid.rowCount() <= m_desc.firstLine()) {
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].sum != Sum::None || (m_desc.emptiedFrom >= 0 && c >= m_desc.emptiedFrom))
                grid.setCellText(c, totalRow, QString());
        return;
    }
    // A merge over the data lines would make two cells one: there every cell is read anew.
    const bool mergedLines = std::any_of(grid.merges().cbegin(), grid.merges().cend(),
                                         [&](const QRect &m) { return m.bottom() >= m_desc.firstLine(); });
    QList<bool> kept;
    for (const ListTableColumn &c : columns)
        kept << (!mergedLines && (c.inLineTotal || c.role == Role::LineTotal || c.sum != Sum::None));
    LineAmounts amounts(grid, m_desc.firstLine(), kept);
    const auto writeLineTotals = [&](int r) {
        for (int target = 0; target < columns.size(); ++target) {
            if (columns[target].role != Role::LineTotal)
                continue;
            Currency lineTotal;
            for (int c = 0; c < columns.size(); ++c)
                if (columns[c].inLineTotal)
                    lineTotal += amounts.amount(c, r);
            amounts.written(target, r, CellAmount::write(grid, target, r, lineTotal));
        }
    };
    // Decimals are no count: they stop the recompute, as the grid refuses them when the editor commits.
    const auto countOf = [&](int c, int r) { return CellAmount::asCount(amounts.amount(c, r), c, r); };
    const auto columnSum = [&](int c) {
        const bool count = columns[c].sum == Sum::Count;
        Currency sum;
        for (int r = m_desc.firstLine(); r < grid.rowCount(); ++r)
            sum += count ? countOf(c, r) : amounts.amount(c, r);
        return sum;
    };
    QHash<int, Currency> countSums; // of the tables that read them with the line totals
    for (int r = m_desc.firstLine(); r < grid.rowCount(); ++r) {
        writeLineTotals(r);
        if (m_desc.countsReadWithLineTotals)
            for (int c = 0; c < columns.size(); ++c)
                if (columns[c].sum == Sum::Count)
                    countSums[c] += countOf(c, r);
    }
    auto figures = std::make_unique<KeptFigures>();
    figures->sums.resize(columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sum == Sum::None)
            continue;
        const Currency sum = countSums.contains(c) ? countSums[c] : columnSum(c);
        writeSum(grid, c, sum);
        figures->sums[c] = sum;
    }
    if (mergedLines)
        return;
    // Every line was read: what the keystrokes need is at hand.
    const int lines = grid.rowCount() - m_desc.firstLine();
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
        }
        if (columns[c].sum != Sum::None)
            for (int line = 0; line < lines; ++line)
                figures->magnitudes[c] += magnitude(summedValue(c, line + m_desc.firstLine(), column[line]));
    }
    figures->grid = &grid;
    figures->revision = grid.revision();
    m_kept = std::move(figures);
}

void ListTableRoutines::writeSum(ReportGridModel &grid, int column, Currency sum) const
{
    const bool count = m_desc.columns[column].sum == Sum::Count;
    grid.setCellText(column, m_desc.totalRow, sum.format(count ? Currency::Format::Count : Currency::Format::Money));
}

Currency ListTableRoutines::summedValue(int column, int row, Currency amount) const
{
    if (m_desc.columns[column].sum != Sum::Count)
        return amount;
    return CellAmount::asCount(amount, column, row);
}

void ListTableRoutines::recomputeEdit(ReportGridModel &grid, int column, int row)
{
    if (isOldVersionData())
        return;
    // Taken out while it is worked on: a throw leaves none, and the next edit recomputes in full.
    std::unique_ptr<KeptFigures> figures = std::move(m_kept);
    const QList<ListTableColumn> &columns = m_desc.columns;
    const int line = row - m_desc.firstLine();
    const int lines = grid.rowCount() - m_desc.firstLine();
    const bool holds = figures && figures->holdFor(grid, grid.revision() - 1, columns.size(), lines) && line >= 0
                       && line < lines && column >= 0 && column < columns.size();
    if (!holds) {
        recompute(grid);
        return;
    }
    if (figures->amounts[column].empty()) {
        // No figure reads this cell: the recompute would only write the totals of lines opened since.
        writeOpenedLines(grid, *figures);
        figures->revision = grid.revision();
        m_kept = std::move(figures);
        return;
    }
    // The line as the recompute reads it: the cell's new amount, the line totals from it.
    std::vector<Currency> before(columns.size()), after(columns.size());
    for (int c = 0; c < columns.size(); ++c)
        if (!figures->amounts[c].empty())
            before[c] = after[c] = figures->amounts[c][line];
    after[column] = CellAmount::read(grid, column, row);
    for (int target = 0; target < columns.size(); ++target) {
        if (columns[target].role != Role::LineTotal)
            continue;
        Currency lineTotal;
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].inLineTotal)
                lineTotal += after[c];
        after[target] = CellAmount::write(grid, target, row, lineTotal);
    }
    // The sums that the line's changes move, from the left as the recompute writes them; a count that is no
    // count ends it where the recompute would: with the line totals where they are read, else at its sum.
    if (m_desc.countsReadWithLineTotals)
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].sum == Sum::Count)
                (void)summedValue(c, row, after[c]);
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sum == Sum::None || after[c] == before[c])
            continue;
        const Currency now = summedValue(c, row, after[c]);
        const Currency old = summedValue(c, row, before[c]);
        figures->magnitudes[c] += magnitude(now) - magnitude(old);
        if (figures->magnitudes[c] > Currency::maxUnits()) {
            recompute(grid);
            return;
        }
        figures->sums[c] = figures->sums[c] - old + now;
        writeSum(grid, c, figures->sums[c]);
    }
    for (int c = 0; c < columns.size(); ++c)
        if (!figures->amounts[c].empty())
            figures->amounts[c][line] = after[c];
    writeOpenedLines(grid, *figures);
    figures->revision = grid.revision();
    m_kept = std::move(figures);
}

void ListTableRoutines::writeOpenedLines(ReportGridModel &grid, KeptFigures &figures) const
{
    const QList<ListTableColumn> &columns = m_desc.columns;
    for (const int line : figures.opened)
        for (int target = 0; target < columns.size(); ++target)
            if (columns[target].role == Role::LineTotal) {
                const Currency total = CellAmount::write(grid, target, m_desc.firstLine() + line, Currency());
                if (!figures.amounts[target].empty())
                    figures.amounts[target][line] = total;
            }
    figures.opened.clear();
}

void ListTableRoutines::lineInserted(ReportGridModel &grid, int row, quint64 revisionBefore)
{
    std::unique_ptr<KeptFigures> figures = std::move(m_kept);
    const int line = row - m_desc.firstLine();
    const int lines = grid.rowCount() - m_desc.firstLine(); // with the new one
    const bool holds = figures && figures->holdFor(grid, revisionBefore, m_desc.columns.size(), lines - 1) && line >= 0
                       && line < lines;
    if (!holds)
        return;
    for (std::vector<Currency> &kept : figures->amounts)
        if (!kept.empty())
            kept.insert(kept.begin() + line, Currency());
    for (int &opened : figures->opened)
        if (opened >= line)
            ++opened;
    figures->opened.push_back(line);
    figures->revision = grid.revision();
    m_kept = std::move(figures);
}

void ListTableRoutines::recomputeRemoval(ReportGridModel &grid, int row, quint64 revisionBefore)
{
    if (isOldVersionData())
        return;
    std::unique_ptr<KeptFigures> figures = std::move(m_kept);
    const QList<ListTableColumn> &columns = m_desc.columns;
    const int line = row - m_desc.firstLine();
    const int lines = grid.rowCount() - m_desc.firstLine(); // left after the removal
    const bool holds = figures && figures->holdFor(grid, revisionBefore, columns.size(), lines + 1) && line >= 0
                       && line <= lines && lines > 0;
    if (!holds) {
        recompute(grid);
        return;
    }
    std::erase(figures->opened, line);
    for (int &opened : figures->opened)
        if (opened > line)
            --opened;
    // The lines left keep their totals; the sums lose what the removed line added.
    for (int c = 0; c < columns.size(); ++c) {
        std::vector<Currency> &kept = figures->amounts[c];
        if (kept.empty())
            continue;
        const Currency removed = kept[line];
        kept.erase(kept.begin() + line);
        if (columns[c].sum == Sum::None || removed.isZero())
            continue;
        const Currency value = summedValue(c, row, removed);
        figures->magnitudes[c] -= magnitude(value);
        figures->sums[c] -= value;
        writeSum(grid, c, figures->sums[c]);
    }
    writeOpenedLines(grid, *figures);
    figures->revision = grid.revision();
    m_kept = std::move(figures);
}

CellEditor ListTableRoutines::editor(const ReportGridModel &grid, int column, int row) const
{
    // Old-version data takes plain typing everywhere below the frozen rows, and keeps none of it.
    if (isOldVersionData())
        return row >= grid.fixedRows() ? CellEditor::of(edNormal) : CellEditor::readOnly();
    if (row < m_desc.firstLine() || column < 0 || column >= m_desc.columns.size())
        return CellEditor::readOnly();
    const ListTableColumn &c = m_desc.columns[column];
    if (!c.editor)
        return CellEditor::readOnly();
    if (*c.editor == edComboList)
        return CellEditor::of(edComboList, c.choices);
    CellEditor chosen = CellEditor::of(*c.editor);
    if (c.sum == Sum::Count)
        chosen.countName = c.captions.value(0);
    return chosen;
}

void ListTableRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    if (!m_desc.fontFamily.isEmpty())
        style.fontFamily = m_desc.fontFamily;
    style.textColor = CellColors::Black;
    style.bold = false;
    if (row < m_desc.totalRow) {
        style.align = CellStyle::Align::Center;
        return;
    }
    if (column < 0 || column >= m_desc.columns.size()) {
        style.align = CellStyle::Align::Left;
        return;
    }
    const ListTableColumn &c = m_desc.columns[column];
    style.align = c.align;
    if (c.role == Role::LineNumber) {
        if (m_desc.lineNumberFill)
            style.fill = *m_desc.lineNumberFill;
        return;
    }
    if (row == m_desc.totalRow) {
        const bool computed = m_desc.totalsDrawnComputed.isEmpty() ? c.sum != Sum::None
                                                                   : m_desc.totalsDrawnComputed.contains(column);
        if (computed) {
            style.fill = CellColors::Aqua;
            style.form = c.totalForm;
            if (m_desc.totalsPlacedAsTyped)
                style.placement = CellStyle::Placement::ByCellText;
        } else if (m_desc.totalFill) {
            style.fill = *m_desc.totalFill;
        }
        return;
    }
    style.fill = c.role == Role::LineTotal ? CellColors::Aqua : CellColors::White;
    style.form = c.lineForm;
}

void ListTableRoutines::save(ReportGridModel &grid)
{
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].role != Role::LineNumber && !m_desc.columns[c].totalText.isEmpty())
            grid.setCellText(c, m_desc.totalRow, m_desc.columns[c].totalText);
    QList<StoredField> fields = columnFields();
    const TableSchema *schema = TableSchema::find(table().dbTable());
    for (const ListTableDescription::DerivedField &f : m_desc.derived) {
        const auto source = std::find_if(m_desc.columns.cbegin(), m_desc.columns.cend(),
                                         [&f](const ListTableColumn &c) { return c.stored == f.source; });
        fields << StoredField{f.stored, schema->column(f.stored)->kind, int(source - m_desc.columns.cbegin()), 0,
                              f.storedAs};
    }
    TableStore::replaceListTable(db(), table(), fields, m_desc.totalRow, grid);
}

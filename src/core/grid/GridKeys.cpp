/*
 * Turns a key into an action by looking it up for the current mode, and turns a move into the cell
 * where it lands. A move first passes the empty-grid check in land, then landAnywhere picks a
 * search by the kind of move and the layout. Tab and Enter number the cells below the frozen rows
 * and walk the numbers, while the arrows step from merge to merge. The searches accept a cell by
 * the same test, takes, and only read the grid, so the caller moves the cursor, adds the line and
 * remembers the column of a Tab run.
 */
#include "core/grid/GridKeys.h"

#include "core/grid/ReportGridModel.h"

#include <array>

namespace GridKeys {

namespace {

struct Row
{
    Key key;
    Action ready;
    Action entry;
    Action edit;
};

constexpr Action moveTo(Move move) { return {Act::MoveTo, move}; }
// The third value is needsTypingCell, so ready mode can beep on a cell that takes no typing
// instead of opening or clearing it.
constexpr Action onTypingCell(Act act) { return {act, Move::None, true}; }
constexpr Action act(Act what) { return {what}; }

// The key table. Each row: the key, then what it does in ready, entry and edit mode.
constexpr std::array<Row, 17> kTable{{
    {Key::Tab, moveTo(Move::Next), moveTo(Move::Next), moveTo(Move::Next)},
    {Key::ShiftTab, moveTo(Move::Previous), moveTo(Move::Previous), moveTo(Move::Previous)},
    {Key::Enter, moveTo(Move::EnterNext), moveTo(Move::EnterNext), moveTo(Move::EnterNext)},
    {Key::ShiftEnter, moveTo(Move::EnterPrevious), moveTo(Move::EnterPrevious), moveTo(Move::EnterPrevious)},
    {Key::CtrlEnter, act(Act::Nothing), act(Act::CommitStay), act(Act::CommitStay)},
    {Key::Left, moveTo(Move::Left), moveTo(Move::Left), act(Act::Editor)},
    {Key::Right, moveTo(Move::Right), moveTo(Move::Right), act(Act::Editor)},
    {Key::Up, moveTo(Move::Up), moveTo(Move::Up), act(Act::Editor)},
    {Key::Down, moveTo(Move::Down), moveTo(Move::Down), act(Act::Editor)},
    {Key::Home, moveTo(Move::LineStart), moveTo(Move::LineStart), act(Act::Editor)},
    {Key::End, moveTo(Move::LineEnd), moveTo(Move::LineEnd), act(Act::Editor)},
    {Key::Escape, act(Act::Nothing), act(Act::Revert), act(Act::Revert)},
    {Key::F2, onTypingCell(Act::OpenEdit), act(Act::OpenEdit), act(Act::Nothing)},
    {Key::Delete, onTypingCell(Act::Clear), act(Act::Editor), act(Act::Editor)},
    {Key::Backspace, onTypingCell(Act::OpenEmpty), act(Act::Editor), act(Act::Editor)},
    {Key::Paste, onTypingCell(Act::OpenEntry), act(Act::Editor), act(Act::Editor)},
    {Key::Text, onTypingCell(Act::OpenEntry), act(Act::Editor), act(Act::Editor)},
}};

// The cell a merge shows its text in, below the frozen rows, with an editor, frozen columns let go.
bool takes(const ReportGridModel &cells, int column, int row)
{
    // True only at a merge's top left cell, so a search passes over the cells a merge covers.
    return cells.takesTypingThawed(column, row);
}

// The merge's shown cell at (column, row) when it takes typing.
std::optional<QPoint> shownCellAt(const ReportGridModel &cells, int column, int row)
{
    // A merge that begins in the frozen rows is refused even where it reaches below them, because
    // its top left cell is what gets tested.
    const QRect merge = cells.mergeAt(column, row);
    if (takes(cells, merge.left(), merge.top()))
        return merge.topLeft();
    return std::nullopt;
}

// Walks an order of the cells below the frozen rows; index i of the order is cell(i). Wraps round the order when
// wraps, else stops at its ends.
template <class CellOf>
std::optional<QPoint> walk(const ReportGridModel &cells, int count, int start, int by, bool wraps, CellOf cellOf)
{
    // Runs up to count inclusive, so a wrapping walk tries the start itself last. With 12 cells
    // and a start at 11, one step on gives 12, which wraps to 0 or, without wrapping, ends the
    // walk.
    for (int k = 1; k <= count; ++k) {
        int at = start + by * k;
        if (!wraps && (at < 0 || at >= count))
            return std::nullopt;
        // The remainder of a negative number is negative in C++, so count is added before the
        // second remainder: from 0 back by one among 12 cells, -1 becomes 11.
        at = ((at % count) + count) % count;
        const QPoint cell = cellOf(at);
        if (takes(cells, cell.x(), cell.y()))
            return cell;
    }
    return std::nullopt;
}

// Numbers the cells line by line from the first row below the frozen ones. With 4 columns and 2
// frozen rows, column 1 of row 3 is 1 * 4 + 1 = 5, and 6 turns back into column 2 of row 3. A
// start inside the frozen rows counts as the same column of the first row below them.
std::optional<QPoint> inReadingOrder(const ReportGridModel &cells, QPoint from, int by, bool wraps)
{
    const int columns = cells.columnCount();
    const int firstRow = cells.fixedRows();
    const int count = columns * (cells.rowCount() - firstRow);
    const int start = (std::max(from.y(), firstRow) - firstRow) * columns + from.x();
    return walk(cells, count, start, by, wraps,
                [&](int at) { return QPoint(at % columns, firstRow + at / columns); });
}

// Numbers the cells column by column. With 3 rows below the frozen ones, the last cell of column 1
// is 1 * 3 + 2 = 5, and the next number, 6, is the first cell of column 2.
std::optional<QPoint> downTheColumns(const ReportGridModel &cells, QPoint from, int by)
{
    const int firstRow = cells.fixedRows();
    const int rows = cells.rowCount() - firstRow;
    const int count = cells.columnCount() * rows;
    const int start = from.x() * rows + (std::max(from.y(), firstRow) - firstRow);
    return walk(cells, count, start, by, true, [&](int at) { return QPoint(at / rows, firstRow + at % rows); });
}

// The nearest cell that takes typing from the merge here, one column or row at a time (dx, dy).
std::optional<QPoint> nearest(const ReportGridModel &cells, QPoint from, int dx, int dy)
{
    // Starts beyond the edge of the merge it stands in, since the neighbouring cells may belong to
    // that same merge.
    const QRect here = cells.mergeAt(from.x(), from.y());
    int column = dx < 0 ? here.left() - 1 : dx > 0 ? here.right() + 1 : from.x();
    int row = dy < 0 ? here.top() - 1 : dy > 0 ? here.bottom() + 1 : from.y();
    // Rows stop at the frozen ones but columns run down to 0, so an arrow can reach a frozen
    // column. Each pass jumps past a whole merge, so the loop ends at the grid's edge.
    while (column >= 0 && column < cells.columnCount() && row >= cells.fixedRows() && row < cells.rowCount()) {
        // The cell returned may lie off the line walked: going right along row 5 into a merge of
        // rows 4 to 6 lands on row 4.
        if (const auto cell = shownCellAt(cells, column, row))
            return cell;
        const QRect merge = cells.mergeAt(column, row);
        column = dx < 0 ? merge.left() - 1 : dx > 0 ? merge.right() + 1 : column;
        row = dy < 0 ? merge.top() - 1 : dy > 0 ? merge.bottom() + 1 : row;
    }
    return std::nullopt;
}

// Scans inward from the chosen end. With 5 columns and first false, it tries column 4, then 3,
// down to 0.
std::optional<QPoint> lineEnd(const ReportGridModel &cells, int row, bool first)
{
    const int columns = cells.columnCount();
    for (int k = 0; k < columns; ++k) {
        const int column = first ? k : columns - 1 - k;
        if (takes(cells, column, row))
            return QPoint(column, row);
    }
    return std::nullopt;
}

// May return the starting cell itself, for example for Home on the line's first typing cell; land
// sorts that out.
Landing landAnywhere(const ReportGridModel &cells, const Layout &layout, QPoint from, Move move, int tabRunColumn)
{
    switch (move) {
    case Move::None:
        return {};
    case Move::Next:
    case Move::Previous: {
        const int by = move == Move::Next ? 1 : -1;
        const auto cell = inReadingOrder(cells, from, by, !layout.listTable);
        // Tab on from a list's last cell that takes typing: a line more, as a spreadsheet's table grows.
        if (!cell && layout.listTable && by > 0 && takes(cells, from.x(), from.y()))
            return {std::nullopt, true};
        return {cell};
    }
    case Move::EnterNext:
    case Move::EnterPrevious: {
        const bool next = move == Move::EnterNext;
        // In reading order Enter walks the cells as Tab does and ignores the column of a Tab run.
        if (!layout.enterDown)
            return {inReadingOrder(cells, from, next ? 1 : -1, !layout.listTable)};
        // After Tabs from column 2 to column 5 of row 7, this looks at column 2 from row 8 down.
        // Lines whose cell there takes no typing are passed over. A list stops when none is found,
        // while a form goes on down the columns from the current cell.
        if (next && tabRunColumn >= 0) {
            for (int row = cells.mergeAt(from.x(), from.y()).bottom() + 1; row < cells.rowCount(); ++row)
                if (takes(cells, tabRunColumn, row))
                    return {QPoint(tabRunColumn, row)};
            if (layout.listTable)
                return {};
        }
        // In a list Enter keeps to its own column and does not go on to the next one at the
        // bottom.
        if (layout.listTable)
            return {nearest(cells, from, 0, next ? 1 : -1)};
        return {downTheColumns(cells, from, next ? 1 : -1)};
    }
    case Move::Left:
        return {nearest(cells, from, -1, 0)};
    case Move::Right:
        return {nearest(cells, from, 1, 0)};
    case Move::Up:
        return {nearest(cells, from, 0, -1)};
    case Move::Down:
        return {nearest(cells, from, 0, 1)};
    case Move::LineStart:
    case Move::LineEnd:
        return {lineEnd(cells, from.y(), move == Move::LineStart)};
    }
    return {};
}

} // namespace

Action actionOf(Mode mode, Key key)
{
    for (const Row &row : kTable)
        if (row.key == key)
            return mode == Mode::Ready ? row.ready : mode == Mode::Entry ? row.entry : row.edit;
    // A key without a row does nothing.
    return {};
}

Landing land(const ReportGridModel &cells, const Layout &layout, QPoint from, Move move, int tabRunColumn)
{
    // fixedRows leaves at least one row free, so the second test holds only for a grid without
    // rows.
    if (cells.columnCount() <= 0 || cells.rowCount() <= cells.fixedRows())
        return {};
    Landing landing = landAnywhere(cells, layout, from, move, tabRunColumn);
    // A search that comes back to its start counts as no move, so the caller closes the editor and
    // beeps, as when a form has a single cell that takes typing.
    if (landing.cell && *landing.cell == from)
        landing.cell.reset();
    return landing;
}

std::optional<QPoint> firstOfRow(const ReportGridModel &cells, int row)
{
    // A row outside the grid or among the frozen ones gives none, as takes refuses its cells.
    return lineEnd(cells, row, true);
}

bool keepsTabRun(Move move)
{
    return move == Move::Next || move == Move::Previous;
}

} // namespace GridKeys

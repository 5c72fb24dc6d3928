#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class ReportGridModel;

// The keys of every report grid, in one table: what a key does in each of the grid's three modes.
//
//   Ready  a cell is current and no editor is open;
//   Entry  an editor opened by typing onto its cell: the keys that move leave the cell, as in a spreadsheet's
//          entry mode;
//   Edit   an editor opened by F2 or a double click, or clicked into: the arrows, Home and End are its caret's.
//
// Every key that moves first commits an open editor; a key that can move nowhere then closes the editor, beeps and
// stays, so that no key leaves an editor open for the next figure but the caret's keys and the typing itself. The
// grid, its delegate and the entry window follow this table; none decides a key on its own.
namespace GridKeys {

enum class Mode { Ready, Entry, Edit };

enum class Key {
    Tab,
    ShiftTab,
    Enter,      // Return or the keypad's Enter
    ShiftEnter,
    CtrlEnter,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Escape,
    F2,
    Delete,
    Backspace,
    Paste,      // Ctrl+V
    Text,       // a printable key, or the text an input method commits
};

// Where a key takes the current cell.
enum class Move {
    None,
    Next,          // Tab: the next cell that takes typing in reading order
    Previous,      // Shift+Tab
    EnterNext,     // Enter: the next such cell in the year's Enter direction
    EnterPrevious, // Shift+Enter
    Left,          // the nearest such cell that way
    Right,
    Up,
    Down,
    LineStart,     // Home: the line's first such cell
    LineEnd,       // End: the line's last such cell
};

enum class Act {
    MoveTo,     // commit an open editor, then move; where the move finds no cell: close the editor, beep, stay
    CommitStay, // commit an open editor and close it; the cell stays
    Revert,     // the editor's cell gets back the text the editor opened with; the editor closes
    OpenEdit,   // open the cell's editor for its caret (edit mode), or turn an entry editor into one
    OpenEntry,  // open the cell's editor by typing: the key goes into it
    OpenEmpty,  // open the cell's editor by typing, emptied
    Clear,      // empty the cell as a user edit
    Editor,     // the open editor takes the key: its caret, its text
    Nothing,
};

struct Action
{
    Act act = Act::Nothing;
    Move move = Move::None;
    // Ready's keys that open an editor or change the cell beep on a cell that takes no typing.
    bool needsTypingCell = false;
};

Action actionOf(Mode mode, Key key);

// Where a move lands on a grid. listTable: rows from the first below the frozen ones hold lines of a list, and Tab at
// the last cell of the last line asks for a new line. enterDown: Enter runs down a column, then on to the next
// column's first cell (false: in reading order). A fixed form wraps from its last cell that takes typing to its
// first and back; a list table does not.
struct Layout
{
    bool listTable = false;
    bool enterDown = true;
};

struct Landing
{
    std::optional<QPoint> cell; // x = column, y = row; none: the move goes nowhere
    bool addsLine = false;      // Tab at the last cell of a list's last line: a new line, then its first cell
};

// The cells that take typing are the grid's own, as they are once the frozen columns that cover them are let go (the
// project columns thaw as the cursor comes to them). tabRunColumn: the column where the run of Tabs that led here
// began, -1 for none; after such a run Enter goes to the next line's cell in that column, as spreadsheets do.
Landing land(const ReportGridModel &cells, const Layout &layout, QPoint from, Move move, int tabRunColumn = -1);

// The first cell of a row that takes typing; none when the row has none.
std::optional<QPoint> firstOfRow(const ReportGridModel &cells, int row);

// Whether a key's move keeps a run of Tabs going (Tab and Shift+Tab) or ends it.
bool keepsTabRun(Move move);

} // namespace GridKeys

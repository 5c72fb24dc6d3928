/*
 * Predicts, key by key, the state a grid should reach and how often it beeps. A Model owns a Grid,
 * the layout of cells that take typing, and a State, the cursor, editor and texts, and press()
 * changes both in place. It handles the line commands itself and passes other keys to the ready or
 * the editing rules, depending on whether an editor is open. Every cursor move works out its
 * target first, then commits the open editor, and goes nowhere if the commit is refused. Line
 * commands re-key the typed cells and their texts together, so the two maps must always describe
 * the same rows.
 */
#pragma once

#include "core/common/Dates.h"
#include "core/grid/EditorKind.h"

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>

// What a user expects of the grids' keys, as a small pure model with no widgets, written from the keys' rules as
// users were promised them rather than from the grid's code: where each key leaves the cursor, the editor's mode,
// text and caret, every typed cell's text, and whether the key beeps. The differential test drives the real window
// and this model with the same keys and compares them after every key.
namespace GridKeysReference {

// Ready means no editor is open. Entry and Edit both have one and differ in the arrows, Home and
// End: in Entry they commit and leave the cell, in Edit they stay inside the editor. F2 turns
// Entry into Edit.
enum class Mode { Ready, Entry, Edit };

struct Cell
{
    EditorKind kind = edNormal;
    QStringList items; // a pick list's
    bool count = false; // a whole number: a point is refused at the commit
};

using At = std::pair<int, int>; // column, row

// A list can gain and lose lines while the model runs, so rows and typed change with it. A list
// needs at least one entry in lineCells, because a new line puts the cursor in the first of them.
struct Grid
{
    int columns = 0;
    int rows = 0;
    int firstRow = 0; // the first row below the frozen ones
    bool list = false;
    // When false, Enter and Shift+Enter walk in reading order as Tab does, without adding a line
    // at the end.
    bool enterDown = true;
    int firstLine = 0;            // a list's first line
    int mostLines = 65533;        // a list holds no more
    std::map<At, Cell> typed;     // the cells that take typing (a merge's shown cell)
    std::map<int, Cell> lineCells; // a list: the typed cells of every line, by column
    QList<QRect> merges;

    // Only the top left cell of a merge is a key in typed, so callers coming from elsewhere in a
    // merge must look up mergeAt() first.
    bool takes(int c, int r) const { return typed.count({c, r}) > 0; }
    // An unmerged cell comes back as a one by one rectangle, so callers can step off its edges
    // without a special case.
    QRect mergeAt(int c, int r) const
    {
        for (const QRect &m : merges)
            if (m.contains(c, r))
                return m;
        return QRect(c, r, 1, 1);
    }
};

// Closing an editor only sets mode back to Ready. The text, caret, selection, pick and start keep
// their last values until the next open(), so they describe an editor only outside Ready.
struct State
{
    QPoint cursor;
    Mode mode = Mode::Ready;
    QString text;    // the open editor's
    int caret = 0;
    bool selected = false; // all of the editor's text
    // It is -1 when the cell's text is none of the items; Down then picks item 0.
    int pick = -1;   // a pick list's item
    QString start;   // the cell's text when the editor opened
    int tabRun = -1; // where a run of Tabs began
    std::map<At, QString> texts; // every typed cell's
    bool operator==(const State &) const = default;
};

// What one key did besides the state.
struct Effect
{
    int beeps = 0;
};

// Char and Ime carry their text in the second argument of press(), while Paste takes the clipboard
// given to the constructor. The last four are commands of the window rather than keys.
enum class Key {
    Char, Ime, Tab, ShiftTab, Enter, ShiftEnter, CtrlEnter, Left, Right, Up, Down, Home, End, Esc, F2, Delete,
    Backspace, Paste, AddLine, InsertLine, DeleteLine, Autosave
};

class Model
{
public:
    Model(Grid grid, State state, QString clipboard) : g(std::move(grid)), s(std::move(state)), m_clip(std::move(clipboard)) {}

    const State &state() const { return s; }
    const Grid &grid() const { return g; }

    // The editor's text into its cell, as 保存 does first.
    Effect finish()
    {
        e = {};
        commit();
        return e;
    }

    // The line commands go ahead even when commit() refuses the text, since the editor is closed
    // by then and the cell holds a valid value again. Their effect can therefore include one beep
    // from the commit.
    Effect press(Key key, const QString &text = {})
    {
        e = {};
        switch (key) {
        case Key::AddLine:
            commit();
            addLine(g.rows);
            return e;
        case Key::InsertLine:
            commit();
            // The new line takes the cursor's row and pushes that line down: with the cursor on
            // row 4, old row 4 becomes row 5. From outside the lines it is appended.
            addLine(isLine(s.cursor.y()) ? s.cursor.y() : g.rows);
            return e;
        case Key::DeleteLine:
            commit();
            deleteLine();
            return e;
        case Key::Autosave:
            return e; // it waits for an open editor and changes nothing the user sees
        default:
            break;
        }
        if (s.mode == Mode::Ready)
            ready(key, text);
        else
            editing(key, text);
        return e;
    }

private:
    static bool isFigure(EditorKind k) { return k == edFloatEditBtn || k == edNumeric || k == edDateEdit; }

    bool isLine(int row) const { return g.list && row >= g.firstLine && row < g.rows; }
    // at() throws for a cell that takes no typing, so call this only after takes() or with an
    // editor open. An open editor guarantees it, because ready() opens one on typed cells only and
    // the cursor moves only after a commit.
    Cell cellHere() const { return g.typed.at({s.cursor.x(), s.cursor.y()}); }
    QString &textHere() { return s.texts[{s.cursor.x(), s.cursor.y()}]; }

    void beep() { ++e.beeps; }

    // --- the keys of ready mode

    void ready(Key key, const QString &text)
    {
        const bool typable = g.takes(s.cursor.x(), s.cursor.y());
        switch (key) {
        case Key::Tab: case Key::ShiftTab: case Key::Enter: case Key::ShiftEnter:
        case Key::Left: case Key::Right: case Key::Up: case Key::Down: case Key::Home: case Key::End:
            move(key);
            return;
        // These two stay silent on every cell, so they must return before the test that beeps on
        // cells without typing.
        case Key::CtrlEnter:
        case Key::Esc:
            return;
        default:
            break;
        }
        if (!typable) {
            beep();
            return;
        }
        const Cell cell = cellHere();
        // A pick list's cell can hold only a choice, so clearing and pasting are refused before an
        // editor opens.
        if (cell.kind == edComboList && (key == Key::Delete || key == Key::Backspace || key == Key::Paste)) {
            beep();
            return;
        }
        switch (key) {
        case Key::F2:
            open(Mode::Edit);
            return;
        case Key::Delete:
            textHere().clear();
            return;
        case Key::Backspace:
            // open() has to come before the clearing, because it saves the old text in start,
            // which Esc puts back. A date cell keeps its text here, as dates are written only at
            // the commit.
            open(Mode::Entry);
            s.text.clear();
            s.caret = 0;
            s.selected = false;
            if (cell.kind != edDateEdit)
                textHere().clear();
            return;
        case Key::Paste:
            // open() selects all the existing text, so the insert replaces it instead of adding to
            // it.
            open(Mode::Entry);
            insert(m_clip);
            return;
        case Key::Char:
        case Key::Ime:
            open(Mode::Entry);
            if (cell.kind == edComboList)
                pickBeginning(text);
            else
                insert(text);
            return;
        default:
            return;
        }
    }

    void open(Mode mode)
    {
        s.mode = mode;
        s.start = textHere();
        s.text = s.start;
        s.caret = int(s.text.size());
        s.selected = !s.text.isEmpty();
        s.pick = cellHere().items.indexOf(s.start);
    }

    // --- an open editor

    void editing(Key key, const QString &text)
    {
        const Cell cell = cellHere();
        switch (key) {
        case Key::Tab: case Key::ShiftTab: case Key::Enter: case Key::ShiftEnter:
            move(key);
            return;
        case Key::CtrlEnter:
            commit();
            return;
        case Key::Esc:
            revert();
            return;
        case Key::F2:
            s.mode = Mode::Edit;
            return;
        case Key::Left: case Key::Right: case Key::Up: case Key::Down: case Key::Home: case Key::End:
            if (s.mode == Mode::Entry) {
                move(key);
                return;
            }
            if (cell.kind == edComboList)
                comboCaret(key);
            else
                caret(key);
            return;
        default:
            break;
        }
        // Letters pick an item; Delete, Backspace and Paste have no text to work on and beep.
        if (cell.kind == edComboList) {
            if (key == Key::Char || key == Key::Ime)
                pickBeginning(text);
            else
                beep();
            return;
        }
        switch (key) {
        case Key::Char:
        case Key::Ime:
            insert(text);
            return;
        case Key::Paste:
            insert(m_clip);
            return;
        case Key::Delete:
            // Deleting also goes through change(), so it can be refused: removing the point from
            // "1234567890.12" leaves twelve whole digits, one too many. At the end of the text
            // Delete does nothing and stays silent.
            if (s.selected)
                change(QString(), 0);
            else if (s.caret < s.text.size())
                change(QString(s.text).remove(s.caret, 1), s.caret);
            return;
        case Key::Backspace:
            if (s.selected)
                change(QString(), 0);
            else if (s.caret > 0)
                change(QString(s.text).remove(s.caret - 1, 1), s.caret - 1);
            return;
        default:
            return;
        }
    }

    // A selection absorbs the first key at an edge. After F2 on "5.00" the caret is at 4 with all
    // selected: the first Right only drops the selection, the second beeps. Home and End never
    // beep.
    void caret(Key key)
    {
        const int end = int(s.text.size());
        const bool back = key == Key::Left || key == Key::Up;
        if (key == Key::Home || key == Key::End) {
            s.caret = key == Key::Home ? 0 : end;
        } else if (back ? s.caret == 0 && !s.selected : s.caret == end && !s.selected) {
            beep();
            return;
        } else if (key == Key::Left) {
            s.caret = std::max(0, s.caret - 1);
        } else if (key == Key::Right) {
            s.caret = std::min(end, s.caret + 1);
        } else {
            s.caret = back ? 0 : end;
        }
        s.selected = false;
    }

    void comboCaret(Key key)
    {
        // Binding to a member of the returned temporary keeps the whole Cell alive as long as the
        // reference.
        const QStringList &items = cellHere().items;
        const int item = s.pick + (key == Key::Up ? -1 : 1);
        if ((key == Key::Up || key == Key::Down) && item >= 0 && item < items.size())
            pickItem(item);
        else
            beep();
    }

    // The choice goes into the cell at once, so a later commit has nothing to write.
    void pickItem(int item)
    {
        s.pick = item;
        textHere() = cellHere().items[item];
    }

    // The search starts after the current item and wraps round to it last, so repeating a letter
    // cycles through the matches. With three items and pick 1 it tries 2, 0, 1; a sole match that
    // is already picked is picked again without a beep.
    void pickBeginning(const QString &typed)
    {
        const QStringList &items = cellHere().items;
        for (int k = 1; k <= items.size(); ++k) {
            const int item = (s.pick + k) % int(items.size());
            if (items[item].startsWith(typed, Qt::CaseInsensitive)) {
                pickItem(item);
                return;
            }
        }
        beep();
    }

    // Maps full-width digits, points, commas and minus signs, and the ideographic full stop, to
    // their plain forms, one character for one, so caret positions still fit. Anything else passes
    // through for takes() to judge.
    static QString plain(const QString &text)
    {
        QString out;
        for (QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u >= 0xFF10 && u <= 0xFF19)
                out += QChar(u'0' + (u - 0xFF10));
            else if (u == 0xFF0E || u == 0x3002)
                out += QLatin1Char('.');
            else if (u == 0xFF0C)
                out += QLatin1Char(',');
            else if (u == 0xFF0D)
                out += QLatin1Char('-');
            else
                out += ch;
        }
        return out;
    }

    void insert(const QString &typed)
    {
        const QString text = isFigure(cellHere().kind) ? plain(typed) : typed;
        // With "1.5" and the caret at 1, typing "2" gives "12.5" and the caret at 2.
        const QString next = s.selected ? text : QString(s.text).insert(s.caret, text);
        change(next, (s.selected ? 0 : s.caret) + int(text.size()));
    }

    // What an editor of the kind takes while typing: 0 refused, 1 taken, 2 refused for too many digits.
    static int takes(EditorKind kind, const QString &text)
    {
        if (kind == edNormal)
            return 1;
        // Half-typed dates must pass, so only length and characters are checked here; commit()
        // decides whether it is a date.
        if (kind == edDateEdit) {
            if (text.size() > 10)
                return 0;
            for (QChar ch : text)
                if (!ch.isDigit() && ch != u'-' && ch != u'/')
                    return 0;
            return 1;
        }
        // An amount or a count: a sign first, digits with commas, then a point with at most two decimals.
        int i = 0;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            ++i;
        int whole = 0;
        // Commas are taken anywhere among the digits and do not count towards the limit: "1,000"
        // has four whole digits.
        for (; i < text.size() && (text[i].isDigit() || text[i] == u','); ++i)
            whole += text[i].isDigit() ? 1 : 0;
        int decimals = 0;
        if (i < text.size() && text[i] == u'.') {
            for (++i; i < text.size() && text[i].isDigit(); ++i)
                ++decimals;
        }
        if (i < text.size())
            return 0;
        // Too many decimals in an edNumeric cell only beep and leave the editor open, even if the
        // whole digits are too many as well. For the other figures "1.234" gives 2, which closes
        // the editor.
        if (whole > 11 || decimals > 2)
            return kind == edNumeric && decimals > 2 ? 0 : 2;
        return 1;
    }

    void change(const QString &next, int caret)
    {
        const Cell cell = cellHere();
        switch (takes(cell.kind, next)) {
        case 0:
            beep();
            return;
        case 2: // refused whole, in a box: the cell gets back what it held
            if (cell.kind != edDateEdit)
                textHere() = s.start;
            s.mode = Mode::Ready;
            return;
        default:
            s.text = next;
            s.caret = caret;
            s.selected = false;
            // The cell follows the editor at every keystroke, except for dates. That is why
            // refusals and Esc have to write start back.
            if (cell.kind != edDateEdit)
                textHere() = next;
        }
    }

    void revert()
    {
        const Cell cell = cellHere();
        // A pick list gets its old text back only if that text is one of the items; otherwise the
        // last picked item stays. A date cell was not touched while typing, so it needs no
        // restoring.
        if (cell.kind == edComboList ? cell.items.contains(s.start) : cell.kind != edDateEdit)
            textHere() = s.start;
        s.mode = Mode::Ready;
    }

    // The open editor's text into its cell: false when refused (the cell keeps what it held, and a beep).
    bool commit()
    {
        if (s.mode == Mode::Ready)
            return true;
        const Cell cell = cellHere();
        // The mode changes before the checks, so a refused text closes the editor too.
        s.mode = Mode::Ready;
        if (cell.kind == edDateEdit) {
            // The cell still holds its old date on a refusal; on success it gets the date in
            // display form, whatever separators were typed.
            const std::optional<QDate> date = Dates::parseCell(s.text);
            if (!date) {
                beep();
                return false;
            }
            textHere() = Dates::display(*date);
            return true;
        }
        if (cell.count && !wholeCount(s.text)) {
            textHere() = s.start;
            beep();
            return false;
        }
        return true;
    }

    // A count takes a point only with zero decimals after it.
    static bool wholeCount(const QString &text)
    {
        const int point = int(text.indexOf(QLatin1Char('.')));
        if (point < 0)
            return true;
        const QString decimals = text.mid(point + 1);
        // "12.0" passes, "12.5" does not, and neither does "12." with nothing after the point.
        return !decimals.isEmpty() && decimals.count(QLatin1Char('0')) == decimals.size();
    }

    // --- moves

    std::optional<QPoint> readingOrder(int by, bool wraps) const
    {
        const int count = g.columns * (g.rows - g.firstRow);
        // Cells below the frozen rows are numbered row by row; a cursor in a frozen row counts as
        // in the first of them. With 5 columns and firstRow 2, the cell at column 3, row 4 is
        // number 13.
        const int start = (std::max(s.cursor.y(), g.firstRow) - g.firstRow) * g.columns + s.cursor.x();
        for (int k = 1; k <= count; ++k) {
            int at = start + by * k;
            if (!wraps && (at < 0 || at >= count))
                return std::nullopt;
            // The second modulo keeps backward steps in range: -1 of 10 becomes 9. When wrapping,
            // the last cell tried is the start itself, which move() treats as no move.
            at = (at % count + count) % count;
            const QPoint p(at % g.columns, g.firstRow + at / g.columns);
            if (g.takes(p.x(), p.y()))
                return p;
        }
        return std::nullopt;
    }

    // Here cells are numbered down each column, always wrapping. With 4 rows from firstRow 2,
    // column 1, row 5 is number 7, and the next, 8, is column 2, row 2.
    std::optional<QPoint> columnOrder(int by) const
    {
        const int rows = g.rows - g.firstRow;
        const int count = g.columns * rows;
        const int start = s.cursor.x() * rows + (std::max(s.cursor.y(), g.firstRow) - g.firstRow);
        for (int k = 1; k <= count; ++k) {
            const int at = ((start + by * k) % count + count) % count;
            const QPoint p(at / rows, g.firstRow + at % rows);
            if (g.takes(p.x(), p.y()))
                return p;
        }
        return std::nullopt;
    }

    // Steps in one direction from the edge of the cursor's merge, jumping over each merge that
    // takes no typing as a whole. It lands on a merge's top left cell, which may lie in another
    // row or column than the cursor.
    std::optional<QPoint> nearest(int dx, int dy) const
    {
        const QRect here = g.mergeAt(s.cursor.x(), s.cursor.y());
        int c = dx < 0 ? here.left() - 1 : dx > 0 ? here.right() + 1 : s.cursor.x();
        int r = dy < 0 ? here.top() - 1 : dy > 0 ? here.bottom() + 1 : s.cursor.y();
        while (c >= 0 && c < g.columns && r >= g.firstRow && r < g.rows) {
            const QRect m = g.mergeAt(c, r);
            if (g.takes(m.left(), m.top()))
                return m.topLeft();
            c = dx < 0 ? m.left() - 1 : dx > 0 ? m.right() + 1 : c;
            r = dy < 0 ? m.top() - 1 : dy > 0 ? m.bottom() + 1 : r;
        }
        return std::nullopt;
    }

    std::optional<QPoint> lineEnd(bool first) const
    {
        for (int k = 0; k < g.columns; ++k) {
            const int c = first ? k : g.columns - 1 - k;
            if (g.takes(c, s.cursor.y()))
                return QPoint(c, s.cursor.y());
        }
        return std::nullopt;
    }

    void move(Key key)
    {
        const bool tabs = key == Key::Tab || key == Key::ShiftTab;
        // The old run is kept aside because the next line clears it for Enter, which still needs
        // it: after Tabs from column 2 to 4, Enter goes to column 2 further down.
        const int run = s.tabRun;
        s.tabRun = tabs ? (run >= 0 ? run : s.cursor.x()) : -1;
        std::optional<QPoint> to;
        bool newLine = false;
        switch (key) {
        case Key::Tab:
            to = readingOrder(1, !g.list);
            newLine = !to && g.list && g.takes(s.cursor.x(), s.cursor.y());
            break;
        case Key::ShiftTab:
            to = readingOrder(-1, !g.list);
            break;
        case Key::Enter:
        case Key::ShiftEnter: {
            const int by = key == Key::Enter ? 1 : -1;
            if (!g.enterDown) {
                to = readingOrder(by, !g.list);
                break;
            }
            if (by > 0 && run >= 0) {
                for (int r = g.mergeAt(s.cursor.x(), s.cursor.y()).bottom() + 1; r < g.rows && !to; ++r)
                    if (g.takes(run, r))
                        to = QPoint(run, r);
                // A list with no typed cell below in that column ends here without a target and
                // beeps; a form goes on to the column order.
                if (to || g.list)
                    break;
            }
            to = g.list ? nearest(0, by) : columnOrder(by);
            break;
        }
        case Key::Left:
            to = nearest(-1, 0);
            break;
        case Key::Right:
            to = nearest(1, 0);
            break;
        case Key::Up:
            to = nearest(0, -1);
            break;
        case Key::Down:
            to = nearest(0, 1);
            break;
        case Key::Home:
        case Key::End:
            to = lineEnd(key == Key::Home);
            break;
        default:
            break;
        }
        if (to == s.cursor)
            to.reset();
        // The commit has already beeped, so a refusal must return before the beep for a missing
        // target.
        if (!commit())
            return;
        // A full list adds nothing and falls through to the beep, since newLine implies there is
        // no target.
        if (newLine && g.rows - g.firstLine < g.mostLines) {
            const int kept = s.tabRun;
            addLine(g.rows);
            s.tabRun = kept; // Tab keeps its run onto the new line
            return;
        }
        if (!to) {
            beep();
            return;
        }
        s.cursor = *to;
    }

    // --- lines

    void addLine(int row)
    {
        // Map keys cannot be changed in place, so both maps are rebuilt. Rows above firstLine,
        // such as headings, keep their place whatever row is asked for.
        if (!g.list)
            return;
        std::map<At, QString> texts;
        std::map<At, Cell> typed;
        for (const auto &[at, text] : s.texts)
            texts[{at.first, at.second >= row && at.second >= g.firstLine ? at.second + 1 : at.second}] = text;
        for (const auto &[at, cell] : g.typed)
            typed[{at.first, at.second >= row && at.second >= g.firstLine ? at.second + 1 : at.second}] = cell;
        for (const auto &[column, cell] : g.lineCells) {
            typed[{column, row}] = cell;
            texts[{column, row}] = QString();
        }
        ++g.rows;
        g.typed = std::move(typed);
        s.texts = std::move(texts);
        s.tabRun = -1;
        s.cursor = QPoint(g.lineCells.begin()->first, row);
    }

    void deleteLine()
    {
        const int row = s.cursor.y();
        if (!isLine(row))
            return;
        std::map<At, QString> texts;
        std::map<At, Cell> typed;
        for (const auto &[at, text] : s.texts)
            if (at.second != row)
                texts[{at.first, at.second > row ? at.second - 1 : at.second}] = text;
        for (const auto &[at, cell] : g.typed)
            if (at.second != row)
                typed[{at.first, at.second > row ? at.second - 1 : at.second}] = cell;
        --g.rows;
        g.typed = std::move(typed);
        s.texts = std::move(texts);
        s.tabRun = -1;
        // The cursor stays on the row number and so lands on the following line. After deleting
        // the last of 6 rows, row 5, it moves up to row 4.
        s.cursor = QPoint(s.cursor.x(), std::min(row, g.rows - 1));
    }

    Grid g;
    State s;
    // Cleared at the start of each public call, so it holds the beeps of one key only.
    Effect e;
    QString m_clip;
};

} // namespace GridKeysReference

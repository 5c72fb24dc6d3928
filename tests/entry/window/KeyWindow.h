/*
 * Drives a real entry window with simulated keys, clicks and clock ticks, and puts what it shows
 * and stores into the key model's types so that the two can be compared. The constructor picks one
 * of two fixtures by year, and the accessors branch on that choice, so the rest is written once
 * for both layouts. A caller activates the window, takes modelGrid, then alternates send with
 * observe. After a save, storedAt, readable and storedDiffers tell where a cell went and whether
 * it fits its text. Keys go to the application's focus widget, so activate comes before the first
 * send.
 */
#pragma once

#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/data/Query.h"
#include "core/data/TableSchema.h"
#include "core/entry/EntryTables.h"
#include "core/entry/FixedFormDescription.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableDescriptions.h"
#include "core/grid/ReportGridModel.h"
#include "EntryWindowFixture.h"
#include "GridKeysReference.h"
#include "ui/common/ReportGrid.h"
#include "ui/entry/TfrmInReport.h"
#include "ui/entry/TfrmInReportO.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <optional>

// What the key tests type and paste: the clipboard holds this while they run.
inline const QString kClipboard = QStringLiteral("12.5");

// Either entry window of a year, each key sent to whatever has the keyboard focus, and what the window shows as the
// key model sees it.
struct KeyWindow
{
    using Ref = GridKeysReference::Key;

    // A statement may run on the year before the window opens.
    explicit KeyWindow(const QString &year, const QString &beforeOpening = {}) : layout2010(year.toInt() <= 2010)
    {
        // Just one fixture is made and the other pointer stays null, so code that reaches for a
        // fixture must branch on layout2010 first. Year "2010" takes the legacy window, "2011" the
        // current one.
        if (layout2010)
            legacy = std::make_unique<EntryWindowFixture<TfrmInReportO>>(year);
        else
            current = std::make_unique<EntryWindowFixture<TfrmInReport>>(year);
        // Has to run before reopen(), so that the window opens on data the statement has already
        // changed.
        if (!beforeOpening.isEmpty())
            (layout2010 ? legacy->fixture : current->fixture).sql(beforeOpening);
        reopen();
        // The clipboard is shared by the whole application. A Ctrl+V matches the model only while
        // it holds the same kClipboard that runAgainstModel gives the model.
        QGuiApplication::clipboard()->setText(kClipboard);
    }
    ~KeyWindow()
    {
        // Both fixtures go while owner is still alive, since the legacy one was opened with it.
        // Resetting the pointer that was never filled does nothing.
        current.reset();
        legacy.reset();
    }
    void reopen()
    {
        if (layout2010)
            legacy->open(&owner);
        else
            current->open();
    }

    // The cast gives both arms of the conditional a common type; the two window classes are
    // different pointer types and would not compile together without it.
    QWidget *window() const { return layout2010 ? static_cast<QWidget *>(legacy->window.get()) : current->window.get(); }
    ReportEntryFrame *frame() const
    {
        return layout2010 ? static_cast<ReportEntryFrame *>(legacy->window.get()) : current->window.get();
    }
    EntryTables &tables() const { return frame()->tables(); }
    ReportGrid *grid(int tab) const { return frame()->grid(tab); }
    QTabWidget *pages() const { return layout2010 ? legacy->pages() : current->pages(); }
    QPushButton *button(const QString &name) const { return layout2010 ? legacy->button(name) : current->button(name); }
    const DbConnection &year() const { return layout2010 ? legacy->fixture.year() : current->fixture.year(); }
    QStringList shown() const { return layout2010 ? legacy->shown() : current->shown(); }
    void pickTab(int tab) const
    {
        if (layout2010)
            legacy->pickTab(tab);
        else
            current->pickTab(tab);
    }
    // Null for a tab that is a fixed form; callers use this to tell the two kinds of tab apart.
    const ListTableDescription *list(int tab) const { return tables().routines(tab).listDescription(); }
    // False when the window is not active before the wait runs out. Without an active window the
    // application has no focus widget, and send has nowhere to deliver a key.
    bool activate() const
    {
        window()->activateWindow();
        return QTest::qWaitForWindowActive(window());
    }

    // Clicks the cell as a user does: scrolled into view, on the grid or on the frozen part over it.
    void click(int tab, QPoint cell) const
    {
        ReportGrid *g = grid(tab);
        // A cell is a QPoint of column and row, while index() takes the row first, hence y before
        // x.
        const QModelIndex index = g->cells().index(cell.y(), cell.x());
        static_cast<QTableView *>(g)->scrollTo(index);
        // Lets the scrolling take effect before visualRect is read; a rectangle from before it
        // would put the click on another cell.
        QApplication::processEvents();
        // visualRect is in viewport coordinates and childAt wants the grid's own, which also
        // include the headers, so the point is mapped first.
        const QPoint inGrid = g->viewport()->mapTo(g, g->visualRect(index).center());
        // childAt finds the widget on top at that point, so a frozen part lying over the viewport
        // gets the click, as it would from a real mouse.
        QWidget *target = g->childAt(inGrid);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(g, inGrid));
    }

    // The grid of the tab as the key model sees it.
    GridKeysReference::Grid modelGrid(int tab) const
    {
        const ReportGridModel &cells = grid(tab)->cells();
        GridKeysReference::Grid g;
        g.columns = cells.columnCount();
        g.rows = cells.rowCount();
        g.firstRow = cells.fixedRows();
        g.enterDown = grid(tab)->keyLayout().enterDown;
        g.merges = cells.merges();
        const auto cellOf = [](const CellEditor &editor) {
            return GridKeysReference::Cell{editor.kind, editor.items, !editor.countCellName.isEmpty()};
        };
        // Covers the rows present now; after rows are added or removed this grid no longer
        // describes the window. Keys are (column, row), though the loops run row by row.
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c)
                if (cells.takesTypingThawed(c, r))
                    g.typed[{c, r}] = cellOf(cells.cellEditorThawed(c, r));
        // A list also describes its cells by column alone, with no row, which holds for any line
        // however many there are.
        if (const ListTableDescription *l = list(tab)) {
            g.list = true;
            g.firstLine = l->firstLine();
            for (int c = 0; c < l->columns.size(); ++c) {
                const ListTableColumn &column = l->columns[c];
                // Leaves a gap rather than renumbering: with editors in columns 0 and 2 only,
                // lineCells has the keys 0 and 2.
                if (!column.editor)
                    continue;
                g.lineCells[c] = {*column.editor, *column.editor == edComboList ? column.choices : QStringList(),
                                  column.sum == ListTableColumn::Sum::Count};
            }
        }
        return g;
    }

    // What the window shows: the current cell, the editor's mode and text, every typed cell's text.
    GridKeysReference::State observe(int tab, const GridKeysReference::Grid &g) const
    {
        using GridKeysReference::Mode;
        const ReportGrid *gr = grid(tab);
        GridKeysReference::State s;
        s.cursor = QPoint(gr->currentColumn(), gr->currentRow());
        // The grid and the model each have their own Mode enumeration, so a new mode needs a case
        // here too.
        switch (gr->keyMode()) {
        case GridKeys::Mode::Ready:
            s.mode = Mode::Ready;
            break;
        case GridKeys::Mode::Entry:
            s.mode = Mode::Entry;
            break;
        case GridKeys::Mode::Edit:
            s.mode = Mode::Edit;
            break;
        }
        // With no editor open both casts give null, and text, caret, selection and pick keep their
        // defaults. A combo fills only pick, a line edit only the other three.
        if (auto *edit = qobject_cast<QLineEdit *>(gr->openEditor())) {
            s.text = edit->text();
            s.caret = edit->cursorPosition();
            s.selected = edit->hasSelectedText();
        } else if (auto *combo = qobject_cast<QComboBox *>(gr->openEditor())) {
            s.pick = combo->currentIndex();
        }
        s.tabRun = gr->tabRunColumn();
        // The cells to read come from g, not from the window, so g must fit the present rows;
        // runAgainstModel compares the row counts before it observes after a key.
        for (const auto &[at, cell] : g.typed)
            s.texts[at] = gr->cells().cellText(at.first, at.second);
        return s;
    }

    // One key as a keyboard or an input method sends it, to whatever has the keyboard focus now; the row commands
    // as their buttons; the autosave as the clock's ticks of an interval.
    void send(Ref key, const QString &text = {}) const
    {
        // Row commands and the autosave are handled before the focus lookup, as they need no
        // focused widget.
        if (key == Ref::AddLine || key == Ref::InsertLine || key == Ref::DeleteLine) {
            button(key == Ref::AddLine ? "AdvbnAddRow" : key == Ref::InsertLine ? "AdvbnInsertRow" : "AdvbnDelRow")->click();
            return;
        }
        if (key == Ref::Autosave) {
            // Calls the timer's handler directly, a minute's worth of ticks at once, so no real
            // time passes.
            for (int i = 0; i < AutosaveCounter::TicksPerMinute; ++i)
                frame()->Timer1Timer();
            return;
        }
        // Looked up anew for each key, because the previous one may have opened or closed an
        // editor and moved the focus.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, "nothing has the keyboard focus");
        switch (key) {
        case Ref::Char:
            // The character travels as the event's text; the key code is deliberately no
            // particular key.
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, text, Qt::NoModifier);
            break;
        case Ref::Ime: {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(focus, &event);
            break;
        }
        case Ref::Tab:
            QTest::keyClick(focus, Qt::Key_Tab);
            break;
        case Ref::ShiftTab:
            // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier.
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Ref::Enter:
            QTest::keyClick(focus, Qt::Key_Return);
            break;
        case Ref::ShiftEnter:
            QTest::keyClick(focus, Qt::Key_Return, Qt::ShiftModifier);
            break;
        case Ref::CtrlEnter:
            QTest::keyClick(focus, Qt::Key_Return, Qt::ControlModifier);
            break;
        case Ref::Left:
            QTest::keyClick(focus, Qt::Key_Left);
            break;
        case Ref::Right:
            QTest::keyClick(focus, Qt::Key_Right);
            break;
        case Ref::Up:
            QTest::keyClick(focus, Qt::Key_Up);
            break;
        case Ref::Down:
            QTest::keyClick(focus, Qt::Key_Down);
            break;
        case Ref::Home:
            QTest::keyClick(focus, Qt::Key_Home);
            break;
        case Ref::End:
            QTest::keyClick(focus, Qt::Key_End);
            break;
        case Ref::Esc:
            QTest::keyClick(focus, Qt::Key_Escape);
            break;
        case Ref::F2:
            QTest::keyClick(focus, Qt::Key_F2);
            break;
        case Ref::Delete:
            QTest::keyClick(focus, Qt::Key_Delete);
            break;
        case Ref::Backspace:
            QTest::keyClick(focus, Qt::Key_Backspace);
            break;
        case Ref::Paste:
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            break;
        default:
            break;
        }
    }

    // Where a typed cell is stored: its table's column and line; none for a cell the save never stores.
    std::optional<std::pair<QString, int>> storedAt(int tab, QPoint cell) const
    {
        if (const ListTableDescription *l = list(tab)) {
            // The bounds test comes first because the later ones index columns with the same
            // value.
            if (cell.x() >= l->columns.size() || !l->columns[cell.x()].editor || l->columns[cell.x()].stored.isEmpty())
                return std::nullopt;
            return std::pair(l->columns[cell.x()].stored, cell.y() - l->rowOffset());
        }
        const auto form = std::get<FixedFormDescription>(TableDescriptions::of(tables().table(tab), tables().traits()));
        for (const FixedFormDescription::Cell &c : form.cells)
            if (c.column == cell.x() && c.row == cell.y() && !c.stored.isEmpty())
                return std::pair(c.stored, 1);
        return std::nullopt;
    }
    // How the stored column keeps its values.
    ColumnKind storedKind(int tab, const QString &column) const
    {
        const ColumnMetadata *metadata = TableSchema::find(tables().table(tab).dbTable())->column(column);
        // A column the schema does not list counts as text, so readable accepts anything for it.
        return metadata ? metadata->kind : ColumnKind::Text;
    }
    // Whether the save can read the typed text into the column.
    static bool readable(ColumnKind kind, const QString &text)
    {
        return kind == ColumnKind::Text || kind == ColumnKind::Date || Currency::parse(text).has_value();
    }
    // Empty when what 保存 stored for the cell is what its text says, else what was stored.
    QString storedDiffers(int tab, QPoint cell, const QString &text) const
    {
        const auto at = storedAt(tab, cell);
        if (!at)
            return {};
        // Column and table names are put into the statement itself, since a placeholder can only
        // stand for a value; the line number is bound.
        const QVariant value = Query::scalar(
            year(), QStringLiteral("select %1 from tbl%2 where nLineID = ?").arg(at->first).arg(tables().table(tab).dbTableNumber),
            {at->second});
        switch (storedKind(tab, at->first)) {
        case ColumnKind::Text:
            // The 2010 layout stores an empty text as a blank.
            return value.toString().trimmed() == text ? QString() : value.toString();
        case ColumnKind::Date:
            // Compared in the form shown on screen, so the stored format of a date does not
            // matter.
            return Dates::display(Dates::fromStored(value)) == text ? QString() : value.toString();
        default:
            // Compared as amounts, not as strings. A text that does not parse counts as a default
            // Currency, so ask readable first, as runAgainstModel does.
            return Currency::fromVariant(value) == Currency::parse(text).value_or(Currency()) ? QString()
                                                                                              : value.toString();
        }
    }

    bool layout2010;
    // Declared before the fixtures, so it is destroyed after them.
    QWidget owner;
    std::unique_ptr<EntryWindowFixture<TfrmInReport>> current;
    std::unique_ptr<EntryWindowFixture<TfrmInReportO>> legacy;
};


/*
 * Types keys into the entry windows, then checks both what the grid cells show and what 保存 stores.
 * The table of typed sequences is used twice: each row first runs against the key model, then in a
 * fresh window whose cells, beeps and stored values are compared with the row's own expectations.
 * A sweep gives every typing cell its own figure, text, date or pick and looks for it again after
 * a save and a reopening. The remaining tests cover the end of a full list, the caret inside an
 * editor opened by F2, and counts typed with decimals. Keys go to the widget that has the focus,
 * so a window has to be active and a cell current before the first key.
 */
#include "KeyModelRun.h"
#include "core/entry/ListTableRows.h"
#include "ui/common/AppSetup.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

// One key as a keyboard sends it, to whatever has the keyboard focus now.
void press(const QString &key)
{
    // Looked up afresh for each key, because a key can move the focus: after F2 it is in the
    // cell's line edit, after Esc the grid has no editor open. A failed check here returns from
    // press only, and the calling test runs on to its next line.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, qPrintable(QStringLiteral("nothing has the focus for %1").arg(key)));
    const QList<KeyStroke> strokes = parseKeys(key);
    // One key per call, so a figure such as 3.5 has to be passed character by character.
    QVERIFY(strokes.size() == 1);
    static const KeyWindow *none = nullptr;
    Q_UNUSED(none);
    switch (strokes[0].key) {
    // The text carries the character and the key code stays unknown, so that any character can be
    // sent, also one that has no Qt key code.
    case GridKeysReference::Key::Char:
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, strokes[0].text, Qt::NoModifier);
        break;
    case GridKeysReference::Key::Enter:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case GridKeysReference::Key::Tab:
        QTest::keyClick(focus, Qt::Key_Tab);
        break;
    case GridKeysReference::Key::Right:
        QTest::keyClick(focus, Qt::Key_Right);
        break;
    case GridKeysReference::Key::Left:
        QTest::keyClick(focus, Qt::Key_Left);
        break;
    case GridKeysReference::Key::F2:
        QTest::keyClick(focus, Qt::Key_F2);
        break;
    case GridKeysReference::Key::Esc:
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
    // A key without a case above fails the test rather than being dropped unnoticed.
    default:
        QFAIL(qPrintable(key));
    }
}

// A sequence users typed that lost, joined or overwrote figures, as a row of the key table: the keys from the start
// cell, then the cells' texts, in the window and as 保存 stored them.
struct Typed
{
    // Becomes the name of the data row, by which a single sequence can be run from the command
    // line.
    const char *name;
    const char *year;
    int tab;
    // Column first, then grid row, both counted from 0 and including the header rows; the points
    // in cells are read the same way.
    QPoint start;
    int lines; // a list's lines before the first key
    const char *keys;
    // An empty text is an expectation too: that cell must have stayed empty, which catches a
    // figure that landed in the wrong place.
    QList<std::pair<QPoint, QString>> cells;
    // The exact number of refused keys in the whole sequence. Left at 0, it demands that no key
    // was refused.
    int beeps = 0;
};

const QList<Typed> &typedSequences()
{
    // To read a row: "3100 Right 5100 Enter" starts at (7, 3), the last column. Right commits 3100
    // but has nowhere to go, so it beeps once and the cell stays current; 5100 then replaces the
    // amount, and the row expects 5100 and one beep. In the row with Down on the last line, both
    // Downs and the final Enter are refused, hence three beeps, and only 333 is left.
    static const QList<Typed> rows{
        {"表六 two projects, 增行 between", "2015", 5, {1, 3}, 1,
         "P001 Tab Promo Tab 2015-01-01 Tab 2015-12-31 Tab Content Tab 30000 Tab 25000 Tab 增行 "
         "P002 Tab Next Tab 2015-02-01 Tab 2015-11-30 Tab More Tab 1000 Tab 900 Enter",
         // Tab after a line's last amount opens line 4; 增行 adds line 5 and goes there.
         {{{1, 3}, "P001"}, {{2, 3}, "Promo"}, {{3, 3}, "2015-01-01"}, {{4, 3}, "2015-12-31"}, {{6, 3}, "30000"},
          {{7, 3}, "25000"}, {{1, 4}, ""}, {{1, 5}, "P002"}, {{3, 5}, "2015-02-01"}, {{6, 5}, "1000"}, {{7, 5}, "900"}},
         1},
        {"表二 a column typed with Enter from 行次14", "2015", 1, {2, 3}, 0,
         "200 Tab Up 1000 Enter 2000 Enter 3000 Enter",
         {{{2, 3}, "200"}, {{5, 2}, "1000"}, {{5, 3}, "2000"}, {{5, 4}, "3000"}}},
        {"表一 an arrow at the last column", "2015", 0, {7, 3}, 0, "3100 Right 5100 Enter",
         {{{7, 3}, "5100"}}, 1},
        {"表一 Enter down 其他应收款, then Right", "2015", 0, {6, 3}, 0, "3100 Enter 4100 Right 5100 Enter",
         {{{6, 3}, "3100"}, {{6, 7}, "4100"}, {{7, 7}, "5100"}}},
        {"表三 Down on the last line", "2015", 2, {6, 4}, 2, "111 Down 222 Down 333 Enter",
         {{{6, 4}, "333"}, {{6, 3}, ""}}, 3},
        {"表一 Shift+Enter", "2015", 0, {2, 4}, 0, "100 Shift+Enter 200 Enter", {{{2, 4}, "100"}, {{2, 3}, "200"}}},
        {"表三 Shift+Enter", "2015", 2, {6, 4}, 2, "100 Shift+Enter 200 Enter", {{{6, 4}, "100"}, {{6, 3}, "200"}}},
        {"2010 表三 Shift+Enter", "2010", 2, {6, 4}, 2, "100 Shift+Enter 200 Enter", {{{6, 4}, "100"}, {{6, 3}, "200"}}},
        {"表一 Ctrl+Enter stays", "2015", 0, {2, 4}, 0, "100 Ctrl+Enter 200 Enter", {{{2, 4}, "200"}}},
        {"表十一 Enter from the last plan", "2015", 10, {4, 10}, 0, "7 Enter 88 Enter", {{{4, 10}, "7"}, {{4, 0}, "88"}}},
        {"表九 a line typed with Tab", "2015", 8, {1, 4}, 1, "Who Tab Why Tab 100 Tab 200 Tab Recv Tab Why2 Tab 300 Tab 400 Enter",
         {{{1, 4}, "Who"}, {{2, 4}, "Why"}, {{3, 4}, "100"}, {{4, 4}, "200"}, {{6, 4}, "Recv"}, {{7, 4}, "Why2"},
          {{8, 4}, "300"}, {{9, 4}, "400"}},
         1},
        {"an autosave between two digits", "2015", 0, {2, 3}, 0, "1 2 autosave 3 4 5 Enter", {{{2, 3}, "12345"}}},
        {"表十 Enter down 全年累计数", "2015", 9, {4, 1}, 0, "3 Enter 5 Enter 7 Enter 9 Enter",
         {{{4, 1}, "3"}, {{4, 2}, "5"}, {{4, 3}, "7"}, {{4, 4}, "9"}, {{5, 1}, ""}, {{5, 2}, ""}}},
        {"2010 表九 Enter down 全年累计数", "2010", 8, {4, 1}, 0, "3 Enter 5 Enter 7 Enter 9 Enter",
         {{{4, 1}, "3"}, {{4, 2}, "5"}, {{4, 3}, "7"}, {{4, 4}, "9"}, {{5, 1}, ""}}},
        {"1e3 in an amount", "2015", 0, {2, 4}, 0, "1 e 3 Enter", {{{2, 4}, "13"}}, 1},
        {"a full-width digit", "2015", 0, {2, 4}, 0, "３ ． ５ Enter", {{{2, 4}, "3.5"}}},
        {"12.345 in an amount", "2015", 0, {2, 3}, 0, "1 2 . 3 4 5 Enter", {{{2, 3}, "5.00"}}},
        {"2. in a count", "2015", 4, {6, 3}, 1, "2 . Enter", {{{6, 3}, ""}}, 1},
        {"Home and End keep to cells that take typing", "2015", 2, {6, 3}, 1, "Home 7 End 9 Enter",
         {{{1, 3}, "7"}, {{15, 3}, "9"}}, 1},
        {"a pick list takes no figure", "2015", 2, {3, 3}, 1, "2 . Esc", {{{3, 3}, ""}}, 2},
        {"text from an input method on a label", "2015", 0, {0, 3}, 0, "ime:现 7 Enter 8 Enter", {{{2, 3}, "8"}}, 2},
    };
    return rows;
}

} // namespace

// The tests share no members; each opens a window of its own, and several rely on its starting
// figures, such as the 5.00 in 表一's cell (2, 3).
class TestGridKeys : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, when QTEST_MAIN has already created the application object
    // that qApp points to.
    void initTestCase() { SetUpApplication(*qApp); }

    // Each sequence, key by key into whatever has the focus: the cells hold what was typed where it was typed, the
    // window agrees with the key model after every key, and 保存 stores the cells.
    void typedSequencesKeepEveryFigure_data()
    {
        // Only the index travels with the data row; the test looks the sequence up in the same
        // static list, so the order there does not matter.
        QTest::addColumn<int>("row");
        for (int i = 0; i < typedSequences().size(); ++i)
            QTest::addRow("%s", typedSequences()[i].name) << i;
    }
    void typedSequencesKeepEveryFigure()
    {
        QFETCH(int, row);
        const Typed &t = typedSequences()[row];
        // The keys hold Chinese button names and full-width digits, so they are read as UTF-8; the
        // year is plain ASCII.
        const QList<KeyStroke> keys = parseKeys(QString::fromUtf8(t.keys));

        // The window against the model, key by key.
        KeyModelRun::Run run{QString::fromLatin1(t.year), t.tab, 0, t.start, t.lines, keys};
        // An empty answer means agreement; otherwise the text describes the first difference and
        // becomes the failure message.
        const QString differs = KeyModelRun::runAgainstModel(run);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        // The window against what the user meant.
        KeyWindow w(run.year);
        w.pickTab(t.tab);
        QVERIFY(w.activate());
        ReportGrid *grid = w.grid(t.tab);
        // Only list tabs have a description; on the others the pointer is null and no line is
        // added. Lines are added until the grid has the header rows plus the number the sequence
        // asks for.
        if (const ListTableDescription *list = w.list(t.tab))
            while (grid->cells().rowCount() < list->firstLine() + t.lines)
                w.button("AdvbnAddRow")->click();
        w.click(t.tab, t.start);
        // Attached after the lines are added and the start cell is clicked, so that only the typed
        // keys are counted.
        QSignalSpy beeps(grid, &ReportGrid::keyRefused);
        for (const KeyStroke &key : keys) {
            w.send(key.key, key.text);
            // Two rounds, so that work posted while the first round runs can finish before the
            // next key arrives.
            QApplication::processEvents();
            QApplication::processEvents();
        }
        QCOMPARE(beeps.size(), t.beeps);
        // Checked before the save, so that a failure here points to the typing and one further
        // down to the storing.
        for (const auto &[cell, text] : t.cells)
            QVERIFY2(grid->cells().cellText(cell.x(), cell.y()) == text,
                     qPrintable(QStringLiteral("(%1, %2) holds \"%3\", not \"%4\"")
                                    .arg(cell.x()).arg(cell.y()).arg(grid->cells().cellText(cell.x(), cell.y()), text)));
        w.button("AdvbnSave")->click();
        // Only a box that reports a failure counts against the save; other messages may appear.
        for (const QString &box : w.shown())
            QVERIFY2(!box.contains(QStringLiteral("失败")), qPrintable(box));
        for (const auto &[cell, text] : t.cells) {
            // An empty answer means the stored value agrees with the text; anything else is the
            // value shown in the message.
            const QString stored = w.storedDiffers(t.tab, cell, text);
            QVERIFY2(stored.isEmpty(), qPrintable(QStringLiteral("(%1, %2) stored \"%3\", not \"%4\"")
                                                      .arg(cell.x()).arg(cell.y()).arg(stored, text)));
        }
    }

    // Every cell of every tab of both windows: one that takes typing keeps what its editor takes through 保存 and a
    // new opening of the window; every other cell refuses a typed key and an input method's text with a beep and
    // keeps its text.
    void everyCellTakesWhatItStores_data()
    {
        // Gives 20 rows, 11 tabs for 2015 and 9 for 2010. The tab is counted from 0 and the row's
        // name from 1, so "2015 表11" is tab 10.
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("tab");
        for (const char *year : {"2015", "2010"})
            for (int tab = 0; tab < (QByteArray(year) == "2015" ? 11 : 9); ++tab)
                QTest::addRow("%s 表%d", year, tab + 1) << QString::fromLatin1(year) << tab;
    }
    void everyCellTakesWhatItStores()
    {
        QFETCH(QString, year);
        QFETCH(int, tab);
        KeyWindow w(year);
        w.pickTab(tab);
        QVERIFY(w.activate());
        ReportGrid *grid = w.grid(tab);
        ReportGridModel &cells = grid->cells();
        // Makes sure a list tab has at least two lines, so that its line cells are there to be
        // tried.
        if (const ListTableDescription *list = w.list(tab))
            while (cells.rowCount() < list->firstLine() + 2)
                w.button("AdvbnAddRow")->click();
        QSignalSpy beeps(grid, &ReportGrid::keyRefused);

        // What each cell that takes typing gets, told apart from every other cell's.
        std::map<std::pair<int, int>, QString> typed;
        int k = 0;
        for (int r = cells.fixedRows(); r < cells.rowCount(); ++r) {
            // Starts at column 0 and not at the first unfrozen one, because a frozen column may
            // hold cells that take typing.
            for (int c = 0; c < cells.columnCount(); ++c) {
                if (!cells.takesTypingThawed(c, r))
                    continue;
                // A cell that accepts typing without a place in the database would lose the user's
                // entry, so this fails before anything is typed.
                const auto at = w.storedAt(tab, {c, r});
                QVERIFY2(at, qPrintable(QStringLiteral("(%1, %2) takes typing, but the save stores nothing of it").arg(c).arg(r)));
                const CellEditor editor = cells.cellEditorThawed(c, r);
                const ColumnKind kind = w.storedKind(tab, at->first);
                ++k;
                QString keys;
                // The pick list is tested first, whatever kind of value is stored, since it is
                // filled by choosing. With 3 items, k = 1 gives two Downs and k = 3 gives one, so
                // at least one is always sent. Dates run through days 1 to 28, k = 1 giving
                // 2015-03-02. Counts get whole numbers because they refuse decimals; other amounts
                // get k with .25, which also tries the decimals.
                if (editor.kind == edComboList)
                    keys = QStringLiteral("F2 ") + QStringList(k % editor.items.size() + 1, QStringLiteral("Down")).join(' ');
                else if (kind == ColumnKind::Date)
                    keys = QStringLiteral("2015-03-%1").arg(k % 28 + 1, 2, 10, QLatin1Char('0'));
                else if (kind == ColumnKind::Text)
                    keys = QStringLiteral("ime:项目%1").arg(k);
                else if (!editor.countCellName.isEmpty() || editor.kind == edNumeric)
                    keys = QString::number(k);
                else
                    keys = QStringLiteral("%1.25").arg(k);
                w.click(tab, {c, r});
                // Without this, keys meant for one cell could go to another and the failure would
                // show up far from its cause.
                QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(c, r));
                // Ctrl+Enter commits and stays in the cell, so the last line causes no beep and no
                // move.
                for (const KeyStroke &key : parseKeys(keys + QStringLiteral(" Ctrl+Enter"))) {
                    w.send(key.key, key.text);
                    QApplication::processEvents();
                }
                // Remembers what the cell shows, not the keys sent: a pick list shows the chosen
                // item, and the text may be formatted.
                const QString took = cells.cellText(c, r);
                typed[std::pair(c, r)] = took;
                QVERIFY2(!took.isEmpty(), qPrintable(QStringLiteral("(%1, %2) took nothing of %3").arg(c).arg(r).arg(keys)));
            }
        }
        QCOMPARE(beeps.size(), 0);

        // The other cells below the frozen rows and right of the frozen columns, as a user can make them current.
        for (int r = cells.fixedRows(); r < cells.rowCount(); ++r) {
            for (int c = cells.fixedColumns(); c < cells.columnCount(); ++c) {
                // Of a merged block only the top left cell is tried; the other cells in it are
                // covered by that one.
                if (cells.takesTypingThawed(c, r) || cells.mergeAt(c, r).topLeft() != QPoint(c, r))
                    continue;
                grid->selectCell(c, r);
                grid->setFocus();
                const QString before = cells.cellText(c, r);
                // Cleared after the selection, so that the two beeps expected below belong to the
                // digit and the input method's text.
                beeps.clear();
                w.send(GridKeysReference::Key::Char, QStringLiteral("7"));
                w.send(GridKeysReference::Key::Ime, QStringLiteral("现"));
                QVERIFY2(beeps.size() == 2, qPrintable(QStringLiteral("(%1, %2): %3 beeps").arg(c).arg(r).arg(beeps.size())));
                QVERIFY2(!grid->openEditor() && cells.cellText(c, r) == before, qPrintable(QStringLiteral("(%1, %2) took a key").arg(c).arg(r)));
            }
        }

        w.button("AdvbnSave")->click();
        for (const QString &box : w.shown())
            QVERIFY2(!box.contains(QStringLiteral("失败")), qPrintable(box));
        w.reopen();
        w.pickTab(tab);
        // Fetched again from the reopened window; the grid and cells used above are not touched
        // after the reopening.
        const ReportGridModel &again = w.grid(tab)->cells();
        for (const auto &[at, text] : typed) {
            const QString loaded = again.cellText(at.first, at.second);
            // Amounts are compared as numbers, so 7 and 7.00 count as equal. A text that is no
            // number has to come back exactly.
            const auto number = Currency::parse(text);
            const bool same = loaded == text || (number && Currency::parse(loaded) == number);
            QVERIFY2(same, qPrintable(QStringLiteral("(%1, %2) typed \"%3\", shows \"%4\" when opened again")
                                          .arg(at.first).arg(at.second).arg(text, loaded)));
        }
    }

    // Tab at the last cell of a full list's last line commits the figure, beeps and stays: no line is added.
    void tabAtAFullListsEndStays()
    {
        const int last = ListTableRows::mostLines + 2; // the grid row, and nLineID, of the last line
        // Fills the table before the window loads it: the recursive query counts from 3, the first
        // line's number, up to last, which makes exactly mostLines lines with projects P3, P4 and
        // so on.
        KeyWindow w(QStringLiteral("2015"),
                    QStringLiteral("with recursive n(i) as (select 3 union all select i + 1 from n where i < %1) "
                                   "insert into tbl6 (nLineID, sProjectID) select i, 'P' || i from n")
                        .arg(last));
        const int tab = 5;
        w.pickTab(tab);
        QVERIFY(w.activate());
        ReportGrid *grid = w.grid(tab);
        QCOMPARE(grid->cells().rowCount(), last + 1);
        const int column = grid->cells().columnCount() - 1; // 实际支出数
        w.click(tab, {column, last});
        QSignalSpy beeps(grid, &ReportGrid::keyRefused);
        for (const KeyStroke &key : parseKeys(QStringLiteral("77 Tab")))
            w.send(key.key, key.text);
        // The digits are accepted silently, so the single beep is the Tab's.
        QCOMPARE(beeps.size(), 1);
        QCOMPARE(grid->cells().rowCount(), last + 1);
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(column, last));
        // With the editor closed, the 77 read below is the committed cell text and not something
        // still being edited.
        QVERIFY(!grid->openEditor());
        QCOMPARE(grid->cells().cellText(column, last), QStringLiteral("77"));
    }

    // F2 opens 现金 年初数 of 表一 for its caret: Left and Right move it and the cell stays current; Esc puts the
    // amount back. Opened so again, a digit typed where the caret stands joins the figure, which Enter stores.
    void f2KeepsTheArrowsForTheCaret()
    {
        KeyWindow w(QStringLiteral("2015"));
        w.pickTab(0);
        ReportGrid *grid = w.grid(0);
        w.window()->activateWindow();
        // Activation is asynchronous; a key pressed too early would find no focused widget.
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        w.click(0, {2, 3});
        press("F2");
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("5.00"));
        press("Left");
        press("Left");
        // The caret starts behind "5.00", at 4, and two Lefts bring it to 2.
        QCOMPARE(editor->cursorPosition(), 2);
        press("Right");
        QCOMPARE(editor->cursorPosition(), 3);
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(2, 3));
        // The same editor is still open, so the arrows were handled inside it and did not commit
        // or reopen the cell.
        QCOMPARE(grid->openEditor(), editor);
        QCOMPARE(grid->cells().cellText(2, 3), QStringLiteral("5.00"));
        press("Esc");
        QVERIFY(!grid->openEditor());
        QCOMPARE(grid->cells().cellText(2, 3), QStringLiteral("5.00"));

        press("F2");
        // From 4 back to 1, between the 5 and the point, so that the typed 1 makes 51.00.
        for (int i = 0; i < 3; ++i)
            press("Left");
        press("1");
        press("Enter");
        QCOMPARE(grid->cells().cellText(2, 3), QStringLiteral("51.00"));
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(2, 4)); // down the column
        w.button("AdvbnSave")->click();
        // Grid row 3 is the first line of 表一, stored with nLineID 1.
        QCOMPARE(Query::scalar(w.year(), "select E0 from tbl1 where nLineID = 1").toDouble(), 51.0);
    }

    // A count typed with decimals into 表五's 专家人次 is refused when the key leaves the cell, saying why: the cell
    // keeps its count and stays current, and 保存 stores the count it held.
    void countWithDecimalsIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::newRow("3.5 Enter") << "3.5" << "Enter";
        QTest::newRow("2.5 Tab") << "2.5" << "Tab";
        QTest::newRow("2.5 Right") << "2.5" << "Right";
    }
    void countWithDecimalsIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        // The line is inserted before the window loads, so the cell starts with a count of 4 that
        // a refusal has to preserve.
        KeyWindow w(QStringLiteral("2015"),
                    QStringLiteral("insert into tbl5 (nLineID, sProjectID, nExpertNumber) values (3, 'P-1', 4)"));
        w.pickTab(4);
        ReportGrid *grid = w.grid(4);
        const ReportGridModel &cells = grid->cells();
        // Found by its caption in row 0 rather than by a fixed number; if no caption matches, the
        // loop ends at columnCount and the check after it fails.
        int column = 0;
        while (column < cells.columnCount() && cells.cellText(column, 0) != QStringLiteral("专家人次"))
            ++column;
        QVERIFY(column < cells.columnCount());
        QCOMPARE(cells.cellText(column, 3), QStringLiteral("4"));
        w.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        w.click(4, {column, 3});
        for (const QChar ch : typed)
            press(ch);
        // The editor does accept the decimals while typing; the refusal comes only with the key
        // that leaves the cell.
        QCOMPARE(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text(), typed);
        press(key);
        // Waits for the box, which may appear only after the key press has returned.
        QTRY_VERIFY(!w.shown().isEmpty());
        QCOMPARE(w.shown().size(), 1);
        QVERIFY2(w.shown().first().contains(QStringLiteral("专家人次")) && w.shown().first().contains(QStringLiteral("“%1”不是整数").arg(typed)),
                 qPrintable(w.shown().first()));
        QCOMPARE(cells.cellText(column, 3), QStringLiteral("4"));
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(column, 3));
        QVERIFY(!grid->openEditor());
        w.button("AdvbnSave")->click();
        // Exactly the old 4, neither a rounded nor a cut-off form of the refused figure.
        QCOMPARE(Query::scalar(w.year(), "select nExpertNumber from tbl5 where nLineID = 3").toInt(), 4);
    }
};

// Supplies a main that creates the application and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGridKeys)
#include "tst_grid_keys.moc"

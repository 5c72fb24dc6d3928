#include "core/data/Query.h"
#include "core/entry/EntryTables.h"
#include "core/entry/FixedFormDescription.h"
#include "core/entry/JointReviewComputation.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableDescriptions.h"
#include "core/grid/ReportGridModel.h"
#include "EntryWindowFixture.h"
#include "ui/common/AppSetup.h"
#include "ui/common/ReportGrid.h"
#include "ui/entry/TfrmInReport.h"
#include "ui/entry/TfrmInReportO.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>

namespace {

// Where a sequence of keys starts: the first cell from which every figure falls on a cell that takes figures, the
// last cell that takes typing of a line (the first such line), or the last such cell of the grid.
enum class Start { First, LastOfLine, LastOfGrid };

// The key sequences typed on every tab of both entry windows, key by key into whatever has the keyboard focus.
const struct Sequence
{
    const char *keys;
    Start start;
} kSequences[] = {
    {"7 Tab 8 Tab 9", Start::First},
    {"7 Tab -20 Tab 88 Tab", Start::First},
    {"7 Shift+Tab 8 Shift+Tab 9", Start::LastOfLine},
    {"7 Right 8 Right 9", Start::First},
    {"7 Enter 8 Enter 9 Enter", Start::First},
    {"7 Tab Right 9", Start::First},
    {"7 Tab 8 Enter 9", Start::LastOfLine}, // over the end of the line onto the next one
    {"7 Enter 8 Tab 9", Start::LastOfLine},
    {"7 Tab 8", Start::LastOfGrid},         // on from the grid's last cell
};

// A cell the user types into, as the table's description has it.
struct TypedCell
{
    QPoint at; // x = column, y = row
    bool takesFigures; // a text, amount or count: not a date nor a pick from a list
    QString stored;    // its column in the table's record (a list line's), to read the save back
};

bool takesFigures(EditorKind editor)
{
    return editor == edNormal || editor == edFloatEditBtn || editor == edNumeric;
}

// Either entry window of a year, with two lines in each list table.
struct KeyWindow
{
    // A statement may run on the year before the window opens.
    explicit KeyWindow(const QString &year, const QString &beforeOpening = {}) : layout2010(year.toInt() <= 2010)
    {
        if (layout2010)
            legacy = std::make_unique<EntryWindowFixture<TfrmInReportO>>(year);
        else
            current = std::make_unique<EntryWindowFixture<TfrmInReport>>(year);
        if (!beforeOpening.isEmpty())
            (layout2010 ? legacy->fixture : current->fixture).sql(beforeOpening);
        if (layout2010)
            legacy->open(&owner);
        else
            current->open();
    }
    ~KeyWindow()
    {
        current.reset();
        legacy.reset();
    }

    QWidget *window() const { return layout2010 ? static_cast<QWidget *>(legacy->window.get()) : current->window.get(); }
    EntryTables &tables() const { return layout2010 ? legacy->window->tables() : current->window->tables(); }
    ReportGrid *grid(int tab) const { return layout2010 ? legacy->window->grid(tab) : current->window->grid(tab); }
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

    // The tab's cells that take typing, in reading order; a list table gets two lines first.
    QList<TypedCell> typedCells(int tab) const
    {
        pickTab(tab);
        const ReportGridModel &cells = grid(tab)->cells();
        QList<TypedCell> typed;
        if (const ListTableDescription *list = tables().routines(tab).listDescription()) {
            while (cells.rowCount() < list->firstLine() + 2)
                button("AdvbnAddRow")->click();
            for (int row = list->firstLine(); row < cells.rowCount(); ++row)
                for (int c = 0; c < list->columns.size(); ++c)
                    if (list->columns[c].editor)
                        typed.append({QPoint(c, row), takesFigures(*list->columns[c].editor), list->columns[c].stored});
            return typed;
        }
        const auto form = std::get<FixedFormDescription>(TableDescriptions::of(tables().table(tab), tables().traits()));
        for (const FixedFormDescription::Cell &cell : form.cells) {
            if (cell.column == FixedFormDescription::NoCell || cell.role != FixedFormDescription::Role::Entered)
                continue;
            // 表十一's remark takes typing, but every save stores the remark it computes instead: it takes no
            // figures here.
            const bool remark = tables().table(tab).id == ReportTableId::JointReview
                                && cell.column == JointReviewComputation::RemarkColumn
                                && cell.row == JointReviewComputation::RemarkRow;
            typed.append({QPoint(cell.column, cell.row), !remark && takesFigures(cell.editor), cell.stored});
        }
        std::sort(typed.begin(), typed.end(), [](const TypedCell &a, const TypedCell &b) {
            return std::pair(a.at.y(), a.at.x()) < std::pair(b.at.y(), b.at.x());
        });
        return typed;
    }

    // The stored value of a typed cell after 保存, as text.
    QString stored(int tab, const TypedCell &cell) const
    {
        const ReportTable &table = tables().table(tab);
        const ListTableDescription *list = tables().routines(tab).listDescription();
        const QString select = QStringLiteral("select %1 from tbl%2 where nLineID = ?").arg(cell.stored).arg(table.dbTableNumber);
        return Query::scalar(year(), select, {list ? cell.at.y() - list->rowOffset() : 1}).toString();
    }

    // Clicks the cell as a user does: scrolled into view, on the grid or on the frozen part over it.
    void click(int tab, QPoint cell) const
    {
        ReportGrid *g = grid(tab);
        const QModelIndex index = g->cells().index(cell.y(), cell.x());
        static_cast<QTableView *>(g)->scrollTo(index);
        QApplication::processEvents();
        const QPoint inGrid = g->viewport()->mapTo(g, g->visualRect(index).center());
        QWidget *target = g->childAt(inGrid);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(g, inGrid));
    }

    bool layout2010;
    QWidget owner;
    std::unique_ptr<EntryWindowFixture<TfrmInReport>> current;
    std::unique_ptr<EntryWindowFixture<TfrmInReportO>> legacy;
};

// One key as a keyboard sends it, to whatever has the keyboard focus now.
void press(const QString &key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, qPrintable(QStringLiteral("nothing has the focus for %1").arg(key)));
    if (key == QLatin1String("Tab"))
        QTest::keyClick(focus, Qt::Key_Tab);
    else if (key == QLatin1String("Shift+Tab"))
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (key == QLatin1String("Enter"))
        QTest::keyClick(focus, Qt::Key_Return);
    else if (key == QLatin1String("Right"))
        QTest::keyClick(focus, Qt::Key_Right);
    else if (key == QLatin1String("Left"))
        QTest::keyClick(focus, Qt::Key_Left);
    else if (key == QLatin1String("F2"))
        QTest::keyClick(focus, Qt::Key_F2);
    else if (key == QLatin1String("Esc"))
        QTest::keyClick(focus, Qt::Key_Escape);
    else
        QTest::keyClick(focus, key.at(0).toLatin1());
}

// Where each figure of the keys lands, walking the typed cells as a spreadsheet does from index start: Tab and
// Enter to the next (from the last to the first), Shift+Tab to the previous, Right to the next one on the same
// line. None when a figure would fall on a cell that takes no figures, or Right finds no cell.
std::optional<std::map<int, QString>> landings(const QList<TypedCell> &typed, int start, const QStringList &keys)
{
    std::map<int, QString> figures; // by index into typed
    const int n = int(typed.size());
    int at = start;
    for (const QString &key : keys) {
        if (key == QLatin1String("Tab") || key == QLatin1String("Enter")) {
            at = (at + 1) % n;
        } else if (key == QLatin1String("Shift+Tab")) {
            at = (at + n - 1) % n;
        } else if (key == QLatin1String("Right")) {
            if (at + 1 >= n || typed[at + 1].at.y() != typed[at].at.y())
                return std::nullopt;
            ++at;
        } else {
            if (!typed[at].takesFigures || figures.count(at))
                return std::nullopt;
            figures[at] = key;
        }
    }
    return figures;
}

QString nameOf(const TypedCell &cell)
{
    return QStringLiteral("(%1, %2)").arg(cell.at.x()).arg(cell.at.y());
}

} // namespace

class TestGridKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // Each sequence of keys, typed on every tab of the 2015 and the 2010 window from the cell its start names,
    // each key to whatever has the focus then: every figure lands in its own cell in the order typed, the cell
    // moved onto is in view, no other typed cell changes, the tab stays, and 保存 stores each figure.
    void keySequencesOnEveryTab_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("start");
        for (const QString year : {"2015", "2010"}) {
            const int tabs = year == QLatin1String("2015") ? 11 : 9;
            for (int tab = 0; tab < tabs; ++tab)
                for (const Sequence &s : kSequences)
                    QTest::addRow("%s 表%d %s", qPrintable(year), tab + 1, s.keys)
                        << year << tab << QString::fromLatin1(s.keys) << int(s.start);
        }
    }
    void keySequencesOnEveryTab()
    {
        QFETCH(QString, year);
        QFETCH(int, tab);
        QFETCH(QString, keys);
        QFETCH(int, start);
        KeyWindow w(year);
        const QList<TypedCell> typed = w.typedCells(tab);
        QVERIFY(!typed.isEmpty());
        const QStringList sequence = keys.split(QLatin1Char(' '));

        // The start, and where the figures must land.
        int from = -1;
        std::map<int, QString> expected;
        for (int i = 0; i < typed.size() && from < 0; ++i) {
            const bool lastOfLine = i + 1 == typed.size() || typed[i + 1].at.y() != typed[i].at.y();
            if ((Start(start) == Start::LastOfLine && !lastOfLine)
                || (Start(start) == Start::LastOfGrid && i + 1 != typed.size()))
                continue;
            if (const auto figures = landings(typed, i, sequence)) {
                from = i;
                expected = *figures;
            }
        }
        if (from < 0)
            QSKIP("no line of this table has cells enough for the keys");

        ReportGrid *grid = w.grid(tab);
        const ReportGridModel &cells = grid->cells();
        QStringList before;
        for (const TypedCell &cell : typed)
            before << cells.cellText(cell.at.x(), cell.at.y());
        w.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        w.click(tab, typed[from].at);
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), typed[from].at);

        for (const QString &key : sequence) {
            const bool figure = key.at(0).isDigit() || key.at(0) == QLatin1Char('-');
            if (figure) {
                for (const QChar ch : key)
                    press(ch);
            } else {
                press(key);
            }
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(w.pages()->currentIndex(), tab);
            if (figure)
                continue;
            // The current cell shows whole, clear of the frozen rows and columns.
            const QModelIndex current = grid->currentIndex();
            QVERIFY(current.isValid());
            int frozenWidth = 0;
            int frozenHeight = 0;
            for (int c = 0; c < cells.fixedColumns(); ++c)
                frozenWidth += grid->columnWidth(c);
            for (int r = 0; r < cells.fixedRows(); ++r)
                frozenHeight += grid->rowHeight(r);
            const QRect shown = grid->visualRect(current);
            QVERIFY2(shown.left() >= frozenWidth && shown.top() >= frozenHeight
                         && shown.right() < grid->viewport()->width() && shown.bottom() < grid->viewport()->height(),
                     qPrintable(QStringLiteral("after %1 the cell (%2, %3) lies at %4,%5 %6x%7 in %8 (%9 of %10)")
                                    .arg(key)
                                    .arg(current.column())
                                    .arg(current.row())
                                    .arg(shown.left())
                                    .arg(shown.top())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(grid->viewport()->height())
                                    .arg(grid->verticalScrollBar()->value())
                                    .arg(grid->verticalScrollBar()->maximum())));
        }

        for (int i = 0; i < typed.size(); ++i) {
            const auto found = expected.find(i);
            const QString want = found != expected.end() ? found->second : before[i];
            QVERIFY2(cells.cellText(typed[i].at.x(), typed[i].at.y()) == want,
                     qPrintable(QStringLiteral("from %1: %2 holds \"%3\", not \"%4\"")
                                    .arg(nameOf(typed[from]), nameOf(typed[i]),
                                         cells.cellText(typed[i].at.x(), typed[i].at.y()), want)));
        }
        w.button("AdvbnSave")->click();
        for (const auto &[i, figure] : expected)
            QVERIFY2(w.stored(tab, typed[i]) == figure,
                     qPrintable(QStringLiteral("%1 stored \"%2\", not \"%3\"")
                                    .arg(nameOf(typed[i]), w.stored(tab, typed[i]), figure)));
    }

    // F2 opens 现金 年初数 of 表一 for its caret: Left and Right move it and the cell stays current; Esc puts the
    // amount back. Opened so again, a digit typed where the caret stands joins the figure, which Enter stores.
    void f2KeepsTheArrowsForTheCaret()
    {
        KeyWindow w(QStringLiteral("2015"));
        w.pickTab(0);
        ReportGrid *grid = w.grid(0);
        w.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        w.click(0, {2, 3});
        press("F2");
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("5.00"));
        press("Left");
        press("Left");
        QCOMPARE(editor->cursorPosition(), 2);
        press("Right");
        QCOMPARE(editor->cursorPosition(), 3);
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(2, 3));
        QCOMPARE(grid->openEditor(), editor);
        QCOMPARE(grid->cells().cellText(2, 3), QStringLiteral("5.00"));
        press("Esc");
        QVERIFY(!grid->openEditor());
        QCOMPARE(grid->cells().cellText(2, 3), QStringLiteral("5.00"));

        press("F2");
        for (int i = 0; i < 3; ++i)
            press("Left");
        press("1");
        press("Enter");
        QCOMPARE(grid->cells().cellText(2, 3), QStringLiteral("51.00"));
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(3, 3));
        w.button("AdvbnSave")->click();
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
        KeyWindow w(QStringLiteral("2015"),
                    QStringLiteral("insert into tbl5 (nLineID, sProjectID, nExpertNumber) values (3, 'P-1', 4)"));
        w.pickTab(4);
        ReportGrid *grid = w.grid(4);
        const ReportGridModel &cells = grid->cells();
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
        QCOMPARE(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text(), typed);
        press(key);
        QTRY_VERIFY(!w.shown().isEmpty());
        QCOMPARE(w.shown().size(), 1);
        QVERIFY2(w.shown().first().contains(QStringLiteral("专家人次")) && w.shown().first().contains(QStringLiteral("“%1”不是整数").arg(typed)),
                 qPrintable(w.shown().first()));
        QCOMPARE(cells.cellText(column, 3), QStringLiteral("4"));
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(column, 3));
        QVERIFY(!grid->openEditor());
        w.button("AdvbnSave")->click();
        QCOMPARE(Query::scalar(w.year(), "select nExpertNumber from tbl5 where nLineID = 3").toInt(), 4);
    }
};

QTEST_MAIN(TestGridKeys)
#include "tst_grid_keys.moc"

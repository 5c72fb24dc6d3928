#include "core/common/Currency.h"
#include "core/grid/ReportGridModel.h"
#include "core/common/Clock.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/AppSetup.h"
#include "ui/common/DateCellEditor.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/ReportGridDelegate.h"
#include "ui/common/ReportGridPane.h"
#include "ui/common/UiSeams.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Amounts in columns 1 and 2 of rows 2 on, their sum in column 3 of row 1, recomputed at each user edit as a
// table does. Row 0 is the frozen header, column 0 the frozen line number.
struct SumSheet
{
    ReportGridModel model;
    ReportGrid grid{model};
    int recomputes = 0;

    SumSheet()
    {
        ReportGridModel &cells = grid.cells();
        cells.setColumnCount(4);
        cells.setRowCount(6);
        cells.setFixedRows(1);
        cells.setFixedColumns(1);
        cells.setEditorChoice([](int c, int r) {
            return r >= 2 && (c == 1 || c == 2) ? CellEditor::of(edFloatEditBtn) : CellEditor::readOnly();
        });
        QObject::connect(&cells, &ReportGridModel::cellEdited, &grid, [this] {
            ++recomputes;
            ReportGridModel &cells = grid.cells();
            Currency sum;
            for (int r = 2; r < cells.rowCount(); ++r)
                for (int c = 1; c <= 2; ++c)
                    if (cells.mergeAt(c, r).topLeft() == QPoint(c, r))
                        sum += Currency::parse(cells.cellText(c, r)).value_or(Currency());
            cells.setCellText(3, 1, sum.format());
        });
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    QLineEdit *openLineEditor(int c, int r)
    {
        grid.selectCell(c, r);
        grid.edit(grid.currentIndex());
        return qobject_cast<QLineEdit *>(grid.openEditor());
    }
};

} // namespace

class TestGridView : public QObject
{
    Q_OBJECT
private slots:

    // A total drawn by its own text's width, as the through-2010 lists draw theirs: a loaded count whose shown form
    // has commas the text lacks ("8000" shown "8,000") ends within its cell, whole, as after a recompute; one that
    // fits keeps the place its text gives it.
    void aTotalPlacedByItsTextShowsWhole_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("room"); // pixels beyond the shown form's width
        using A = CellStyle::Align;
        QTest::newRow("right, commas added") << int(A::Right) << "8000" << "8,000" << 0;
        QTest::newRow("centred, commas added") << int(A::Center) << "1234567" << "1,234,567" << 1;
        QTest::newRow("left, commas added") << int(A::Left) << "8000" << "8,000" << 0;
        QTest::newRow("right, a text wider than its form") << int(A::Right) << "8000.0000" << "8,000" << 40;
    }
    void aTotalPlacedByItsTextShowsWhole()
    {
        QFETCH(int, align);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, room);
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        const QRect area(10, 0, metrics.horizontalAdvance(shown) + room, 20);
        const QRect placed = ReportGridDelegate::placedByCellText(metrics, CellStyle::Align(align), area, text, shown);
        QVERIFY(placed.left() >= area.left());
        QVERIFY2(placed.left() + metrics.horizontalAdvance(shown) <= area.right() + 1,
                 qPrintable(QStringLiteral("ends at %1 past %2").arg(placed.left() + metrics.horizontalAdvance(shown)).arg(area.right() + 1)));
        if (CellStyle::Align(align) == CellStyle::Align::Right && metrics.horizontalAdvance(text) >= metrics.horizontalAdvance(shown))
            QCOMPARE(placed.left(), area.right() + 1 - metrics.horizontalAdvance(text)); // by the text's width
    }
    void initTestCase()
    {
        SetUpApplication(*qApp);
        // Boxes are answered and recorded.
        UiSeams::instance().setAnswering(true);
    }

    void init() { UiSeams::instance().clearShown(); }

    void everyKeystrokeRecomputesAndKeepsTheCursor()
    {
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        cells.setCellText(1, 2, QStringLiteral("12"));
        QCOMPARE(sheet.recomputes, 0);

        QLineEdit *editor = sheet.openLineEditor(1, 2);
        QVERIFY(editor);
        editor->setCursorPosition(1);
        QTest::keyClick(editor, '5');
        QCOMPARE(editor->text(), QStringLiteral("152"));
        QCOMPARE(editor->cursorPosition(), 2);
        QCOMPARE(cells.cellText(1, 2), QStringLiteral("152"));
        QCOMPARE(cells.cellText(3, 1), QStringLiteral("152.00"));
        QTest::keyClick(editor, '0');
        QCOMPARE(editor->text(), QStringLiteral("1502"));
        QCOMPARE(editor->cursorPosition(), 3);
        QCOMPARE(cells.cellText(3, 1), QStringLiteral("1,502.00"));
        QCOMPARE(sheet.recomputes, 2);
        // The decimal editor takes no letters, and says so.
        QSignalSpy refused(&sheet.grid, &ReportGrid::keyRefused);
        QTest::keyClick(editor, 'x');
        QCOMPARE(editor->text(), QStringLiteral("1502"));
        QCOMPARE(sheet.recomputes, 2);
        QCOMPARE(refused.size(), 1);
    }

    void typingOnACellOpensItsEditorWithTheKey()
    {
        SumSheet sheet;
        sheet.grid.selectCell(2, 3);
        QTest::keyClick(&sheet.grid, '7');
        QVERIFY(sheet.grid.openEditor());
        QCOMPARE(sheet.grid.cells().cellText(2, 3), QStringLiteral("7"));
        QCOMPARE(sheet.grid.cells().cellText(3, 1), QStringLiteral("7.00"));

        // A read-only cell opens nothing.
        sheet.grid.commitOpenEditor();
        sheet.grid.selectCell(3, 3);
        QTest::keyClick(&sheet.grid, '8');
        QVERIFY(!sheet.grid.openEditor());
        QCOMPARE(sheet.grid.cells().cellText(3, 3), QString());
    }

    // Enter, Tab and Shift+Tab walk the cells that take typing in reading order, over the read-only ones, the
    // frozen column and the other half of a merged cell, from the last such cell on to the first and back; the
    // arrows go to the nearest such cell their way. A key that can go nowhere is refused and the cell stays current,
    // as does a figure typed onto a cell that takes none.
    void keysWalkTheCellsThatTakeTyping()
    {
        SumSheet sheet;
        ReportGrid &grid = sheet.grid;
        grid.cells().mergeCells(2, 3, 2, 1);
        grid.setKeyLayout({.listTable = false, .enterDown = false}); // Enter in reading order, as Tab
        QSignalSpy refused(&grid, &ReportGrid::keyRefused);
        const struct
        {
            QPoint from;
            int key;
            QPoint to;
        } cases[] = {
            {{2, 2}, Qt::Key_Return, {1, 3}}, {{1, 3}, Qt::Key_Tab, {2, 3}},     {{2, 3}, Qt::Key_Tab, {1, 4}},
            {{2, 5}, Qt::Key_Tab, {1, 2}},    {{2, 5}, Qt::Key_Return, {1, 2}},  {{1, 2}, Qt::Key_Backtab, {2, 5}},
            {{1, 4}, Qt::Key_Backtab, {2, 3}}, {{3, 2}, Qt::Key_Tab, {1, 3}},    {{1, 3}, Qt::Key_Right, {2, 3}},
            {{2, 3}, Qt::Key_Right, {2, 3}},  {{1, 2}, Qt::Key_Left, {1, 2}},    {{1, 2}, Qt::Key_Up, {1, 2}},
            {{2, 2}, Qt::Key_Down, {2, 3}},   {{2, 3}, Qt::Key_Up, {2, 2}},      {{1, 5}, Qt::Key_Down, {1, 5}},
            {{3, 2}, Qt::Key_Down, {2, 3}},   {{3, 2}, Qt::Key_Left, {2, 2}},    {{3, 2}, '7', {3, 2}},
            {{3, 2}, Qt::Key_Delete, {3, 2}},
        };
        for (const auto &c : cases) {
            grid.selectCell(c.from.x(), c.from.y());
            refused.clear();
            QTest::keyClick(&grid, Qt::Key(c.key), c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            const QString where = QStringLiteral("key %1 from (%2, %3)").arg(c.key).arg(c.from.x()).arg(c.from.y());
            QVERIFY2(QPoint(grid.currentColumn(), grid.currentRow()) == c.to, qPrintable(where));
            QVERIFY2(refused.size() == (c.to == c.from ? 1 : 0), qPrintable(where));
            QVERIFY2(!grid.openEditor(), qPrintable(where));
        }
        QCOMPARE(grid.cells().cellText(3, 2), QString());
    }

    // In an editor opened by typing onto its cell, Enter, Tab and the arrows commit the figure and move on; an arrow
    // with no cell its way commits the figure, closes the editor and is refused, the cell staying current. Opened by F2, by a double click or
    // clicked into, the editor keeps the arrows for its caret, refusing those that cannot move it; Esc puts the
    // cell's text back.
    void arrowsLeaveOnlyAnEditorOpenedByTyping()
    {
        SumSheet sheet;
        ReportGrid &grid = sheet.grid;
        ReportGridModel &cells = grid.cells();
        QSignalSpy refused(&grid, &ReportGrid::keyRefused);
        grid.setFocus();
        grid.selectCell(1, 2);
        QTest::keyClick(&grid, '7');
        QTest::keyClick(grid.openEditor(), Qt::Key_Right);
        QCOMPARE(QPoint(grid.currentColumn(), grid.currentRow()), QPoint(2, 2));
        QCOMPARE(cells.cellText(1, 2), QStringLiteral("7"));
        QTest::keyClick(&grid, '8');
        QTest::keyClick(grid.openEditor(), Qt::Key_Right);
        QCOMPARE(refused.size(), 1);
        QVERIFY(!grid.openEditor());
        QCOMPARE(cells.cellText(2, 2), QStringLiteral("8"));
        QTest::keyClick(&grid, '8');
        QTest::keyClick(grid.openEditor(), '0');
        QTest::keyClick(grid.openEditor(), Qt::Key_Down);
        QCOMPARE(QPoint(grid.currentColumn(), grid.currentRow()), QPoint(2, 3));
        QCOMPARE(cells.cellText(2, 2), QStringLiteral("80"));
        QCOMPARE(cells.cellText(3, 1), QStringLiteral("87.00"));

        const QRect cell = grid.visualRect(cells.index(4, 1));
        const std::function<void()> openings[] = {
            [&] { QTest::keyClick(&grid, Qt::Key_F2); },
            [&] {
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            },
            [&] {
                QTest::keyClick(&grid, '9');
                QTest::keyClick(grid.openEditor(), '8');
                QTest::mouseClick(grid.openEditor(), Qt::LeftButton, {}, QPoint(2, cell.height() / 2));
            },
        };
        for (int k = 0; k < 3; ++k) {
            cells.setCellText(1, 4, QStringLiteral("123"));
            grid.selectCell(1, 4);
            openings[k]();
            auto *editor = qobject_cast<QLineEdit *>(grid.openEditor());
            QVERIFY2(editor, qPrintable(QStringLiteral("opening %1").arg(k)));
            refused.clear();
            editor->setCursorPosition(editor->text().size());
            QTest::keyClick(editor, Qt::Key_Left);
            QCOMPARE(editor->cursorPosition(), editor->text().size() - 1);
            QTest::keyClick(editor, Qt::Key_Up);
            QCOMPARE(editor->cursorPosition(), 0);
            QTest::keyClick(editor, Qt::Key_Left);
            QCOMPARE(refused.size(), 1);
            QTest::keyClick(editor, Qt::Key_Right);
            QCOMPARE(editor->cursorPosition(), 1);
            QTest::keyClick(editor, Qt::Key_Down);
            QCOMPARE(editor->cursorPosition(), editor->text().size());
            QTest::keyClick(editor, Qt::Key_Right);
            QCOMPARE(refused.size(), 2);
            QCOMPARE(QPoint(grid.currentColumn(), grid.currentRow()), QPoint(1, 4));
            QCOMPARE(grid.openEditor(), editor);
            QTest::keyClick(editor, Qt::Key_Escape);
            QVERIFY(!grid.openEditor());
            QCOMPARE(cells.cellText(1, 4), QStringLiteral("123"));
        }
    }

    void typingIntoAMergedCellWritesItsTopLeftCell()
    {
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        cells.mergeCells(1, 4, 2, 2);
        // A click on the lower right part of the merge selects the merge.
        const QRect merged = sheet.grid.visualRect(cells.index(4, 1));
        QTest::mouseClick(sheet.grid.viewport(), Qt::LeftButton, {}, merged.bottomRight() - QPoint(3, 3));
        QCOMPARE(QPoint(sheet.grid.currentColumn(), sheet.grid.currentRow()), QPoint(1, 4));
        QTest::keyClicks(&sheet.grid, QStringLiteral("9"));
        QVERIFY(sheet.grid.openEditor());
        QCOMPARE(cells.cellText(1, 4), QStringLiteral("9"));
        QCOMPARE(cells.cellText(2, 5), QStringLiteral("9"));
        QCOMPARE(cells.cellText(3, 1), QStringLiteral("9.00"));
    }

    void pickListKeepsALoadedTextUntilAnItemIsPicked()
    {
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        const QStringList types{QStringLiteral("普通项目"), QStringLiteral("重点项目"), QStringLiteral("特殊项目")};
        cells.setEditorChoice([&](int, int r) { return r >= 2 ? CellEditor::of(edComboList, types) : CellEditor::readOnly(); });
        cells.setCellText(1, 2, QStringLiteral("旧的类别"));
        sheet.grid.selectCell(1, 2);
        sheet.grid.edit(sheet.grid.currentIndex());
        auto *combo = qobject_cast<QComboBox *>(sheet.grid.openEditor());
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), -1);
        sheet.grid.commitOpenEditor();
        QCOMPARE(cells.cellText(1, 2), QStringLiteral("旧的类别"));
        QCOMPARE(sheet.recomputes, 0);

        sheet.grid.edit(sheet.grid.currentIndex());
        combo = qobject_cast<QComboBox *>(sheet.grid.openEditor());
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(cells.cellText(1, 2), types.first());
        QCOMPARE(sheet.recomputes, 1);
        sheet.grid.commitOpenEditor();
        QCOMPARE(cells.cellText(1, 2), types.first());

        // Typed onto the cell, a key picks the item it begins and Enter moves on; a key no item begins is refused.
        QSignalSpy refused(&sheet.grid, &ReportGrid::keyRefused);
        sheet.grid.selectCell(1, 3);
        QTest::sendKeyEvent(QTest::Click, &sheet.grid, Qt::Key_unknown, QStringLiteral("特"), Qt::NoModifier);
        QCOMPARE(cells.cellText(1, 3), types.last());
        QTest::sendKeyEvent(QTest::Click, sheet.grid.openEditor(), Qt::Key_unknown, QStringLiteral("甲"), Qt::NoModifier);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(cells.cellText(1, 3), types.last());
        QTest::keyClick(sheet.grid.openEditor(), Qt::Key_Return);
        QVERIFY(!sheet.grid.openEditor());
        QCOMPARE(QPoint(sheet.grid.currentColumn(), sheet.grid.currentRow()), QPoint(1, 4));
        QCOMPARE(cells.cellText(1, 3), types.last());
    }

    // A date is typed like text and read when the editor closes: "2015-03-01" and "2015/3/1" both give
    // "2015-03-01", "abc" never gets in, and a text that reads as no date leaves the cell as it was.
    void datesAreTypedAndReadOnClosing()
    {
        const QString savedYear = gsCurYear;
        gsCurYear = QStringLiteral("2015");
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        cells.setEditorChoice([](int, int r) { return r >= 2 ? CellEditor::of(edDateEdit) : CellEditor::readOnly(); });
        const struct
        {
            const char *typed;
            const char *cell;
        } cases[] = {{"2015-03-01", "2015-03-01"}, {"2015/3/1", "2015-03-01"}, {"abc", ""}, {"2015-13-01", ""}};
        for (const auto &c : cases) {
            cells.setCellText(1, 2, QString());
            sheet.grid.selectCell(1, 2);
            const QString typed = QString::fromLatin1(c.typed);
            QTest::keyClick(&sheet.grid, typed.at(0).toLatin1()); // the first key opens the editor
            QVERIFY(qobject_cast<DateCellEditor *>(sheet.grid.openEditor()));
            QTest::keyClicks(sheet.grid.openEditor(), typed.mid(1));
            QTest::keyClick(sheet.grid.openEditor(), Qt::Key_Return);
            QVERIFY(!sheet.grid.openEditor());
            QCOMPARE(cells.cellText(1, 2), QString::fromLatin1(c.cell));
        }
        // A held date is kept when the new text reads as none, and cleared by an emptied editor.
        cells.setCellText(1, 3, QStringLiteral("2014-03-05"));
        sheet.grid.selectCell(1, 3);
        sheet.grid.edit(sheet.grid.currentIndex());
        auto *date = qobject_cast<DateCellEditor *>(sheet.grid.openEditor());
        QCOMPARE(date->text(), QStringLiteral("2014-03-05"));
        date->setText(QStringLiteral("2014-02-30"));
        sheet.grid.commitOpenEditor();
        QCOMPARE(cells.cellText(1, 3), QStringLiteral("2014-03-05"));
        sheet.grid.edit(sheet.grid.currentIndex());
        date = qobject_cast<DateCellEditor *>(sheet.grid.openEditor());
        date->clear();
        sheet.grid.commitOpenEditor();
        QCOMPARE(cells.cellText(1, 3), QString());
        // Each text that reads as no date has said why.
        QTRY_COMPARE(UiSeams::instance().shownTexts(),
                     (QStringList{"“2015-13-01”不是有效的日期：月份应在1到12之间。",
                                  "“2014-02-30”不是有效的日期：2014年2月只有28天。"}));
        gsCurYear = savedYear;
    }

    // The calendar opens on the cell's date, else on today's day and month in the account year; a picked day
    // goes into the cell and closes the editor.
    void calendarOpensInTheAccountYear()
    {
        const QString savedYear = gsCurYear;
        gsCurYear = QStringLiteral("2015");
        Clock::setSource([] { return QDateTime(QDate(2028, 2, 29), QTime(9, 0)); });
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        cells.setEditorChoice([](int, int r) { return r >= 2 ? CellEditor::of(edDateEdit) : CellEditor::readOnly(); });
        sheet.grid.selectCell(1, 2);
        sheet.grid.edit(sheet.grid.currentIndex());
        auto *date = qobject_cast<DateCellEditor *>(sheet.grid.openEditor());
        QVERIFY(date);
        QCOMPARE(date->calendarDate(), QDate(2015, 2, 28)); // no 29 February in 2015
        date->setText(QStringLiteral("2011-7-4"));
        QCOMPARE(date->calendarDate(), QDate(2011, 7, 4));
        date->showCalendar();
        QCOMPARE(date->calendar()->yearShown(), 2011);
        QCOMPARE(date->calendar()->monthShown(), 7);
        emit date->calendar()->clicked(QDate(2011, 7, 9));
        QVERIFY(!sheet.grid.openEditor());
        QCOMPARE(cells.cellText(1, 2), QStringLiteral("2011-07-09"));
        Clock::setSource({});
        gsCurYear = savedYear;
    }

    // Escape puts back the text the editor opened with (and recomputes); Delete empties an editable cell and
    // recomputes, and leaves a read-only one alone.
    void escapeRestoresAndDeleteClears()
    {
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        cells.setCellText(1, 2, QStringLiteral("12"));
        QLineEdit *editor = sheet.openLineEditor(1, 2);
        editor->setCursorPosition(2);
        QTest::keyClicks(editor, QStringLiteral("34"));
        QCOMPARE(cells.cellText(3, 1), QStringLiteral("1,234.00"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!sheet.grid.openEditor());
        QCOMPARE(cells.cellText(1, 2), QStringLiteral("12"));
        QCOMPARE(cells.cellText(3, 1), QStringLiteral("12.00"));

        sheet.grid.setFocus();
        QTest::keyClick(&sheet.grid, Qt::Key_Delete);
        QCOMPARE(cells.cellText(1, 2), QString());
        QCOMPARE(cells.cellText(3, 1), QStringLiteral("0.00"));
        QVERIFY(!sheet.grid.openEditor());
        cells.setCellText(3, 3, QStringLiteral("9"));
        sheet.grid.selectCell(3, 3);
        QTest::keyClick(&sheet.grid, Qt::Key_Delete);
        QCOMPARE(cells.cellText(3, 3), QStringLiteral("9"));
    }

    // A money editor takes at most eleven whole digits and two decimals, the cents every reader shows; commas do not
    // count.
    void moneyEditorTakesTheDigitsAnAmountHolds()
    {
        SumSheet sheet;
        QLineEdit *editor = sheet.openLineEditor(1, 2);
        QTest::keyClicks(editor, QStringLiteral("12345678901234567890123"));
        QCOMPARE(editor->text(), QStringLiteral("12345678901"));
        QTest::keyClicks(editor, QStringLiteral(".12"));
        QCOMPARE(editor->text(), QStringLiteral("12345678901.12"));
        QCOMPARE(sheet.grid.cells().cellText(3, 1), QStringLiteral("12,345,678,901.12"));
        editor->setText(QStringLiteral("1,234,567,890"));
        editor->setCursorPosition(editor->text().size());
        QTest::keyClicks(editor, QStringLiteral("12"));
        QCOMPARE(editor->text(), QStringLiteral("1,234,567,8901"));
    }

    // Growing rows: a typed long text grows its row to hold the text's lines; the row keeps its height when the
    // option is off. Row sizing: dragging a row's lower border, in the cells or over the frozen column, sets its
    // height in the grid and the frozen panes.
    void rowsGrowAndSize()
    {
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        cells.setEditorChoice([](int, int r) { return r >= 2 ? CellEditor::of(edNormal) : CellEditor::readOnly(); });
        const QString longText = QStringLiteral("很长的项目名称").repeated(6);
        const int height = sheet.grid.rowHeight(2);
        cells.userEdit(1, 2, longText);
        QCOMPARE(sheet.grid.rowHeight(2), height);
        sheet.grid.setRowsGrowWithText(true);
        cells.userEdit(1, 3, longText);
        QVERIFY(sheet.grid.rowHeight(3) >= 3 * height / 2);
        const auto *left = sheet.grid.findChildren<ReportGridPane *>().at(1);
        QCOMPARE(left->edge(), ReportGridPane::Edge::Left);
        QCOMPARE(left->rowHeight(3), sheet.grid.rowHeight(3));

        sheet.grid.setRowSizing(RowSizing::On);
        const auto drag = [&](QWidget *viewport, int row, int x, int by) {
            const QPoint grip(x, sheet.grid.rowViewportPosition(row) + sheet.grid.rowHeight(row));
            QTest::mousePress(viewport, Qt::LeftButton, {}, grip);
            QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, by)), viewport->mapToGlobal(QPointF(grip + QPoint(0, by))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, grip + QPoint(0, by));
        };
        drag(sheet.grid.viewport(), 4, sheet.grid.columnViewportPosition(2) + 10, 15);
        QCOMPARE(sheet.grid.rowHeight(4), height + 15);
        QCOMPARE(left->rowHeight(4), height + 15);
        drag(left->viewport(), 5, 10, 9);
        QCOMPARE(sheet.grid.rowHeight(5), height + 9);
        QCOMPARE(left->rowHeight(5), height + 9);
        QVERIFY(sheet.grid.currentRow() != 5); // the press sized the row and selected nothing
        sheet.grid.setRowSizing(RowSizing::Off);
        drag(left->viewport(), 5, 10, 9);
        QCOMPARE(sheet.grid.rowHeight(5), height + 9);
    }

    // By the current cell: sizing follows whether it can be typed into, no current cell counting as one that
    // cannot.
    void rowSizingByTheCurrentCell()
    {
        SumSheet sheet;
        sheet.grid.setRowSizing(RowSizing::OnReadOnlyCells);
        QVERIFY(sheet.grid.rowSizing());
        sheet.grid.selectCell(1, 2);
        QVERIFY(!sheet.grid.rowSizing());
        sheet.grid.selectCell(3, 2);
        QVERIFY(sheet.grid.rowSizing());
        sheet.grid.setRowSizing(RowSizing::OnEditableCells);
        QVERIFY(!sheet.grid.rowSizing());
        sheet.grid.selectCell(2, 4);
        QVERIFY(sheet.grid.rowSizing());
    }

    // Sorted rows take their heights along; rows outside the sort keep theirs.
    void heightsMoveWithSortedRows()
    {
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        const int height = sheet.grid.rowHeight(2);
        for (int r = 2; r < 6; ++r) {
            cells.setCellText(1, r, QString::number(r));
            sheet.grid.setGridRowHeight(r, height + r);
        }
        cells.permuteRows(3, 1, {2, 0, 1});
        QList<int> heights;
        for (int r = 2; r < 6; ++r)
            heights << sheet.grid.rowHeight(r) - height;
        QCOMPARE(heights, (QList<int>{2, 5, 3, 4}));
        const auto *left = sheet.grid.findChildren<ReportGridPane *>().at(1);
        QCOMPARE(left->rowHeight(3), height + 5);
    }

    // The frozen rows scroll with the cells at every position, the last one included, before and after the
    // frozen columns change; the last column can be brought whole into view.
    void captionsStayOverTheirColumnsAtTheRightEnd()
    {
        SumSheet sheet;
        ReportGrid &grid = sheet.grid;
        ReportGridModel &cells = grid.cells();
        const QList<int> widths{40, 160, 100, 120, 120, 100, 100, 120, 100, 100, 120, 120, 120, 120, 120, 120, 77};
        cells.setColumnCount(int(widths.size()));
        for (int c = 0; c < widths.size(); ++c)
            cells.setColumnWidth(c, widths[c]);
        cells.setFixedRows(2);
        cells.setFixedColumns(3);
        grid.resize(900, 200);
        QApplication::processEvents();
        ReportGridPane *top = nullptr;
        for (auto *pane : grid.findChildren<ReportGridPane *>())
            if (pane->edge() == ReportGridPane::Edge::Top)
                top = pane;
        QVERIFY(top);
        QScrollBar *bar = grid.horizontalScrollBar();
        for (const int frozen : {3, 1, 3}) {
            cells.setFixedColumns(frozen);
            QApplication::processEvents();
            for (const int value : {bar->maximum(), bar->maximum() - 1, 0}) {
                bar->setValue(value);
                QApplication::processEvents();
                for (int c = frozen; c < cells.columnCount(); ++c)
                    QCOMPARE(top->columnViewportPosition(c), grid.columnViewportPosition(c));
            }
            bar->setValue(bar->maximum());
            QApplication::processEvents();
            const int last = cells.columnCount() - 1;
            QVERIFY2(grid.columnViewportPosition(last) + grid.columnWidth(last) <= grid.viewport()->width(),
                     qPrintable(QStringLiteral("%1 frozen: right edge %2 of %3").arg(frozen)
                                    .arg(grid.columnViewportPosition(last) + grid.columnWidth(last))
                                    .arg(grid.viewport()->width())));
        }
    }

    void commitOpenEditorHandsBackAndCloses()
    {
        SumSheet sheet;
        sheet.grid.commitOpenEditor(); // nothing open: nothing happens
        QLineEdit *editor = sheet.openLineEditor(2, 4);
        QVERIFY(editor);
        // Text put into the editor without a keystroke, as an input method may do.
        editor->setText(QStringLiteral("25.5"));
        QCOMPARE(sheet.grid.cells().cellText(2, 4), QString());
        sheet.grid.commitOpenEditor();
        QVERIFY(!sheet.grid.openEditor());
        QCOMPARE(sheet.grid.cells().cellText(2, 4), QStringLiteral("25.5"));
        QCOMPARE(sheet.grid.cells().cellText(3, 1), QStringLiteral("25.50"));
    }

    void frozenRowsAndColumnsStayInView()
    {
        SumSheet sheet;
        ReportGrid &grid = sheet.grid;
        ReportGridModel &cells = grid.cells();
        cells.setColumnCount(20);
        cells.setRowCount(60);
        cells.setFixedColumns(3);
        cells.setEditorChoice([](int, int r) { return r >= 1 ? CellEditor::of(edFloatEditBtn) : CellEditor::readOnly(); });
        cells.setCellText(5, 0, QStringLiteral("专家工薪"));
        QSignalSpy clicks(&grid, &ReportGrid::cellClicked);
        // Unfreezes the project columns when one of them is clicked, as a list table does.
        const auto switchFrozen = [&](int c, int) { cells.setFixedColumns(c > 2 ? 3 : 1); };
        connect(&grid, &ReportGrid::cellClicked, &grid, switchFrozen);
        connect(&grid, &ReportGrid::cellChanging, &grid, switchFrozen);

        QApplication::processEvents(); // the scroll ranges follow the new counts
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        QApplication::processEvents();
        const QPoint topLeft = grid.viewport()->mapTo(&grid, QPoint(2, 2));
        const QPoint belowHeader = grid.viewport()->mapTo(&grid, QPoint(2, 30));
        const QPoint rightOfColumns = grid.viewport()->mapTo(&grid, QPoint(64 * 3 + 10, 2));
        auto paneAt = [&](QPoint p) {
            QWidget *w = grid.childAt(p);
            return w ? qobject_cast<ReportGridPane *>(w->parentWidget()) : nullptr;
        };
        QVERIFY(paneAt(topLeft) && paneAt(topLeft)->edge() == ReportGridPane::Edge::Corner);
        QVERIFY(paneAt(belowHeader) && paneAt(belowHeader)->edge() == ReportGridPane::Edge::Left);
        QVERIFY(paneAt(rightOfColumns) && paneAt(rightOfColumns)->edge() == ReportGridPane::Edge::Top);
        QCOMPARE(paneAt(topLeft)->geometry().size(), QSize(64 * 3, 22));
        // The grid scrolls column by column: at any position, the last one included, a whole column starts at the
        // frozen edge and none is cut under it.
        for (int value : {grid.horizontalScrollBar()->maximum(), 100, 130, 20}) {
            grid.horizontalScrollBar()->setValue(value);
            QCOMPARE(grid.columnViewportPosition(grid.columnAt(64 * 3)), 64 * 3);
        }
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());

        // Moving to a cell that lies under a frozen part brings it out below and right of it.
        const int row = grid.rowAt(5);
        const int column = grid.columnAt(64 * 3 + 5);
        QVERIFY(row > 1 && column > 3);
        grid.selectCell(column, row);
        const QRect cell = grid.visualRect(cells.index(row, column));
        QVERIFY2(cell.top() >= 22 && cell.left() >= 64 * 3, qPrintable(QStringLiteral("%1,%2").arg(cell.left()).arg(cell.top())));

        // A click on a frozen project cell reaches the table, which unfreezes it, and the cell becomes current.
        QWidget *leftView = paneAt(belowHeader)->viewport();
        QTest::mouseClick(leftView, Qt::LeftButton, {}, QPoint(64 + 10, 40));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().first().toInt(), 1);
        QCOMPARE(cells.fixedColumns(), 1);
        QCOMPARE(grid.currentColumn(), 1);

        // The arrow keys switch the same way: right into the amounts freezes, left out of them unfreezes.
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Right);
        QCOMPARE(grid.currentColumn(), 3);
        QCOMPARE(cells.fixedColumns(), 3);
        QTest::keyClick(&grid, Qt::Key_Left);
        QCOMPARE(grid.currentColumn(), 2);
        QCOMPARE(cells.fixedColumns(), 1);

        // Moving right to the last column shows each cell whole, never cut at the right edge, whatever the widths.
        for (int c = 3; c < cells.columnCount(); ++c)
            cells.setColumnWidth(c, c % 5 == 0 ? 60 : 100);
        QApplication::processEvents();
        QTest::keyClick(&grid, Qt::Key_Right);
        for (int c = 4; c < cells.columnCount(); ++c) {
            QTest::keyClick(&grid, Qt::Key_Right);
            QCOMPARE(grid.currentColumn(), c);
            const QRect shown = grid.visualRect(cells.index(grid.currentRow(), c));
            QVERIFY2(shown.left() >= 64 * 3 && shown.right() < grid.viewport()->width(),
                     qPrintable(QStringLiteral("column %1 at %2-%3 of %4")
                                    .arg(c).arg(shown.left()).arg(shown.right()).arg(grid.viewport()->width())));
        }
    }

    void columnBordersDragInTheFrozenRows()
    {
        SumSheet sheet;
        ReportGridModel &cells = sheet.grid.cells();
        cells.setColumnWidth(1, 100);
        QCOMPARE(sheet.grid.columnWidth(1), 100);
        ReportGridPane *top = nullptr;
        for (auto *pane : sheet.grid.findChildren<ReportGridPane *>())
            if (pane->edge() == ReportGridPane::Edge::Top)
                top = pane;
        QVERIFY(top && top->isVisible());
        const QPoint border(64 + 100, 10);
        QTest::mousePress(top->viewport(), Qt::LeftButton, {}, border);
        QMouseEvent move(QEvent::MouseMove, QPointF(border + QPoint(30, 0)), top->viewport()->mapToGlobal(QPointF(border + QPoint(30, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(top->viewport(), &move);
        QTest::mouseRelease(top->viewport(), Qt::LeftButton, {}, border + QPoint(30, 0));
        QCOMPARE(cells.columnWidth(1), 130);
        QCOMPARE(sheet.grid.columnWidth(1), 130);
        QCOMPARE(top->columnWidth(1), 130);
        // Widths set on the view reach the cells.
        sheet.grid.setColumnWidth(2, 77);
        QCOMPARE(cells.columnWidth(2), 77);
    }

    // Renders a small laid-out table for a look at text, frozen rows and grid lines. Set QZ_SCREENSHOT_DIR to keep it.
    void screenshot()
    {
        ReportGridModel model;
        ReportGrid grid(model);
        ReportGridModel &cells = grid.cells();
        cells.setColumnCount(7);
        cells.setRowCount(6);
        cells.setFixedRows(2);
        cells.setFixedColumns(1);
        const QList<int> widths{40, 100, 120, 100, 100, 100, 100};
        for (int c = 0; c < widths.size(); ++c)
            cells.setColumnWidth(c, widths[c]);
        cells.mergeCells(3, 0, 2, 1);
        cells.mergeCells(3, 1, 2, 1);
        const QStringList header{"行次", "项目号", "项目名称", "专家来华起止时间", "", "专家工薪", "合计"};
        const QStringList numbers{"1", "栏次", "1", "3", "", "7", "13"};
        for (int c = 0; c < header.size(); ++c) {
            if (c == 4)
                continue; // covered by the merge: a write here would land in column 3
            cells.setCellText(c, 0, header[c]);
            cells.setCellText(c, 1, numbers[c]);
        }
        cells.setCellText(0, 2, "2");
        cells.setCellText(1, 2, "合计");
        cells.setCellText(5, 2, "12345.6");
        cells.setCellText(6, 2, "12,345.60");
        const QStringList line{"3", "P2014-01", "青年专家交流", "2014-03-05", "2014-04-01", "12345.6", "12,345.60"};
        for (int c = 0; c < line.size(); ++c)
            cells.setCellText(c, 3, line[c]);
        cells.setStyler([](int c, int r, CellStyle &style) {
            style.bold = false;
            if (r < 2 || c == 0 || c == 3 || c == 4)
                style.align = CellStyle::Align::Center;
            else if (c >= 5)
                style.align = CellStyle::Align::Right;
            if (r >= 3 && c > 0)
                style.fill = CellColors::White;
            if (c >= 5 && r >= 2) {
                style.form = CellStyle::Form::Money;
                if (r == 2 || c == 6)
                    style.fill = CellColors::Aqua;
            }
        });
        grid.resize(700, 170);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.selectCell(2, 3);
        const QImage shot = grid.grab().toImage();
        QVERIFY(!shot.isNull());
        // Grid lines are black; the merged header has none between its halves.
        const int lineX = 40 + 100 + 120 - 1 + grid.frameWidth();
        QCOMPARE(QColor(shot.pixel(lineX, 30)), QColor(Qt::black));
        const int insideMerge = 40 + 100 + 120 + 100 - 1 + grid.frameWidth();
        QVERIFY(QColor(shot.pixel(insideMerge, 8)) != QColor(Qt::black));
        // Scrolled to the far corner, the frozen rows and the 行次 column stay.
        cells.setRowCount(30);
        grid.resize(420, 170);
        QApplication::processEvents();
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        const QImage scrolled = grid.grab().toImage();
        QCOMPARE(QColor(scrolled.pixel(40 - 1 + grid.frameWidth(), 100)), QColor(Qt::black));
        if (const QByteArray dir = qgetenv("QZ_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/report_grid.png")));
            QVERIFY(scrolled.save(QString::fromLocal8Bit(dir) + QStringLiteral("/report_grid_scrolled.png")));
        }
    }
};

QTEST_MAIN(TestGridView)
#include "tst_grid_view.moc"

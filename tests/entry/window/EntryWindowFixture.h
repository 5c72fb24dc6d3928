#pragma once

#include "core/common/Currency.h"
#include "core/data/Query.h"
#include "core/data/TableSchema.h"
#include "core/entry/CellValues.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ReportTableRoutines.h"
#include "core/entry/TableDescriptions.h"
#include "core/grid/ReportGridModel.h"
#include "frame/YearFixture.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/ReportGridDelegate.h"
#include "ui/common/ReportGridPane.h"
#include "ui/common/WindowFactory.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <tuple>

// A fixture year with its unit and an entry window W on it, every box answered by the test; the clock stores at
// every sixth tick. 表一 holds 5 in E0 (现金, 年初数), shown in column 2 of row 3.
template <class W>
struct EntryWindowFixture
{
    explicit EntryWindowFixture(const QString &year) : fixture(year)
    {
        gsUnitName = QStringLiteral("青禾示范单位");
        gsCurrency = QStringLiteral("元");
        gnInterval = 1;
        fixture.sql("update tbl1 set E0 = 5 where nLineID = 1");
    }
    ~EntryWindowFixture()
    {
        WindowFactory::setRecorder({});
        window.reset();
    }

    // Opens the window anew, after closing the one open.
    void open(QWidget *owner = nullptr)
    {
        window.reset();
        window = std::make_unique<W>(owner);
        window->resize(1366, 740);
        window->show();
    }

    QTabWidget *pages() const { return window->template findChild<QTabWidget *>("pgReport"); }
    // The window in front, so that keys go to the widget with the keyboard focus.
    bool activate() const
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    // Each key to whatever has the keyboard focus at that moment, as a keyboard sends it; "\r" is Return.
    static void typeKeys(const QString &keys)
    {
        for (const QChar key : keys) {
            QTRY_VERIFY2(QApplication::focusWidget(), "no widget has the keyboard focus");
            QWidget *focus = QApplication::focusWidget();
            if (key == u'\r')
                QTest::keyClick(focus, Qt::Key_Return);
            else
                QTest::keyClicks(focus, QString(key));
        }
    }
    // Scrolls to the cell, clicks it and types the text into it, committed with Return.
    static void typeInto(ReportGrid *grid, int column, int row, const QString &text)
    {
        static_cast<QAbstractItemView *>(grid)->scrollTo(grid->cells().index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->cells().index(row, column)).center());
        QCOMPARE(grid->currentIndex(), grid->cells().index(row, column));
        typeKeys(text + u'\r');
    }
    QPushButton *button(const QString &name) const { return window->template findChild<QPushButton *>(name); }
    void pickTab(int index) const
    {
        QTabBar *bar = pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(pages()->currentIndex(), index);
    }
    // True when every button named is enabled (or, with enabled false, disabled).
    bool all(const QStringList &names, bool enabled) const
    {
        for (const QString &n : names)
            if (button(n)->isEnabled() != enabled)
                return false;
        return true;
    }
    void ticks(int count) const
    {
        for (int i = 0; i < count; ++i)
            window->Timer1Timer();
    }
    // After a creation that stopped early: 保存, an interval of the clock and OK to the close question each refuse
    // to store a typed amount (the clock without a word), and the window stays open.
    void everyStoreIsRefused() const
    {
        UiSeams::instance().clearShown();
        balanceSheet().setCellText(2, 3, "99");
        button("AdvbnSave")->click();
        ticks(6);
        UiSeams::instance().queueBoxAnswer(QMessageBox::Ok);
        window->close();
        const QString refused = EntryTables::refusalText();
        QCOMPARE(shown(), (QStringList{refused, QStringLiteral("要保存报表么？"), refused}));
        QVERIFY(window->isVisible());
        QCOMPARE(storedE0(), QVariant(5.0));
    }
    // Escape in an open editor of 表一 puts the cell's text back and closes the editor; more of them close nothing
    // and ask nothing.
    void escapeCancelsOnlyTheEdit() const
    {
        UiSeams::instance().clearShown();
        ReportGrid *grid = window->grid(0);
        grid->setFocus();
        grid->selectCell(2, 3);
        QTest::keyClick(grid, '9');
        QVERIFY(grid->openEditor());
        QTest::keyClick(grid->openEditor(), Qt::Key_Escape);
        QVERIFY(!grid->openEditor());
        QCOMPARE(balanceSheet().cellText(2, 3), QStringLiteral("5.00"));
        QTest::keyClick(grid, Qt::Key_Escape);
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(shown(), QStringList());
    }
    // Scrolled fully right, with the project columns frozen and not, the captions of the tab's grid stand over
    // their columns and the last column shows whole.
    void captionsFollowTheCellsAtTheRightEnd(int tab) const
    {
        pickTab(tab);
        ReportGrid *grid = window->grid(tab);
        ReportGridModel &cells = grid->cells();
        const ReportGridPane *top = nullptr;
        for (const ReportGridPane *pane : grid->template findChildren<ReportGridPane *>())
            if (pane->edge() == ReportGridPane::Edge::Top)
                top = pane;
        QVERIFY(top);
        QScrollBar *bar = grid->horizontalScrollBar();
        for (const int frozen : {3, 1}) {
            cells.setFixedColumns(frozen);
            QApplication::processEvents();
            bar->setValue(bar->maximum());
            QApplication::processEvents();
            QVERIFY(bar->maximum() > 0);
            for (int c = frozen; c < cells.columnCount(); ++c)
                QCOMPARE(top->columnViewportPosition(c), grid->columnViewportPosition(c));
            const int last = cells.columnCount() - 1;
            QVERIFY2(grid->columnViewportPosition(last) + grid->columnWidth(last) <= grid->viewport()->width(),
                     qPrintable(QStringLiteral("%1 frozen: the last column ends at %2 of %3")
                                    .arg(frozen)
                                    .arg(grid->columnViewportPosition(last) + grid->columnWidth(last))
                                    .arg(grid->viewport()->width())));
        }
    }
    // Every button of the toolbar shows its picture.
    void everyToolButtonHasItsPicture() const
    {
        for (const char *name : {"AdvbnReportW", "AdvbnInsertRow", "AdvbnAddRow", "AdvbnDelRow", "AdvbnARow",
                                 "AdvbnDRow", "AdvbnSave", "AdvbnPrint", "AdvbnCheck", "AdvbnHelp", "AdvbnExit"}) {
            QVERIFY2(button(name), name);
            QVERIFY2(!button(name)->icon().pixmap(16, 16).isNull(), name);
        }
    }
    // On every tab the unit label stops short of the currency label on its line, and its text stands below the
    // date's: a unit name too long for the line is cut with "…" and shows whole as its tooltip.
    void unitLabelsKeepToTheirRoom(bool cut) const
    {
        for (int tab = 0; tab < window->tables().count(); ++tab) {
            pages()->setCurrentIndex(tab);
            QWidget *page = pages()->widget(tab);
            const auto *unit = page->template findChildren<ElidedLabel *>(QRegularExpression("^lbeUnit")).value(0);
            const auto *currency = page->template findChildren<QLabel *>(QRegularExpression("^lbCurName")).value(0);
            const auto *date = page->template findChildren<QLabel *>(QRegularExpression("^lbDate")).value(0);
            QVERIFY(unit && currency && date);
            QTRY_VERIFY2(unit->geometry().right() < currency->geometry().left(), qPrintable(page->objectName()));
            const auto inkBottom = [](const QLabel *label) {
                const QFontMetrics metrics(label->font());
                return label->y() + metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom();
            };
            const auto inkTop = [](const QLabel *label) {
                const QFontMetrics metrics(label->font());
                return label->y() + metrics.ascent() + metrics.tightBoundingRect(label->text()).top();
            };
            QVERIFY2(inkBottom(date) < inkTop(unit), qPrintable(page->objectName()));
            QCOMPARE(unit->text(), QStringLiteral("单位名称：") + gsUnitName);
            QCOMPARE(unit->isCut(), cut);
        }
    }
    // On the tab, every text of a row whose texts wrap shows whole: its row is as tall as the text wrapped at its
    // column's width.
    void textsFitTheirRows(int tab) const
    {
        pickTab(tab);
        ReportGrid *grid = window->grid(tab);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const ReportGridModel &cells = grid->cells();
        for (int row = 0; row < cells.rowCount(); ++row) {
            grid->selectCell(0, row); // rows grow as they come into view
            for (int column = 0; column < cells.columnCount(); ++column) {
                const QRect merge = cells.mergeAt(column, row);
                const QString text = cells.shownText(column, row);
                if (merge.topLeft() != QPoint(column, row) || merge.height() > 1 || text.isEmpty())
                    continue;
                int width = 0;
                for (int c = merge.left(); c <= merge.right(); ++c)
                    width += grid->columnWidth(c);
                const int needed = QFontMetrics(ReportGridDelegate::cellFont(cells.cellStyle(column, row)))
                                       .boundingRect(QRect(0, 0, width - 2, 1000), int(Qt::TextWordWrap), text)
                                       .height();
                QVERIFY2(grid->rowHeight(row) >= needed,
                         qPrintable(QStringLiteral("row %1: %2").arg(row).arg(text)));
            }
        }
    }
    // Every amount of every grid shows whole at its column's width, measured as the delegate draws it: a typed
    // amount up to the largest a cell takes, an amount the program writes or loads (a 合计, a line total, a form's
    // total, a stored figure shown as it is) up to the largest an amount holds, each negative, which is wider.
    // Failures name the grid, the column and the pixels its widest text lacks.
    void amountsShowWhole() const
    {
        const QString typed = (-CellValues::largestTyped(ColumnKind::Money)).format();
        const QString written = Currency::fromUnits(-Currency::maxUnits()).format();
        std::map<std::pair<QString, int>, QString> cut; // by grid and column, the widest text cut
        for (int tab = 0; tab < window->tables().count(); ++tab) {
            const ReportTable &table = window->tables().table(tab);
            const TableSchema *schema = TableSchema::find(table.dbTable());
            const auto isMoney = [schema](const QString &stored) {
                const ColumnMetadata *column = stored.isEmpty() ? nullptr : schema->column(stored);
                return column && column->kind == ColumnKind::Money;
            };
            // Cells as (column, row) with the widest text each can show.
            QList<std::tuple<int, int, QString>> amounts;
            if (const ListTableDescription *list = window->tables().routines(tab).listDescription()) {
                pickTab(tab);
                if (window->grid(tab)->cells().rowCount() <= list->firstLine())
                    button("AdvbnAddRow")->click();
                for (int c = 0; c < list->columns.size(); ++c) {
                    const ListTableColumn &column = list->columns[c];
                    if (!isMoney(column.stored))
                        continue;
                    const bool typedHere = column.role == ListTableColumn::Role::Entered;
                    amounts.append({c, list->firstLine(), typedHere ? typed : written});
                    amounts.append({c, list->totalRow, written});
                }
            } else {
                const auto form = std::get<FixedFormDescription>(TableDescriptions::of(table, window->tables().traits()));
                for (const FixedFormDescription::Cell &cell : form.cells)
                    if (cell.column != FixedFormDescription::NoCell && isMoney(cell.stored))
                        amounts.append({cell.column, cell.row,
                                        cell.role == FixedFormDescription::Role::Entered ? typed : written});
            }
            const ReportGrid *grid = window->grid(tab);
            const ReportGridModel &cells = grid->cells();
            for (const auto &[column, row, text] : amounts) {
                const QRect merge = cells.mergeAt(column, row);
                int width = 0;
                for (int c = merge.left(); c <= merge.right(); ++c)
                    width += grid->columnWidth(c);
                // The view draws a cell inside its grid line, the delegate its text inside the cell's margins.
                const int room = ReportGridDelegate::textArea(QRect(0, 0, width - 1, 1)).width();
                const int needed = QFontMetrics(ReportGridDelegate::cellFont(cells.cellStyle(column, row)))
                                       .horizontalAdvance(text);
                const auto key = std::pair(grid->objectName(), column);
                if (needed > room && (!cut.count(key) || text.size() > cut[key].size()))
                    cut[key] = QStringLiteral("%1 px short of \"%2\"").arg(needed - room).arg(text);
            }
        }
        QStringList failures;
        for (const auto &[where, why] : cut)
            failures << QStringLiteral("%1 column %2: %3").arg(where.first).arg(where.second).arg(why);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
    ReportGridModel &balanceSheet() const { return window->grid(0)->cells(); }
    QVariant storedE0() const { return Query::scalar(fixture.year(), "select E0 from tbl1 where nLineID = 1"); }
    QStringList shown() const { return fixture.shown(); }

    YearFixture fixture;
    std::unique_ptr<W> window;
};

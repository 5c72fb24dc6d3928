#pragma once

#include "core/entry/GridOptions.h"
#include "ui/common/ReportGridDelegate.h"
#include "ui/common/ReportGridPaneHost.h"

#include <QTableView>

#include <functional>
#include <vector>

class ReportGridModel;
class ReportGridPane;

// The grid of a report table: a table view over a ReportGridModel of cell texts. Frozen rows and columns are drawn
// inside the table like headers and stay in view when it scrolls; merged cells span; each cell opens the editor its
// model chooses and writes into the cell at every keystroke. Its keys are the key table's (GridKeys): they move
// only onto cells that take typing, commit an open editor before they move, and a key that can go nowhere or is
// refused beeps, what is refused said in a tip at the cell. The user drags column borders in the frozen rows, or in the cells of a grid that
// has none, and row borders anywhere, frozen parts included, while the grid's row sizing allows it.
class ReportGrid : public QTableView, private ReportGridPaneHost
{
    Q_OBJECT

public:
    // cells: the model shown, owned by the caller (the entry document) and outliving the grid.
    explicit ReportGrid(ReportGridModel &cells, QWidget *parent = nullptr);

    ReportGridModel &cells() const override { return *m_cells; }
    using QTableView::edit; // opens the current cell's editor as F2 does

    // Hands the text of an open editor to its cell and closes the editor; nothing when no editor is open.
    void commitOpenEditor();
    QWidget *openEditor() const;

    int currentColumn() const;
    int currentRow() const;
    void selectCell(int column, int row) override;
    // Moves the current cell as a key of the key table does, committing an open editor first. Where no cell lies
    // that way the editor closes, the key is refused and the cell stays; an editor's text refused keeps the cell.
    void moveBy(GridKeys::Move move);
    // Ctrl+Enter: commits an open editor and closes it; the cell stays.
    void commitAndStay();
    // How the keys move on this grid: a list table's or a fixed form's, and the year's Enter direction.
    void setKeyLayout(const GridKeys::Layout &layout);
    const GridKeys::Layout &keyLayout() const { return m_keyLayout; }
    // Tab at the last cell of a list's last line asks for a line more: true when one was added at the end.
    void setLineAdder(std::function<bool()> adder) { m_lineAdder = std::move(adder); }
    // The editor's mode: ready (none open), entry (opened by typing) or edit.
    GridKeys::Mode keyMode() const { return openEditor() ? m_delegate->mode() : GridKeys::Mode::Ready; }
    // The column where the run of Tabs that led to the current cell began; -1 for none.
    int tabRunColumn() const { return m_tabRun; }
    // What the last refused key was told with (empty: a beep alone).
    const QString &lastRefusal() const { return m_lastRefusal; }

    // Options of a table's grid, all off by default. Row sizing: the user drags the lower border of a row, as the
    // rule says, by the current cell where it says so (no current cell counts as one that cannot be typed into).
    // Growing rows: long texts break into lines, and a row grows to fit the text the user types into it.
    void setRowSizing(RowSizing rule) { m_rowSizing = rule; }
    bool rowSizing() const;
    // Row sizing by a drag on the grid or on a view of its rows laid over it (a frozen pane), y in that view's
    // viewport: starts on the row whose lower border lies under y and returns it (-1: none, or no row sizing
    // now); then each move of the drag sets its height.
    int startRowSizing(const QTableView &view, int y) override;
    void moveRowSizing(int y) override;
    // Ends a drag of a row border; false when none was under way.
    bool endRowSizing() override;
    // The row whose lower border lies under y of the view's viewport (within a few pixels), or -1.
    static int rowBorderAt(const QTableView &view, int y);
    void setRowsGrowWithText(bool on);
    // With rows growing with their text: each row made tall enough for its texts, as after typing them, so that a
    // loaded long name shows whole. Rows are measured as they come into view: measuring every row of a long
    // table would double the time the window takes to open.
    void growRowsToText();
    bool rowsGrowWithText() const { return m_rowsGrow; }
    // The last column takes the room the others leave in the view; the cells keep the width they were given.
    void setLastColumnFillsView(bool on);
    // Both scroll bars stay in view, also while the cells fit.
    void setScrollBarsAlwaysShown(bool on);
    // The height of one row, in the grid and its frozen panes alike.
    void setGridRowHeight(int row, int height);

signals:
    // A click on a cell, a frozen one included, before the cell becomes current.
    void cellClicked(int column, int row);
    // A key (arrow, Enter, Tab) is about to move the current cell onto (column, row), which may be frozen: a
    // handler can unfreeze it so that the move lands there.
    void cellChanging(int column, int row);
    void currentCellChanged(int column, int row);
    // A key went nowhere or was refused; the grid has beeped.
    void keyRefused();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The frozen panes' view of the grid.
    QTableView &hostView() override { return *this; }
    void paneCellClicked(int column, int row) override { emit cellClicked(column, row); }
    bool rowBorderUnder(const QTableView &view, int y) const override;

    // Commits the editor and closes it: false when its text was refused (the cell kept what it held).
    bool commitKeepingCell(QWidget *editor);
    void refuseKey();
    // Beeps, and says why in a tip at the current cell when there is something to say.
    void tellRefusal(const QString &why);
    void applyMerges();
    void applyColumnWidth(int column, int width);
    void applyRowHeight(int height);
    void createPanes();
    void layOutPanes();
    int frozenHeight() const;
    int frozenWidth() const;
    // Without frozen rows: the column whose right border lies under pos of the viewport (within a few pixels), or -1.
    int columnBorderAt(const QPoint &pos) const;
    // Moves the heights of rows along with their texts, as a sort moved them.
    void permuteRowHeights(int firstRow, const QList<int> &order);
    void growRowToText(int row);
    // The height the row's texts need, wrapped in their cells; at least the row's height.
    int heightForText(int row) const;
    void growVisibleRows();
    // Keeps the first scrolled column whole at the frozen columns' edge, as the grid scrolls column by column.
    void alignScrolledColumn();
    // The left edge of the column boundary nearest to x (content coordinates) right of the frozen columns.
    int nearestColumnEdge(int x, bool atOrAfter) const;

    ReportGridModel *m_cells;
    GridKeys::Layout m_keyLayout;
    std::function<bool()> m_lineAdder;
    int m_tabRun = -1;
    bool m_keyMoving = false;
    QString m_lastRefusal;
    ReportGridDelegate *m_delegate;
    QList<ReportGridPane *> m_panes; // made by createPanes when the grid first shows frozen parts
    bool m_takingWidths = false;
    bool m_lastColumnFills = false;
    bool m_aligningColumns = false;
    RowSizing m_rowSizing = RowSizing::Off;
    bool m_rowsGrow = false;
    bool m_growOnView = false;
    std::vector<bool> m_measuredRows; // rows whose texts were measured since growRowsToText
    int m_sizedColumn = -1;
    int m_sizeStartX = 0;
    int m_sizeStartWidth = 0;
    int m_sizedRow = -1;
    int m_sizeStartY = 0;
    int m_sizeStartHeight = 0;
};

#include "ui/common/ReportGrid.h"

#include "core/grid/ReportGridModel.h"
#include "ui/common/ReportGridDelegate.h"
#include "ui/common/ReportGridPane.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int borderGrip = 3; // pixels either side of a row border that grab it
}

ReportGrid::ReportGrid(ReportGridModel &cells, QWidget *parent)
    : QTableView(parent), m_cells(&cells), m_delegate(new ReportGridDelegate(this))
{
    setModel(m_cells);
    setItemDelegate(m_delegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(m_cells->columnWidth(0));
    verticalHeader()->setDefaultSectionSize(m_cells->defaultRowHeight());
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(true); // Tab stays in the grid: the keys after it go into the cell it moves to
    setWordWrap(false);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: black; }"));
    viewport()->setMouseTracking(true); // the cursor shows a border that can be dragged

    connect(m_cells, &ReportGridModel::mergesChanged, this, &ReportGrid::applyMerges);
    connect(m_cells, &ReportGridModel::frozenChanged, this, &ReportGrid::layOutPanes);
    connect(m_cells, &ReportGridModel::columnWidthChanged, this, &ReportGrid::applyColumnWidth);
    connect(m_cells, &ReportGridModel::defaultRowHeightChanged, this, &ReportGrid::applyRowHeight);
    // The view moves its spans along with inserted and removed rows; merges stay where the cells put them.
    const auto afterRows = [this] {
        applyMerges();
        layOutPanes();
    };
    // Rows keep whether their texts were measured across inserts and removals: only new rows are measured.
    connect(m_cells, &QAbstractItemModel::rowsInserted, this, [this, afterRows](const QModelIndex &, int first, int last) {
        if (first <= int(m_measuredRows.size()))
            m_measuredRows.insert(m_measuredRows.begin() + first, size_t(last - first + 1), false);
        afterRows();
    });
    connect(m_cells, &QAbstractItemModel::rowsRemoved, this, [this, afterRows](const QModelIndex &, int first, int last) {
        if (last < int(m_measuredRows.size()))
            m_measuredRows.erase(m_measuredRows.begin() + first, m_measuredRows.begin() + last + 1);
        afterRows();
    });
    const auto afterColumns = [this] {
        for (int c = 0; c < m_cells->columnCount(); ++c)
            applyColumnWidth(c, m_cells->columnWidth(c));
        applyMerges();
        layOutPanes();
    };
    connect(m_cells, &QAbstractItemModel::columnsInserted, this, afterColumns);
    connect(m_cells, &QAbstractItemModel::columnsRemoved, this, afterColumns);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_takingWidths && !(m_lastColumnFills && column == m_cells->columnCount() - 1))
            m_cells->setColumnWidth(column, width);
    });
    connect(m_delegate, &ReportGridDelegate::moveRequested, this, &ReportGrid::moveBy);
    connect(m_delegate, &ReportGridDelegate::commitRequested, this, &ReportGrid::commitAndStay);
    connect(m_delegate, &ReportGridDelegate::keyRefused, this, &ReportGrid::tellRefusal);
    connect(m_cells, &ReportGridModel::rowsPermuted, this, &ReportGrid::permuteRowHeights);
    connect(m_cells, &ReportGridModel::cellEdited, this, [this](int, int row) {
        if (m_rowsGrow)
            growRowToText(row);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        alignScrolledColumn();
        if (!m_panes.isEmpty())
            m_panes[0]->followGrid();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        growVisibleRows();
        if (!m_panes.isEmpty())
            m_panes[1]->followGrid();
    });
}

void ReportGrid::commitOpenEditor()
{
    QWidget *editor = openEditor();
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget *ReportGrid::openEditor() const
{
    return state() == EditingState ? m_delegate->openEditor() : nullptr;
}

int ReportGrid::currentColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

int ReportGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void ReportGrid::selectCell(int column, int row)
{
    const QModelIndex index = m_cells->index(row, column);
    m_tabRun = -1; // a command's pick ends a run of Tabs, on the same cell too
    if (index.isValid())
        setCurrentIndex(index);
}

void ReportGrid::setKeyLayout(const GridKeys::Layout &layout)
{
    m_keyLayout = layout;
}

bool ReportGrid::commitKeepingCell(QWidget *editor)
{
    commitData(editor);
    const bool refused = m_delegate->lastCommitRefused();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !refused;
}

void ReportGrid::moveBy(GridKeys::Move move)
{
    const QModelIndex current = currentIndex();
    const QPoint from = current.isValid() ? QPoint(current.column(), current.row())
                                          : QPoint(m_cells->columnCount() - 1, m_cells->rowCount() - 1);
    const int tabRun = m_tabRun;
    m_tabRun = GridKeys::keepsTabRun(move) ? (tabRun >= 0 ? tabRun : from.x()) : -1;
    const GridKeys::Landing landing = GridKeys::land(*m_cells, m_keyLayout, from, move, tabRun);
    // The figure typed goes into its cell first, wherever the key leads; a refused one keeps the cell current.
    if (QWidget *editor = openEditor(); editor && !commitKeepingCell(editor))
        return;
    std::optional<QPoint> target = landing.cell;
    if (landing.addsLine && m_lineAdder && m_lineAdder())
        target = GridKeys::firstOfRow(*m_cells, m_cells->rowCount() - 1);
    if (!target) {
        refuseKey();
        return;
    }
    emit cellChanging(target->x(), target->y()); // may thaw the frozen columns over it
    m_keyMoving = true;
    setCurrentIndex(m_cells->index(target->y(), target->x()));
    m_keyMoving = false;
}

void ReportGrid::commitAndStay()
{
    if (QWidget *editor = openEditor())
        commitKeepingCell(editor);
}

void ReportGrid::tellRefusal(const QString &why)
{
    m_lastRefusal = why;
    refuseKey();
    if (why.isEmpty() || !isVisible())
        return;
    const QModelIndex current = currentIndex();
    const QRect cell = current.isValid() ? visualRect(current) : QRect();
    QToolTip::showText(viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint()), why, viewport());
}

void ReportGrid::refuseKey()
{
    QApplication::beep();
    emit keyRefused();
}

bool ReportGrid::rowSizing() const
{
    switch (m_rowSizing) {
    case RowSizing::Off:
        return false;
    case RowSizing::On:
        return true;
    case RowSizing::OnEditableCells:
    case RowSizing::OnReadOnlyCells:
        break;
    }
    const QModelIndex current = currentIndex();
    const bool editable = current.isValid() && m_cells->cellEditor(current.column(), current.row()).editable;
    return editable == (m_rowSizing == RowSizing::OnEditableCells);
}

int ReportGrid::startRowSizing(const QTableView &view, int y)
{
    m_sizedRow = rowSizing() ? rowBorderAt(view, y) : -1;
    if (m_sizedRow >= 0) {
        m_sizeStartY = y;
        m_sizeStartHeight = rowHeight(m_sizedRow);
    }
    return m_sizedRow;
}

void ReportGrid::moveRowSizing(int y)
{
    if (m_sizedRow >= 0)
        setGridRowHeight(m_sizedRow, std::max(2, m_sizeStartHeight + y - m_sizeStartY));
}

bool ReportGrid::endRowSizing()
{
    const bool sizing = m_sizedRow >= 0;
    m_sizedRow = -1;
    return sizing;
}

void ReportGrid::permuteRowHeights(int firstRow, const QList<int> &order)
{
    QList<int> heights;
    for (int i = 0; i < order.size(); ++i)
        heights << (firstRow + order[i] < m_cells->rowCount() ? rowHeight(firstRow + order[i]) : 0);
    bool moved = false;
    for (int i = 0; i < order.size(); ++i) {
        const int row = firstRow + i;
        if (row >= m_cells->rowCount() || rowHeight(row) == heights[i])
            continue;
        setRowHeight(row, heights[i]);
        for (ReportGridPane *pane : m_panes)
            pane->setRowHeight(row, heights[i]);
        moved = true;
    }
    // Rows measured for their texts stay measured where their texts went.
    if (m_measuredRows.size() == size_t(m_cells->rowCount())) {
        std::vector<bool> measured = m_measuredRows;
        for (int i = 0; i < order.size(); ++i)
            if (firstRow + i < m_cells->rowCount() && firstRow + order[i] < m_cells->rowCount())
                measured[size_t(firstRow + i)] = m_measuredRows[size_t(firstRow + order[i])];
        m_measuredRows = std::move(measured);
    }
    if (moved)
        layOutPanes();
}

void ReportGrid::setRowsGrowWithText(bool on)
{
    m_rowsGrow = on;
    m_delegate->setWrapsText(on);
    for (ReportGridPane *pane : m_panes)
        if (auto *delegate = qobject_cast<ReportGridDelegate *>(pane->itemDelegate()))
            delegate->setWrapsText(on);
    setWordWrap(on);
}

void ReportGrid::setLastColumnFillsView(bool on)
{
    m_lastColumnFills = on;
    horizontalHeader()->setStretchLastSection(on);
}

void ReportGrid::setScrollBarsAlwaysShown(bool on)
{
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void ReportGrid::setGridRowHeight(int row, int height)
{
    if (row < 0 || row >= m_cells->rowCount())
        return;
    setRowHeight(row, height);
    for (ReportGridPane *pane : m_panes)
        pane->setRowHeight(row, height);
    layOutPanes();
}

void ReportGrid::growRowToText(int row)
{
    const int needed = heightForText(row);
    if (needed > rowHeight(row))
        setGridRowHeight(row, needed);
}

void ReportGrid::growRowsToText()
{
    if (!m_rowsGrow)
        return;
    m_growOnView = true;
    m_measuredRows.assign(size_t(m_cells->rowCount()), false);
    growVisibleRows();
}

void ReportGrid::growVisibleRows()
{
    if (!m_growOnView)
        return;
    const int rows = m_cells->rowCount();
    if (m_measuredRows.size() != size_t(rows))
        m_measuredRows.assign(size_t(rows), false);
    const int first = std::max(0, rowAt(0));
    const int shownLast = rowAt(viewport()->height() - 1);
    const int last = shownLast < 0 ? rows - 1 : shownLast;
    bool grown = false;
    for (int row = first; row <= last && row < rows; ++row) {
        if (m_measuredRows[size_t(row)])
            continue;
        m_measuredRows[size_t(row)] = true;
        const int needed = heightForText(row);
        if (needed <= rowHeight(row))
            continue;
        setRowHeight(row, needed);
        for (ReportGridPane *pane : m_panes)
            pane->setRowHeight(row, needed);
        grown = true;
    }
    if (grown)
        layOutPanes();
}

namespace {

// The metrics of a cell style's font; the grids draw in a handful of fonts.
const QFontMetrics &metricsOf(const CellStyle &style)
{
    static QHash<QString, QFontMetrics> known;
    const QString key = QStringLiteral("%1/%2/%3").arg(style.fontFamily).arg(style.fontPixelSize).arg(style.bold);
    auto found = known.constFind(key);
    if (found == known.cend())
        found = known.insert(key, QFontMetrics(ReportGridDelegate::cellFont(style)));
    return *found;
}

} // namespace

int ReportGrid::heightForText(int row) const
{
    int needed = rowHeight(row);
    for (int c = 0; c < m_cells->columnCount(); ++c) {
        const QRect merge = m_cells->mergeAt(c, row);
        if (merge.topLeft() != QPoint(c, row) || merge.height() > 1)
            continue;
        const QString text = m_cells->shownText(c, row);
        if (text.isEmpty())
            continue;
        int width = 0;
        for (int m = merge.left(); m <= merge.right(); ++m)
            width += columnWidth(m);
        const CellStyle style = m_cells->cellStyle(c, row);
        const QFontMetrics &metrics = metricsOf(style);
        // A text too short to reach the cell's edge in the widest characters stays on one line; shaping every
        // short text of a long table would cost more than the rest of its loading.
        if (!text.contains(QLatin1Char('\n')) && text.size() * qsizetype(metrics.maxWidth()) <= width - 3
            && metrics.height() + 4 <= needed)
            continue;
        // Measured a pixel narrower than it is drawn: a text that just fills its cell may break its last character
        // onto a second line when painted, and the row must have room for it.
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, std::max(1, width - 3), 100000), int(Qt::TextWordWrap), text);
        needed = std::max(needed, bounds.height() + 4);
    }
    return needed;
}

int ReportGrid::columnBorderAt(const QPoint &pos) const
{
    // A grid with frozen rows sizes its columns there, in its top pane.
    const int row = rowAt(pos.y());
    if (m_cells->fixedRows() > 0 || row < 0)
        return -1;
    for (int c = m_cells->columnCount() - 1; c >= 0; --c) {
        if (isColumnHidden(c))
            continue;
        // A border inside a merged cell is not drawn there.
        const int right = columnViewportPosition(c) + columnWidth(c);
        if (std::abs(pos.x() - right) <= borderGrip && m_cells->mergeAt(c, row).right() == c)
            return c;
    }
    return -1;
}

bool ReportGrid::rowBorderUnder(const QTableView &view, int y) const
{
    return rowSizing() && rowBorderAt(view, y) >= 0;
}

int ReportGrid::rowBorderAt(const QTableView &view, int y)
{
    const int rows = view.model()->rowCount();
    const int first = std::max(0, view.rowAt(y - borderGrip));
    const int last = view.rowAt(y + borderGrip) < 0 ? rows - 1 : view.rowAt(y + borderGrip);
    for (int r = first; r <= last && r < rows; ++r) {
        if (view.isRowHidden(r))
            continue;
        if (std::abs(y - (view.rowViewportPosition(r) + view.rowHeight(r))) <= borderGrip)
            return r;
    }
    return -1;
}

bool ReportGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    m_delegate->setNextOpensByTyping(trigger == AnyKeyPressed);
    return QTableView::edit(index, trigger, event);
}

void ReportGrid::keyPressEvent(QKeyEvent *event)
{
    using GridKeys::Act;
    if (state() == EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const std::optional<GridKeys::Key> key = ReportGridDelegate::keyOf(*event);
    if (!key) {
        // Keys outside the table (the page keys, Ctrl+C, a modifier alone) are the view's own.
        QTableView::keyPressEvent(event);
        return;
    }
    const GridKeys::Action action = GridKeys::actionOf(GridKeys::Mode::Ready, *key);
    const QModelIndex current = currentIndex();
    const bool typable = current.isValid() && m_cells->takesTyping(current.column(), current.row());
    if (action.needsTypingCell && !typable) {
        // A figure typed onto a cell that takes none would be lost: refused, where the user looks too.
        tellRefusal(*key == GridKeys::Key::Text ? QStringLiteral("此单元格不能录入") : QString());
        return;
    }
    const EditorKind kind = typable ? m_cells->cellEditor(current.column(), current.row()).kind : edNormal;
    switch (action.act) {
    case Act::MoveTo:
        moveBy(action.move);
        return;
    case Act::Clear:
        if (!m_cells->userEdit(current.column(), current.row(), QString()))
            tellRefusal(ReportGridDelegate::whyRefused(kind)); // a pick list keeps one of its items
        return;
    case Act::OpenEdit:
        edit(current, EditKeyPressed, event);
        return;
    case Act::OpenEmpty:
    case Act::OpenEntry:
        if (kind == edComboList && *key != GridKeys::Key::Text) {
            tellRefusal(ReportGridDelegate::whyRefused(edComboList));
            return;
        }
        if (*key == GridKeys::Key::Text) {
            QTableView::keyPressEvent(event); // opens the editor, which takes the key
            return;
        }
        edit(current, AnyKeyPressed, nullptr);
        if (*key == GridKeys::Key::Paste)
            m_delegate->pasteIntoOpenEditor();
        else
            m_delegate->emptyOpenEditor();
        return;
    case Act::CommitStay:
    case Act::Revert:
    case Act::Editor:
    case Act::Nothing:
        return;
    }
}

void ReportGrid::inputMethodEvent(QInputMethodEvent *event)
{
    // Text an input method commits onto the current cell opens its editor as a typed key does.
    if (state() == EditingState || event->commitString().isEmpty() || !event->preeditString().isEmpty()) {
        QTableView::inputMethodEvent(event);
        return;
    }
    event->accept();
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !m_cells->takesTyping(current.column(), current.row())) {
        tellRefusal(QStringLiteral("此单元格不能录入"));
        return;
    }
    if (edit(current, AnyKeyPressed, nullptr))
        m_delegate->commitIntoOpenEditor(*event);
}

QModelIndex ReportGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Tab and the arrows go through the key table; the page keys land where the view finds a cell, which is
    // announced first.
    if (action == MoveNext || action == MovePrevious)
        return {};
    const QModelIndex current = currentIndex();
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (target.isValid() && target != current)
        emit cellChanging(target.column(), target.row());
    return target;
}

void ReportGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_sizedColumn = columnBorderAt(pos);
        if (m_sizedColumn >= 0) {
            m_sizeStartX = pos.x();
            m_sizeStartWidth = columnWidth(m_sizedColumn);
            return;
        }
    }
    if (event->button() == Qt::LeftButton && startRowSizing(*this, pos.y()) >= 0)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit cellClicked(index.column(), index.row());
    QTableView::mousePressEvent(event);
}

void ReportGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_sizedColumn >= 0) {
        m_cells->setColumnWidth(m_sizedColumn, std::max(0, m_sizeStartWidth + pos.x() - m_sizeStartX));
        return;
    }
    if (m_sizedRow >= 0) {
        moveRowSizing(pos.y());
        return;
    }
    if (columnBorderAt(pos) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else if (rowBorderUnder(*this, pos.y()))
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
    QTableView::mouseMoveEvent(event);
}

void ReportGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const bool sizedColumn = m_sizedColumn >= 0;
    m_sizedColumn = -1;
    if (endRowSizing() || sizedColumn)
        return;
    QTableView::mouseReleaseEvent(event);
}

void ReportGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (!m_keyMoving)
        m_tabRun = -1; // a click or a command ends a run of Tabs
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        emit currentCellChanged(current.column(), current.row());
}

void ReportGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int length = verticalHeader()->length();
    QTableView::scrollTo(index, hint);
    if (verticalHeader()->length() != length) {
        // Rows that came into view grew to their texts, moving the cell: the scroll range and the scroll follow.
        updateGeometries();
        QTableView::scrollTo(index, hint);
    }
    if (!index.isValid() || m_cells->isFixed(index.column(), index.row()))
        return;
    // Bring the cell out from under the frozen panes.
    const QRect cell = visualRect(index);
    if (const int top = frozenHeight(); cell.top() < top)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (top - cell.top()));
    if (const int left = frozenWidth(); cell.left() < left)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (left - cell.left()));
    // The scroll stops at the column edge nearest to where it was asked to, which may cut the cell at the right:
    // it goes on to the next edge instead.
    if (const int past = cell.right() + 1 - viewport()->width(); past > 0 && m_cells->fixedColumns() > 0) {
        QScrollBar *bar = horizontalScrollBar();
        const int frozen = frozenWidth();
        // The range ends at a column edge past the last column (updateGeometries), which may not be set yet.
        const int edge = nearestColumnEdge(bar->value() + frozen + past, true) - frozen;
        bar->setMaximum(std::max(bar->maximum(), edge));
        bar->setValue(edge);
    }
}

void ReportGrid::updateGeometries()
{
    if (m_cells->fixedColumns() == 0 || m_aligningColumns) {
        QTableView::updateGeometries();
        layOutPanes();
        return;
    }
    // The last position puts a column edge at the frozen columns too, leaving room at the right end. The view's
    // own range ends short of that edge: a position past it is kept, not clamped to the view's end and then
    // aligned to the edge before it, which would cut the last column.
    QScrollBar *bar = horizontalScrollBar();
    const int kept = bar->value();
    m_aligningColumns = true;
    QTableView::updateGeometries();
    const int frozen = frozenWidth();
    if (bar->maximum() > 0)
        bar->setMaximum(nearestColumnEdge(bar->maximum() + frozen, true) - frozen);
    bar->setValue(std::min(kept, bar->maximum()));
    m_aligningColumns = false;
    layOutPanes();
}

int ReportGrid::nearestColumnEdge(int x, bool atOrAfter) const
{
    const QHeaderView *header = horizontalHeader();
    for (int c = m_cells->fixedColumns(); c < m_cells->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int left = header->sectionPosition(c);
        const int right = left + columnWidth(c);
        if (x > right)
            continue;
        if (atOrAfter)
            return x <= left ? left : right;
        return x - left <= right - x ? left : right;
    }
    return header->length();
}

void ReportGrid::alignScrolledColumn()
{
    if (m_aligningColumns || m_cells->fixedColumns() == 0)
        return;
    QScrollBar *bar = horizontalScrollBar();
    const int frozen = frozenWidth();
    const int aligned = std::clamp(nearestColumnEdge(bar->value() + frozen, false) - frozen, 0, bar->maximum());
    if (aligned == bar->value())
        return;
    m_aligningColumns = true;
    bar->setValue(aligned);
    m_aligningColumns = false;
}

void ReportGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    growVisibleRows();
    layOutPanes();
}

void ReportGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    growVisibleRows();
    layOutPanes();
}

void ReportGrid::applyMerges()
{
    QList<QTableView *> views{this};
    for (ReportGridPane *pane : m_panes)
        views << pane;
    for (QTableView *view : views) {
        view->clearSpans();
        for (const QRect &m : m_cells->merges())
            if (m.top() < m_cells->rowCount() && m.left() < m_cells->columnCount())
                view->setSpan(m.top(), m.left(), m.height(), m.width());
    }
}

void ReportGrid::applyColumnWidth(int column, int width)
{
    if (column >= m_cells->columnCount())
        return;
    m_takingWidths = true;
    setColumnWidth(column, width);
    for (ReportGridPane *pane : m_panes)
        pane->setColumnWidth(column, width);
    m_takingWidths = false;
    layOutPanes();
}

void ReportGrid::applyRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
    for (ReportGridPane *pane : m_panes)
        pane->verticalHeader()->setDefaultSectionSize(height);
    layOutPanes();
}

int ReportGrid::frozenHeight() const
{
    int height = 0;
    for (int r = 0; r < m_cells->fixedRows(); ++r)
        height += rowHeight(r);
    return height;
}

int ReportGrid::frozenWidth() const
{
    int width = 0;
    for (int c = 0; c < m_cells->fixedColumns(); ++c)
        width += columnWidth(c);
    return width;
}

void ReportGrid::createPanes()
{
    for (auto edge : {ReportGridPane::Edge::Top, ReportGridPane::Edge::Left, ReportGridPane::Edge::Corner})
        m_panes << new ReportGridPane(*this, edge);
    // The panes take over the sizes the grid was given before they were made (their default sizes they take
    // themselves).
    const int rowHeight = verticalHeader()->defaultSectionSize();
    for (ReportGridPane *pane : m_panes) {
        for (int c = 0; c < m_cells->columnCount(); ++c)
            pane->setColumnWidth(c, m_cells->columnWidth(c));
        for (int r = 0; r < m_cells->rowCount(); ++r)
            if (const int height = this->rowHeight(r); height != rowHeight)
                pane->setRowHeight(r, height);
        if (auto *delegate = qobject_cast<ReportGridDelegate *>(pane->itemDelegate()))
            delegate->setWrapsText(m_rowsGrow);
    }
    applyMerges();
}

void ReportGrid::layOutPanes()
{
    const int fixedRows = m_cells->fixedRows();
    const int fixedColumns = m_cells->fixedColumns();
    // Made when a grid with frozen parts is first shown: a window builds many grids and shows one.
    if (m_panes.isEmpty()) {
        if ((fixedRows == 0 && fixedColumns == 0) || !isVisible())
            return;
        createPanes();
    }
    const QRect area = viewport()->geometry();
    const int height = std::min(frozenHeight(), area.height());
    const int width = std::min(frozenWidth(), area.width());
    const QRect frames[3] = {QRect(area.left(), area.top(), area.width(), height),
                             QRect(area.left(), area.top(), width, area.height()),
                             QRect(area.left(), area.top(), width, height)};
    const bool shown[3] = {fixedRows > 0, fixedColumns > 0, fixedRows > 0 && fixedColumns > 0};
    for (int i = 0; i < 3; ++i) {
        ReportGridPane *pane = m_panes[i];
        pane->setVisible(shown[i]);
        if (!shown[i])
            continue;
        pane->setGeometry(frames[i]);
        pane->showFrozenPart(fixedColumns);
        pane->raise();
    }
}

#include "ui/common/ReportGridPane.h"

#include "core/grid/ReportGridModel.h"
#include "ui/common/ReportGridDelegate.h"
#include "ui/common/ReportGridPaneHost.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <cstdlib>

namespace {
constexpr int borderGrip = 3; // pixels either side of a column border that grab it
}

ReportGridPane::ReportGridPane(ReportGridPaneHost &host, Edge edge)
    : QTableView(&host.hostView()), m_host(host), m_edge(edge)
{
    const QTableView &grid = host.hostView();
    setModel(&host.cells());
    setItemDelegate(new ReportGridDelegate(this)); // its own: a pane never edits, so never signals the grid
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFrameShape(NoFrame);
    setWordWrap(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(grid.horizontalHeader()->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->setMouseTracking(true);
    hide();
}

void ReportGridPane::showFrozenPart(int fixedColumns)
{
    const ReportGridModel &cells = m_host.cells();
    const bool cutColumns = m_edge != Edge::Top;
    // The panes along the top are as high as the frozen rows and never scroll down, so the rows below show in
    // none of them; hiding those rows would cost a pass over every row at each insert and removal.
    for (int c = 0; c < cells.columnCount(); ++c)
        setColumnHidden(c, cutColumns && c >= fixedColumns);
    followGrid();
}

void ReportGridPane::followGrid()
{
    if (m_edge == Edge::Corner)
        return;
    // The grid stretches its range to stop at a column edge, past where this pane's own range would end: the pane
    // takes the grid's range, so that it stands wherever the grid does.
    const bool top = m_edge == Edge::Top;
    QScrollBar *own = top ? horizontalScrollBar() : verticalScrollBar();
    const QTableView &view = m_host.hostView();
    const QScrollBar *grid = top ? view.horizontalScrollBar() : view.verticalScrollBar();
    own->setRange(grid->minimum(), grid->maximum());
    own->setValue(grid->value());
}

void ReportGridPane::updateGeometries()
{
    QTableView::updateGeometries();
    followGrid();
}

int ReportGridPane::borderAt(int x) const
{
    for (int c = model()->columnCount() - 1; c >= 0; --c) {
        if (isColumnHidden(c))
            continue;
        const int right = columnViewportPosition(c) + columnWidth(c);
        if (std::abs(x - right) <= borderGrip)
            return c;
    }
    return -1;
}

void ReportGridPane::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_edge != Edge::Left && event->button() == Qt::LeftButton) {
        m_sizedColumn = borderAt(pos.x());
        if (m_sizedColumn >= 0) {
            m_sizeStartX = pos.x();
            m_sizeStartWidth = columnWidth(m_sizedColumn);
            return;
        }
    }
    // Row borders drag over the frozen parts too, the frozen columns being where a row's border is easiest to find.
    if (event->button() == Qt::LeftButton && m_host.startRowSizing(*this, pos.y()) >= 0)
        return;
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return;
    m_host.paneCellClicked(index.column(), index.row());
    // The click may have unfrozen the cell (a table switching its frozen columns).
    if (!m_host.cells().isFixed(index.column(), index.row())) {
        m_host.hostView().setFocus(Qt::MouseFocusReason);
        m_host.selectCell(index.column(), index.row());
    }
}

void ReportGridPane::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_sizedColumn >= 0) {
        m_host.cells().setColumnWidth(m_sizedColumn, std::max(0, m_sizeStartWidth + pos.x() - m_sizeStartX));
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        m_host.moveRowSizing(pos.y());
        return;
    }
    if (m_edge != Edge::Left && borderAt(pos.x()) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else if (m_host.rowBorderUnder(*this, pos.y()))
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
}

void ReportGridPane::mouseReleaseEvent(QMouseEvent *)
{
    m_sizedColumn = -1;
    m_host.endRowSizing();
}

void ReportGridPane::mouseDoubleClickEvent(QMouseEvent *) {}

void ReportGridPane::wheelEvent(QWheelEvent *event)
{
    QCoreApplication::sendEvent(m_host.hostView().viewport(), event);
}

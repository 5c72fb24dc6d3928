#pragma once

#include <QTableView>

class ReportGridPaneHost;

// One frozen part of a ReportGrid (its host), laid over its edge: the frozen rows along the top, the frozen
// columns along the left, or the corner where both meet. It shows the grid's own cells, scrolls with the grid
// along its free direction, passes clicks and the wheel on to the grid, and lets the user drag column borders in
// the frozen rows and row borders wherever the grid's row sizing allows.
class ReportGridPane : public QTableView
{
    Q_OBJECT

public:
    enum class Edge { Top, Left, Corner };

    ReportGridPane(ReportGridPaneHost &host, Edge edge);

    Edge edge() const { return m_edge; }
    // Shows the frozen columns of a pane along the left edge; the pane's height keeps it to the frozen rows.
    void showFrozenPart(int fixedColumns);
    // Takes the grid's scroll position along the direction this pane scrolls in.
    void followGrid();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void updateGeometries() override;

private:
    // The column whose right border lies under x (within a few pixels), or -1.
    int borderAt(int x) const;

    ReportGridPaneHost &m_host;
    Edge m_edge;
    int m_sizedColumn = -1;
    int m_sizeStartX = 0;
    int m_sizeStartWidth = 0;
};

#pragma once

class QTableView;
class ReportGridModel;

// What a frozen pane takes from the grid it lies over: the grid as a view (its scroll bars, row and column
// sizes, viewport and focus), its cells, the selection of a cell and the drag of a row border.
class ReportGridPaneHost
{
public:
    virtual QTableView &hostView() = 0;
    virtual ReportGridModel &cells() const = 0;
    virtual void selectCell(int column, int row) = 0;
    // A click on a cell of the pane, before the cell becomes current.
    virtual void paneCellClicked(int column, int row) = 0;

    // Whether a drag at y of the view's viewport would size a row: row sizing allows it now and a row's lower
    // border lies under y.
    virtual bool rowBorderUnder(const QTableView &view, int y) const = 0;
    // The drag of a row border from a view laid over the grid, as the grid's own (see ReportGrid).
    virtual int startRowSizing(const QTableView &view, int y) = 0;
    virtual void moveRowSizing(int y) = 0;
    virtual bool endRowSizing() = 0;

protected:
    ~ReportGridPaneHost() = default;
};

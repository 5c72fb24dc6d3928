#include "core/entry/ColumnWidths.h"

#include "core/data/Query.h"
#include "core/grid/ReportGridModel.h"

void ColumnWidths::read(const DbConnection &db, int gridNumber, ReportGridModel &grid)
{
    Query q(db, QStringLiteral("select bytColID,lngColWidth from tblColWidth where bytTableID=? order by bytColID"),
            {gridNumber});
    while (q.next()) {
        const int column = q.value(0).toInt();
        if (column >= 0 && column < grid.columnCount())
            grid.setColumnWidth(column, q.value(1).toInt() / 12);
    }
}

void ColumnWidths::save(const DbConnection &db, int gridNumber, const ReportGridModel &grid)
{
    for (int column = 0; column < grid.columnCount(); ++column)
        Query::exec(db, QStringLiteral("update tblColWidth set lngColWidth=? where bytTableID=? and bytColID=?"),
                    {grid.columnWidth(column) * 12, gridNumber, column});
}

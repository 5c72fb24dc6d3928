/*
 * Loads and stores the column widths of one grid through tblColWidth, checking on reading that
 * each stored number makes a usable width.
 */
#include "core/entry/ColumnWidths.h"

#include "core/data/Query.h"
#include "core/grid/ReportGridModel.h"

void ColumnWidths::read(const DbConnection &db, int gridNumber, ReportGridModel &grid)
{
    Query q(db, QStringLiteral("select bytColID,lngColWidth from tblColWidth where bytTableID=? order by bytColID"),
            {gridNumber});
    while (q.next()) {
        const int column = q.value(0).toInt();
        if (const std::optional<int> width = shownWidth(q.value(1)); width && column >= 0 && column < grid.columnCount())
            grid.setColumnWidth(column, *width);
    }
}

std::optional<int> ColumnWidths::shownWidth(const QVariant &stored)
{
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        break;
    default:
        return std::nullopt; // NULL, a text, a blob
    }
    const double pixels = stored.toDouble() / 12;
    // Written as a negation so that NaN, which fails both comparisons, is refused too; 1440 gives
    // 120 pixels, and 100 gives 8.33, cut to 8.
    if (!(pixels >= 1 && pixels <= widestColumn))
        return std::nullopt;
    return int(pixels);
}

void ColumnWidths::save(const DbConnection &db, int gridNumber, const ReportGridModel &grid)
{
    for (int column = 0; column < grid.columnCount(); ++column)
        Query::exec(db, QStringLiteral("update tblColWidth set lngColWidth=? where bytTableID=? and bytColID=?"),
                    {grid.columnWidth(column) * 12, gridNumber, column});
}

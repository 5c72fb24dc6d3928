/*
 * Fills and sums grids of one fixed shape and keeps no state of its own. Sums run over the rows
 * from 3 to the grid's present end and are written as text into row 2, so they have to be taken
 * again after lines change. Loading puts nLineID in front of the caller's fields, while saving
 * hands those fields on as they come.
 */
#include "core/entry/ListTableLines.h"

#include "core/entry/CellAmount.h"
#include "core/entry/ReportGridModel.h"

namespace {
const QString kTotalCaption = QStringLiteral("合计");
} // namespace

// Three rows are the captions and the total line; the first data line makes it 4, and 4 > 3.
bool ListTableLines::hasLines(const ReportGridModel &grid)
{
    return grid.rowCount() > FirstLine;
}

void ListTableLines::writeCaptions(ReportGridModel &grid, const QStringList &headers, const QStringList &numbers)
{
    for (int c = 0; c < headers.size(); ++c)
        if (!headers[c].isEmpty())
            grid.setCellText(c, HeaderRow, headers[c]);
    for (int c = 0; c < numbers.size(); ++c)
        if (!numbers[c].isEmpty())
            grid.setCellText(c, NumberRow, numbers[c]);
    grid.setCellText(0, TotalRow, QStringLiteral("2"));
    grid.setCellText(1, TotalRow, kTotalCaption);
    for (int c = 2; c < grid.columnCount(); ++c)
        grid.setCellText(c, TotalRow, QString());
}

// Without data lines the untouched sum is still written; writeAmountTotals tests hasLines first
// where an empty cell is wanted instead.
void ListTableLines::writeAmountTotal(ReportGridModel &grid, int column)
{
    Currency sum;
    for (int r = FirstLine; r < grid.rowCount(); ++r)
        sum += CellAmount::read(grid, column, r);
    CellAmount::write(grid, column, TotalRow, sum);
}

void ListTableLines::writeCountTotal(ReportGridModel &grid, int column)
{
    Currency sum;
    for (int r = FirstLine; r < grid.rowCount(); ++r)
        sum += CellAmount::readCount(grid, column, r);
    grid.setCellText(column, TotalRow, sum.format(Currency::Format::Count));
}

void ListTableLines::emptyTotals(ReportGridModel &grid, int firstColumn, int lastColumn)
{
    for (int c = firstColumn; c <= lastColumn; ++c)
        grid.setCellText(c, TotalRow, QString());
}

void ListTableLines::writeAmountTotals(ReportGridModel &grid, const QList<int> &columns)
{
    for (int c : columns) {
        if (hasLines(grid))
            writeAmountTotal(grid, c);
        else
            grid.setCellText(c, TotalRow, QString());
    }
}

// The list is taken by value, so the caller's own fields stay without the line number and can be
// passed to save.
QList<StoredField> ListTableLines::withLineNumbers(QList<StoredField> fields)
{
    fields.prepend(StoredField{QStringLiteral("nLineID"), ColumnKind::Integer, 0});
    return fields;
}

void ListTableLines::load(const DbConnection &db, const QString &table, const QList<StoredField> &fields,
                          ReportGridModel &grid)
{
    TableStore::loadListTable(db, table, withLineNumbers(fields), 0, grid);
}

void ListTableLines::save(const DbConnection &db, const ReportTable &table, const QList<StoredField> &fields,
                          ReportGridModel &grid)
{
    // Written before the rows are handed over, because the store reads the total line's text from
    // the grid.
    grid.setCellText(1, TotalRow, kTotalCaption);
    TableStore::replaceListTable(db, table, fields, TotalRow, grid);
}

void ListTableLines::plainFont(CellStyle &style)
{
    style.textColor = CellColors::Black;
    style.bold = false;
}

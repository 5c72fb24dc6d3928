/*
 * Moves amounts between grid cells and Currency, where a text that Currency::parse rejects becomes
 * an UnreadableCellText carrying the cell's place and a written value is parsed back from its own
 * text.
 */
#include "core/entry/CellAmount.h"

#include "core/grid/ReportGridModel.h"

Currency CellAmount::read(const ReportGridModel &grid, int column, int row, Currency::DashMode mode)
{
    const std::optional<Currency> value = Currency::parse(grid.cellText(column, row), mode);
    if (!value)
        throw UnreadableCellText(column, row, QStringLiteral("不是数字"));
    return *value;
}

Currency CellAmount::readCount(const ReportGridModel &grid, int column, int row)
{
    return asCount(read(grid, column, row), column, row);
}

Currency CellAmount::asCount(Currency value, int column, int row)
{
    // The remainder against the units of 1 is the fraction: 2.5 leaves half of them and throws, 3
    // leaves 0.
    if (value.units() % Currency::fromInt(1).units() != 0)
        throw UnreadableCellText(column, row, QStringLiteral("不是整数"));
    return value;
}

Currency CellAmount::write(ReportGridModel &grid, int column, int row, Currency value)
{
    const QString text = value.format(Currency::Format::Money);
    grid.setCellText(column, row, text);
    return *Currency::parse(text);
}

Currency CellAmount::shown(Currency value)
{
    return *Currency::parse(value.format(Currency::Format::Money));
}

#include "core/entry/CellAmount.h"

#include "core/common/QzError.h"
#include "core/entry/ReportGridModel.h"

Currency CellAmount::read(const ReportGridModel &grid, int column, int row, Currency::DashMode mode)
{
    const std::optional<Currency> value = Currency::parse(grid.cellText(column, row), mode);
    if (!value)
        throw QzError(QStringLiteral("第%1行第%2列不是数字").arg(row).arg(column));
    return *value;
}

Currency CellAmount::readCount(const ReportGridModel &grid, int column, int row)
{
    const Currency value = read(grid, column, row);
    if (value.units() % Currency::fromInt(1).units() != 0)
        throw QzError(QStringLiteral("第%1行第%2列不是整数").arg(row).arg(column));
    return value;
}

void CellAmount::write(ReportGridModel &grid, int column, int row, Currency value)
{
    grid.setCellText(column, row, value.format(Currency::Format::Money));
}

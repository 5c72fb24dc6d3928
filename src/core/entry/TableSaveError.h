#pragma once

#include "core/common/QzError.h"

#include <optional>

// A report table that could not be stored; the text is the table's own message ("保存表3数据失败！"). When a cell's
// text could not be stored, the error holds that cell by its place in the grid and the text it held; the table's
// routines name the cell as the user knows it (ReportTableRoutines::cellName).
class TableSaveError : public QzError
{
public:
    struct Cell
    {
        int column;
        int row;
        QString text;
    };

    explicit TableSaveError(QString text, std::optional<Cell> cell = {})
        : QzError(std::move(text)), m_cell(std::move(cell))
    {
    }
    const std::optional<Cell> &cell() const noexcept { return m_cell; }

private:
    std::optional<Cell> m_cell;
};

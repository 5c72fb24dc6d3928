#pragma once

#include "core/common/QzError.h"

#include <optional>

// A report table that could not be stored; the text is the table's own message ("保存表3数据失败！"). When the save
// failed on one cell, the error holds that cell by its place in the grid, the text it held and why it failed; the
// table's routines name the cell as the user knows it (ReportTableRoutines::cellName).
class TableSaveError : public QzError
{
public:
    struct Cell
    {
        int column;
        int row;
        QString text;
        QString why; // told after the cell's name: "“-”不是数字"
    };

    explicit TableSaveError(QString text, std::optional<Cell> cell = {})
        : QzError(std::move(text)), m_cell(std::move(cell))
    {
    }
    const std::optional<Cell> &cell() const noexcept { return m_cell; }

    // A cell whose text could not be stored or read as its column needs; reason: "不是数字".
    static Cell unstorable(int column, int row, const QString &text, const QString &reason)
    {
        return Cell{column, row, text, QStringLiteral("“%1”%2").arg(text, reason)};
    }

private:
    std::optional<Cell> m_cell;
};

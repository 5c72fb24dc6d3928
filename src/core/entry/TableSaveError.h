#pragma once

#include "core/common/QzError.h"

// A report table that could not be stored; the text is the table's own message ("保存表3数据失败！"), the cell names
// the cell whose text could not be stored, when one could not ("表一 第5行第3列：“-”").
class TableSaveError : public QzError
{
public:
    explicit TableSaveError(QString text, QString cell = {}) : QzError(std::move(text)), m_cell(std::move(cell)) {}
    const QString &cell() const noexcept { return m_cell; }

private:
    QString m_cell;
};

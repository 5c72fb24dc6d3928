#pragma once

#include "core/common/QzError.h"

// A report table that could not be stored; the text is the table's own message ("保存表3数据失败！").
class TableSaveError : public QzError
{
public:
    using QzError::QzError;
};

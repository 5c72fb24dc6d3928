#pragma once

#include <QString>

class DbConnection;

// What the options row (id 1) of a year database says at start: the autosave interval and the data version.
struct YearOptions
{
    int interval = 10;   // minutes; 10 when the row or the value is missing or 0
    QString dataVersion; // "老版本数据" when nYear reads "2002", "新版本数据" otherwise, empty without the row

    // A failing statement throws DbError.
    static YearOptions read(const DbConnection &year);
};

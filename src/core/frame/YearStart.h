#pragma once

#include "core/common/QzError.h"

class DbConnection;

// The main window's start on the year chosen at login, as far as the data goes: it opens the year's database on
// the year connection, reads the options row into gnInterval and gsDataVersion, brings a new-version database up
// to date and reads the unit into the program-wide values. The unit values are cleared first, so a unit that the
// account-year manager's export left behind for another year never stays. A failing statement throws DbError
// ("读取2015年度的数据失败！"); what was set before it stays set.
class YearStart
{
public:
    // Thrown before anything is opened when the year's database file is missing; the text names the file.
    class DatabaseMissing : public QzError
    {
    public:
        using QzError::QzError;
    };

    static void run(DbConnection &year);
};

#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class DbConnection;

// The options row (id 1) of a year database: the autosave interval and the data-version marker. The program
// reads and updates that row and never inserts it. A failing statement throws DbError.
struct YearOptions
{
    static constexpr int minInterval = 1;
    static constexpr int maxInterval = 30;

    int interval = 10;   // minutes, 1 to 30 (intervalFromStored); 10 without the row
    QString dataVersion; // "老版本数据" when nYear reads "2002", "新版本数据" otherwise, empty without the row

    // What the row says at start.
    static YearOptions read(const DbConnection &year);

    // nInterval as stored (an empty value reads as 0); no value when the year database has no options row.
    static std::optional<int> storedInterval(const DbConnection &year);
    // bArrowDirection: whether Enter in the grids runs down a column (true, the template's value) or along the
    // line. True without the row, or with no value stored.
    static bool enterRunsDown(const DbConnection &year);
    // A stored interval as the program uses it: NULL, 0 or what is no number (a text, a blob) is 10; any other
    // number is brought into 1 to 30 minutes, as the options dialog takes it.
    static int intervalFromStored(const QVariant &stored);
    // A typed interval: out of range goes to the nearer bound, a text that is no whole number counts as 1.
    static int intervalFromText(const QString &text);
    // Stores the interval in the options row; false when there is no such row (nothing was stored).
    static bool storeInterval(const DbConnection &year, int minutes);
};

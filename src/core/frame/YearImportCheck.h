#pragma once

#include <QString>

// Proves a database from outside before it may replace a year's database: it must pass SQLite's integrity check,
// hold every table of a year database with every column but those an upgrade adds to older years, and carry no
// trigger or view (a trigger would run at every later save). Extra tables are allowed.
class YearImportCheck
{
public:
    // Throws QzError saying what is wrong or missing. Leaves the file in rollback-journal mode: the program's
    // copies of live year databases must never meet a write-ahead log.
    // The messages name the file as shownAs (the file the user picked, not its staged copy).
    static void prove(const QString &path, const QString &shownAs);
};

#pragma once

#include <QString>

#include <functional>

// Proves a database from outside before it may replace a year's database: it must pass SQLite's integrity check,
// carry no trigger or view (a trigger would run at every later save), hold every table of a year database as a
// plain table with a rowid, declared as the template declares it (every column with the template's type and no
// constraint, default, collation or unique index that a save could run into), with every column but those an
// upgrade adds to older years (the start-up upgrade's only where the start will run it for the file), and hold
// no value that a window or reader of the year cannot take: a list table's line number that is no whole number or
// lies beyond the lines the table holds (or more lines than that), a text or blob, or a number beyond what a cell
// holds, among amounts, counts and days, a value whose cell the next save could not store (a text that is no date
// in a date column), a line total or sum that the save would find beyond what an amount holds. Extra tables and
// plainly declared extra columns are allowed.
//
// The values are read as the entry window of the year reads them, in a transaction that is rolled back: the file
// is left as it was.
class YearImportCheck
{
public:
    // Throws QzError saying what is wrong or missing. Leaves the file in rollback-journal mode: the program's
    // copies of live year databases must never meet a write-ahead log.
    // The messages name the file as shownAs (the file the user picked, not its staged copy), a table as the user
    // knows it (表三, 单位信息表) and a refused value by its cell as the entry window of the year names it, with
    // the table and column of the database in brackets.
    // Reading the tables is the long part of a large year: progress is told how many of them are read, of how many.
    using Progress = std::function<void(int done, int of)>;
    static void prove(const QString &path, const QString &year, const QString &shownAs, const Progress &progress = {});
};

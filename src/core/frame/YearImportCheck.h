#pragma once

#include <QString>

// Proves a database from outside before it may replace a year's database: it must pass SQLite's integrity check,
// carry no trigger or view (a trigger would run at every later save), hold every table of a year database as a
// plain table with a rowid, with every column but those an upgrade adds to older years, each declared with the
// template's type, and hold no value that a window or reader of the year cannot take: a list table's line number
// that is no whole number or lies beyond the lines the table holds (or more lines than that), an amount or count
// beyond what a cell holds or a text there that is no number, a value whose cell the next save could not store (a
// text that is no date in a date column). Extra tables and columns are allowed.
class YearImportCheck
{
public:
    // Throws QzError saying what is wrong or missing. Leaves the file in rollback-journal mode: the program's
    // copies of live year databases must never meet a write-ahead log.
    // The messages name the file as shownAs (the file the user picked, not its staged copy), and a refused value
    // by its table, line number (or record) and column.
    static void prove(const QString &path, const QString &shownAs);
};

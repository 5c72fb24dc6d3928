#pragma once

#include <QString>

struct ReportTable;

// One finding of the legality check: where it is (table, grid row, grid column) and what is wrong there. The line
// the memo shows is built from it.
struct LegalityFinding
{
    enum class Kind {
        NegativeAmount,   // an opening amount below 0
        Blank,            // a required cell left blank
        IllegalChars,     // "--" or "'" in a text
        DateBlank,        // one date of a date pair left blank
        DateOutsideYear,  // a date of another year than the account year
        EndBeforeBegin,   // a date pair in the wrong order
        NoDays,           // the days of the experts' stay left blank
        NoExperts,        // the head count of experts left blank
    };
    // How the line names its place: a cell, the table's date pair, or only the line.
    enum class Form { Cell, DatePair, Line };

    const ReportTable *table = nullptr;
    int row = 0;
    int column = 0;         // the grid column tested; of a date, the grid column of that date
    int number = 0;         // the column number the line shows: the column's 栏次, of a date that of its pair
    Kind kind = Kind::Blank;
    bool spacedLabel = false; // the rule writes a blank after the table's label, as some of them always have

    static Form formOf(Kind kind);
    // The memo line; the account year as the user picked it goes into the year test's message.
    QString line(const QString &yearText) const;

    bool operator==(const LegalityFinding &) const = default;
};

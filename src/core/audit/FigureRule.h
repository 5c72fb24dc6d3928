#pragma once

#include <QString>

// An audit rule decided on figures that the run reads itself: amounts taken as currency values from the first
// record of a selection (0 for no record or an empty value), or the number of records a selection returns. It
// writes only bError of its rule row.
struct FigureRule
{
    enum class Form {
        Differ,    // fails when a <> b
        Short,     // fails when a < b
        NotZero,   // fails when a <> 0
        AnyRecord, // fails when the selection of a returns a record
    };

    // A column of one of the reading's selections, by its place in the reading; AnyRecord uses only the place.
    struct Figure
    {
        int selection = 0;
        QString column;
    };

    int rule = 0;
    Form form = Form::Differ;
    Figure a;
    Figure b; // Differ and Short
};

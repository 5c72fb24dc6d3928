#pragma once

#include "core/output/ValueForm.h"

#include <QList>
#include <QString>

// One written column of a list sheet. A stored text longer than fitBytes GBK bytes makes its row fit its
// content; 0 fits nothing.
struct ListColumn
{
    int column;
    QString field;
    ValueForm form;
    int fitBytes = 0;
};

// One sheet of a list table. A line goes to row nLineID + rowBase; after each line a row is inserted at the
// line's row + insertOffset; after the last line the trailingRows rows right below it are deleted, below the
// keptRows rows that stay. Counted rows put the lines one below the other from row 2 + rowBase whatever their
// numbers, the first one being the total line; their CellCounter columns show the row less rowBase.
struct ListSheet
{
    int sheet;
    int rowBase;
    int insertOffset;
    int trailingRows;
    QList<ListColumn> columns;
    bool countedRows = false;
    int keptRows = 0;
};

// The sheets of a list table, all written from one select "order by nLineID". A table that is not headed when
// empty leaves its sheets untouched when it has no line; one not output when empty has its sheets left out of
// a print or preview then.
struct ListSheets
{
    QString query;
    bool headedWhenEmpty;
    QList<ListSheet> sheets;
    bool outputWhenEmpty = true;
};

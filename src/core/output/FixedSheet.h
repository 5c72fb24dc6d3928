#pragma once

#include "core/output/SheetHeading.h"
#include "core/output/ValueForm.h"

#include <QList>
#include <QString>

// One field of a one-record table and the cell it goes to ("C7": row 7, column C).
struct FixedCell
{
    QString field;
    QString cell;
    ValueForm form;
};

// The sheet of a one-record table: heading, the table and the columns read from its one record, and the cells
// in the order they are written.
struct FixedSheet
{
    int sheet;
    SheetHeading heading;
    QString table;
    QString columns;
    QList<FixedCell> cells;
};

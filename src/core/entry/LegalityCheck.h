#pragma once

#include "core/entry/LegalityFinding.h"

#include <QList>
#include <QStringList>

class EntryTables;

// The entry window's own quick check of what is typed in its grids (not of the stored tables): empty required
// cells, negative opening amounts, illegal characters, dates outside the account year or out of order. The rules
// of each table are data over the columns its description lays out for the year.
class LegalityCheck
{
public:
    // Appends the findings of 表一, 表三 … 表八 (through 2010 表一, 表三 … 表七) in that order to found; none when the
    // grids pass. A cell the check cannot read (an opening amount or a date that is none) throws QzError naming its
    // place; found then keeps the findings made before it.
    static void findings(const EntryTables &tables, QList<LegalityFinding> &found);
    // The memo's lines: each finding's line, then an empty line.
    static QStringList memoLines(const QList<LegalityFinding> &found, const QString &yearText);
};

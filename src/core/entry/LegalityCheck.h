#pragma once

#include <QStringList>

class EntryTables;

// The entry window's own quick check of what is typed in its grids (not of the stored tables): one finding line
// per empty required cell, negative opening amount, illegal character or date out of the year or out of order.
class LegalityCheck
{
public:
    // Every finding line ends with a line break; none when the grids pass.
    static QStringList findings(const EntryTables &tables);
};

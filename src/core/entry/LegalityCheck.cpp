#include "core/entry/LegalityCheck.h"

// PLACEHOLDER: the rules of each table come with the check itself; until then the grids always pass.
QStringList LegalityCheck::findings(const EntryTables &)
{
    return {};
}

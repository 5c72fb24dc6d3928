/*
 * Gives the SQL type for a column's kind; the whole-number kinds and YesNo break out of the switch
 * to the shared INTEGER.
 */
#include "core/data/ColumnMetadata.h"

QString ColumnMetadata::sqlType() const
{
    switch (kind) {
    case ColumnKind::Money:
        return QStringLiteral("REAL");
    case ColumnKind::Text:
    case ColumnKind::Date:
        return QStringLiteral("TEXT");
    case ColumnKind::Integer:
    case ColumnKind::Count:
    case ColumnKind::Days:
    case ColumnKind::YesNo:
        break;
    }
    return QStringLiteral("INTEGER");
}

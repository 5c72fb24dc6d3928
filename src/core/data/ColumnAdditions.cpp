#include "core/data/ColumnAdditions.h"

#include "core/data/Query.h"
#include "core/data/TableSchema.h"

void ColumnAdditions::addMissing(const DbConnection &year, ColumnOrigin origin)
{
    for (const TableSchema &table : TableSchema::yearDatabase()) {
        for (const ColumnMetadata &column : table.columns()) {
            if (column.origin != origin || Query::hasColumn(year, table.name(), column.name))
                continue;
            Query::exec(year, QStringLiteral("alter table %1 add column %2 %3")
                                  .arg(table.name(), column.name, column.sqlType()));
        }
    }
}

#include "core/entry/EntryColumnAdditions.h"

#include "core/data/Query.h"
#include "core/data/TableSchema.h"

void EntryColumnAdditions::run(const DbConnection &year)
{
    for (const char *name : {"tbl10", "tbl4", "tbl5", "tbl9"}) {
        const TableSchema *table = TableSchema::find(QString::fromLatin1(name));
        for (const ColumnMetadata &column : table->columns()) {
            if (column.origin != ColumnOrigin::EntryWindowOpening || Query::hasColumn(year, table->name(), column.name))
                continue;
            Query::exec(year, QStringLiteral("alter table %1 add column %2 %3")
                                  .arg(table->name(), column.name, column.sqlType()));
        }
    }
}

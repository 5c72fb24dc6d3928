/*
 * Walks the schema and alters a year database's tables wherever a column of the wanted origin is
 * missing. Columns already present are skipped, so a repeated call adds nothing, and
 * addBeforeReading can run at each opening.
 */
#include "core/data/ColumnAdditions.h"

#include "core/common/QzError.h"
#include "core/data/Query.h"
#include "core/data/TableSchema.h"

void ColumnAdditions::addMissing(const DbConnection &year, ColumnOrigin origin)
{
    try {
        for (const TableSchema &table : TableSchema::yearDatabase()) {
            for (const ColumnMetadata &column : table.columns()) {
                // The origin is compared first, so columns of other origins cost no lookup in the
                // database.
                if (column.origin != origin || Query::hasColumn(year, table.name(), column.name))
                    continue;
                Query::exec(year, QStringLiteral("alter table %1 add column %2 %3")
                                      .arg(table.name(), column.name, column.sqlType()));
            }
        }
    } catch (const DbError &e) {
        e.rethrowInWordsOf(QStringLiteral("为年度数据库补充新版本的栏目失败！"));
    }
}

void ColumnAdditions::addBeforeReading(const DbConnection &year, ReportLayout layout)
{
    if (layout == ReportLayout::Layout2011)
        addMissing(year, ColumnOrigin::Reading2011);
}

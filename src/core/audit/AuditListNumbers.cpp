/*
 * Copies the numbers of the list on screen to the rules in tblAuditing and reads the failed ones
 * back. The column must exist before the reset to 0, and the commit comes before result is opened.
 */
#include "core/audit/AuditListNumbers.h"

#include "core/common/GridRows.h"
#include "core/data/ColumnAdditions.h"
#include "core/data/DataSet.h"
#include "core/data/Query.h"
#include "core/data/Transaction.h"

void AuditListNumbers::number(const DbConnection &year, const GridRows &list, DataSet &result)
{
    Transaction transaction(year);
    ColumnAdditions::addMissing(year, ColumnOrigin::AuditPrint);
    Query::exec(year, QStringLiteral("update tblAuditing set IID = 0"));
    for (int row = 1; row < list.rowCount(); ++row) {
        const QString number = list.cellText(0, row);
        // A row with an empty first cell is passed over, so its rule keeps the 0 of the reset.
        if (!number.isEmpty())
            Query::exec(year, QStringLiteral("update tblAuditing set IID = ? where sRelation = ?"),
                        {number.toInt(), list.cellText(1, row)});
    }
    transaction.commit();
    result.open(year, QStringLiteral("select IID, sRelation, sPosition from tblAuditing where bError <> 0 "
                                     "order by nLineID"));
}

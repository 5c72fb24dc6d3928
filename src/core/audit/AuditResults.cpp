/*
 * Collects the rows of tblAuditing whose bError is not 0; when no rule failed, the loop never runs
 * and the list is empty.
 */
#include "core/audit/AuditResults.h"

#include "core/data/Query.h"

QList<AuditFinding> AuditResults::failedRules(const DbConnection &year)
{
    QList<AuditFinding> findings;
    Query q(year, QStringLiteral("select nLineID, sRelation, sPosition from tblAuditing where bError <> 0 "
                                 "order by nLineID"));
    while (q.next())
        findings << AuditFinding{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
    return findings;
}

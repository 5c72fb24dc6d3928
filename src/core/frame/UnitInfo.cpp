/*
 * Reads one unit row into a UnitInfo, taking the columns by position, so the select list and the
 * indexes below must change together. SQLite sorts NULL first, so a row without an ID comes before
 * numbered ones.
 */
#include "core/frame/UnitInfo.h"

#include "core/common/Dates.h"
#include "core/data/Query.h"

std::optional<UnitInfo> UnitInfo::read(const DbConnection &year)
{
    Query q(year, QStringLiteral("select ID, sUnitID, sUnitName, dateReportDate, sUnitMaster, sFinanceMaster, sLister "
                                 "from tblUnitInfo order by ID, rowid limit 1"));
    if (!q.next())
        return std::nullopt;
    UnitInfo u;
    u.id = q.value(0);
    u.unitId = q.value(1).toString();
    u.unitName = q.value(2).toString();
    u.reportDate = Dates::fromStored(q.value(3));
    u.unitMaster = q.value(4).toString();
    u.financeMaster = q.value(5).toString();
    u.lister = q.value(6).toString();
    return u;
}

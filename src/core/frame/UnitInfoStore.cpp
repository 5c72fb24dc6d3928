/*
 * Saves the unit by updating the row that UnitInfo::read would return, and inserts one only when
 * the table is empty. The key in unit.id is not used: an update leaves the stored ID alone.
 */
#include "core/frame/UnitInfoStore.h"

#include "core/common/Dates.h"
#include "core/data/Query.h"

UnitInfoStore::Outcome UnitInfoStore::save(const DbConnection &year, const UnitInfo &unit)
{
    // One list serves both statements, so their placeholders must keep this order.
    const QVariantList params{unit.unitId,     unit.unitName,    Dates::toStored(unit.reportDate),
                              unit.unitMaster, unit.financeMaster, unit.lister};
    // The same first row as UnitInfo::read: by ID, then by the order the rows were written.
    const int updated = Query::exec(
        year, QStringLiteral("update tblUnitInfo set sUnitID = ?, sUnitName = ?, dateReportDate = ?, "
                             "sUnitMaster = ?, sFinanceMaster = ?, sLister = ? "
                             "where rowid = (select rowid from tblUnitInfo order by ID, rowid limit 1)"),
        params);
    // With no row the subquery yields NULL, which matches nothing, and the count is 0.
    if (updated > 0)
        return Outcome::Updated;
    Query::exec(year,
                QStringLiteral("insert into tblUnitInfo (ID, sUnitID, sUnitName, dateReportDate, sUnitMaster, "
                               "sFinanceMaster, sLister) values (2, ?, ?, ?, ?, ?, ?)"),
                params);
    return Outcome::Inserted;
}

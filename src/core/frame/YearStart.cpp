/*
 * Switches the program's globals and the shared connection to the year in gsCurYear. The options
 * are read first because their data version decides whether the upgrade runs, and the unit is read
 * only after that upgrade.
 */
#include "core/frame/YearStart.h"

#include "core/data/DataVersion.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/YearDatabaseUpgrade.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/UnitInfo.h"
#include "core/frame/YearOptions.h"

#include <QDir>
#include <QFileInfo>

void YearStart::run(DbConnection &year)
{
    // Cleared before anything can throw, so a failed start or a year without a unit row shows no
    // unit from the previous year.
    gsUnitID.clear();
    gsUnitName.clear();
    gsUnitMaster.clear();
    gsFinanceMaster.clear();
    gsLister.clear();

    // The account-year manager may have left the connection open on another year while the login was up.
    if (year.isOpen())
        year.close();

    const QString path = ProgramFolder::yearDatabase(gsCurYear);
    if (!QFileInfo(path).isFile())
        throw DatabaseMissing(QStringLiteral("请查看文件 %1 是否存在").arg(QDir::toNativeSeparators(path)));
    try {
        year.open(path);

        // Set before the read, so that a failing options query leaves 10 minutes and not the
        // previous year's interval.
        gnInterval = 10;
        const YearOptions options = YearOptions::read(year);
        gnInterval = options.interval;
        gsDataVersion = options.dataVersion;

        if (DataVersion::runsStartUpgrade(gsDataVersion))
            YearDatabaseUpgrade::run(year);

        if (const auto unit = UnitInfo::read(year)) {
            gsUnitID = unit->unitId;
            gsUnitName = unit->unitName;
            gsUnitMaster = unit->unitMaster;
            gsFinanceMaster = unit->financeMaster;
            gsLister = unit->lister;
        }
    } catch (const DbError &e) {
        e.rethrowInWordsOf(QStringLiteral("读取%1年度的数据失败！").arg(gsCurYear));
    }
}

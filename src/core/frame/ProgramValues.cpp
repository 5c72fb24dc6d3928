/*
 * Holds the program-wide values and their reset; a value added here needs its line in
 * ResetProgramValues() too, or it survives the reset.
 */
#include "core/frame/ProgramValues.h"

QString gsCurYear;
QString gsDataVersion;
QString gsUnitID;
QString gsUnitName;
QString gsUnitMaster;
QString gsFinanceMaster;
QString gsLister;
QString gsCurrency;
int gnInterval = 0;
QString gsPassword;

void ResetProgramValues()
{
    gsCurYear.clear();
    gsDataVersion.clear();
    gsUnitID.clear();
    gsUnitName.clear();
    gsUnitMaster.clear();
    gsFinanceMaster.clear();
    gsLister.clear();
    gsCurrency.clear();
    gnInterval = 0;
    gsPassword.clear();
}

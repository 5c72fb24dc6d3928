#pragma once

#include <QString>

// The program-wide values every window reads: set by the login (the year), the main window's creation (data
// version, unit, currency, interval), the unit dialog and the year export. Empty until set.
extern QString gsCurYear;
extern QString gsDataVersion;
extern QString gsUnitID;
extern QString gsUnitName;
extern QString gsUnitMaster;
extern QString gsFinanceMaster;
extern QString gsLister;
extern QString gsCurrency;
extern int gnInterval;
// The stored login password as the change-password dialog last read or wrote it.
extern QString gsPassword;

// Back to the empty state (tests start each case from it).
void ResetProgramValues();

#pragma once

class DbConnection;

// The columns that the entry window adds to a year database made before them, each time it opens:
// tbl10.sProjectType, tbl4.dCityTraffic, tbl5.dCityTraffic, tbl9.E34 and tbl9.E35. Each is looked for and added
// on its own, outside any transaction; a failing statement throws and the columns added before it stay.
class EntryColumnAdditions
{
public:
    static void run(const DbConnection &year);
};

#pragma once

class DbConnection;

// The columns that the entry window adds to a year database made before them, each time it opens: those the
// schema marks ColumnOrigin::EntryWindowOpening (tbl4.dCityTraffic, tbl5.dCityTraffic, tbl9.E34, tbl9.E35 and
// tbl10.sProjectType), added by ColumnAdditions.
class EntryColumnAdditions
{
public:
    static void run(const DbConnection &year);
};

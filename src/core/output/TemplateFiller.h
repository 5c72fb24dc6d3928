#pragma once

#include "core/output/OutputValues.h"
#include "core/output/SheetFill.h"

#include <functional>

class DbConnection;
class Spreadsheet;

// Writes stored tables into the sheets of an open report template, one fill at a time. Reads the year database
// and never writes it; every failure of the database or the spreadsheet is thrown.
class TemplateFiller
{
public:
    // Told each sheet right after it is done, also a sheet that an empty table left as the template has it.
    using SheetDone = std::function<void(int sheet)>;

    TemplateFiller(Spreadsheet &spreadsheet, const DbConnection &database, OutputValues values);

    void fill(const SheetFill &fill, const SheetDone &done = {});

    void FillFixedSheet(const FixedSheet &sheet);
    void FillListSheet(const ListSheets &table, const SheetDone &done = {});
    void fillCover(const CoverSheet &cover);

private:
    void writeHeading(SheetHeading heading);

    Spreadsheet &m_spreadsheet;
    const DbConnection &m_database;
    OutputValues m_values;
};

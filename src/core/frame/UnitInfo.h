#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class DbConnection;

// The reporting unit, the one row of tblUnitInfo. Every reader takes it through read(): the first row by ID,
// then by the order the rows were written.
struct UnitInfo
{
    QVariant id; // the row's key as stored (NULL for a row written without one)
    QString unitId;
    QString unitName;
    QDate reportDate; // null for the empty date
    QString unitMaster;
    QString financeMaster;
    QString lister;

    // No value when the table has no row; a failing statement throws DbError.
    static std::optional<UnitInfo> read(const DbConnection &year);
};

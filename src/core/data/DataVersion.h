#pragma once

#include <QString>
#include <QVariant>

// The data version of a year database (gsDataVersion): "新版本数据", "老版本数据", or empty when the database
// has no options row. Old-version data is marked by tblOptions.nYear reading "2002". An empty version counts as
// new data everywhere except the start-up upgrade, which runs only for a database marked new.
class DataVersion
{
public:
    static QString newVersionText();
    static QString oldVersionText();
    static QString oldVersionMarker();

    // The version read from the options row: nYear of the row with id 1, or no row at all.
    static QString fromOptionsRow(bool rowExists, const QVariant &nYear);
    static bool isOld(const QString &dataVersion);
    static bool runsStartUpgrade(const QString &dataVersion);
};

/*
 * Derives the data version's text from the options row and tests it by exact comparison.
 */
#include "core/data/DataVersion.h"

QString DataVersion::newVersionText()
{
    return QStringLiteral("新版本数据");
}

QString DataVersion::oldVersionText()
{
    return QStringLiteral("老版本数据");
}

QString DataVersion::oldVersionMarker()
{
    return QStringLiteral("2002");
}

QString DataVersion::fromOptionsRow(bool rowExists, const QVariant &nYear)
{
    if (!rowExists)
        return {};
    // Compared as text, so the number 2002 and the string "2002" both mean old data, while a null
    // nYear counts as new.
    return nYear.toString() == oldVersionMarker() ? oldVersionText() : newVersionText();
}

bool DataVersion::isOld(const QString &dataVersion)
{
    return dataVersion == oldVersionText();
}

bool DataVersion::runsStartUpgrade(const QString &dataVersion)
{
    return dataVersion == newVersionText();
}

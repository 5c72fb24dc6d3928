/*
 * Builds both names from number and variant; only the offered one carries free text, so only it
 * goes through FileNames::clean.
 */
#include "core/entry/ProjectListTemplate.h"

#include "core/common/FileNames.h"

QString ProjectListTemplate::fileName() const
{
    return QStringLiteral("Biao%1%2.xls").arg(number).arg(variant);
}

QString ProjectListTemplate::offeredName(const QString &curYear, const QString &unitName) const
{
    return FileNames::clean(curYear + unitName + QStringLiteral("表%1格式%2.xls").arg(number).arg(variant));
}

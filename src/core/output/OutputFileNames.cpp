/*
 * Builds the names and paths of the output workbooks from a unit name. The preview and cover paths
 * share one builder and differ only in the label before the date. Each name goes through the same
 * fitting, so only the unit's part gives way.
 */
#include "core/output/OutputFileNames.h"

#include "core/common/Dates.h"
#include "core/common/FileNames.h"

#include <QDir>

QString OutputFileNames::fitted(const QString &head, const QString &unitName, const QString &tail)
{
    // The cleaner cuts a long name just before its extension; here the cut must fall on the unit's part.
    QString unit = FileNames::clean(unitName);
    // The limit counts UTF-8 bytes, so chopping one common Chinese character frees three.
    while (!unit.isEmpty() && (head + unit + tail).toUtf8().size() > FileNames::maxNameBytes) {
        unit.chop(1);
        // A high surrogate left at the end has lost its other half, so it goes too.
        if (!unit.isEmpty() && unit.back().isHighSurrogate())
            unit.chop(1);
    }
    return head + unit + tail;
}

namespace {
// <home>/<unit>决算报表_<label><yyyy-MM-dd>.xls
QString previewWorkbook(const QString &home, const QString &unitName, const QString &label, const QDate &today)
{
    return QDir(home).filePath(OutputFileNames::fitted(
        {}, unitName, QStringLiteral("决算报表_") + label + today.toString(Dates::displayFormat) + QStringLiteral(".xls")));
}
} // namespace

QString OutputFileNames::previewFile(const QString &home, const QString &unitName, const QDate &today)
{
    return previewWorkbook(home, unitName, QStringLiteral("表1"), today);
}

QString OutputFileNames::coverFile(const QString &home, const QString &unitName, const QDate &today)
{
    return previewWorkbook(home, unitName, QStringLiteral("FM"), today);
}

QString OutputFileNames::exportProposal(const QString &home, const QString &year, const QString &unitName)
{
    return QDir(home).filePath(fitted(year, unitName, QStringLiteral(".xls")));
}

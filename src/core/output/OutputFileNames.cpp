#include "core/output/OutputFileNames.h"

#include "core/common/Dates.h"
#include "core/common/FileNames.h"

#include <QDir>
#include <QFile>

namespace {
constexpr qsizetype maxNameBytes = 255;

qsizetype nameBytes(const QString &name)
{
    return QFile::encodeName(name).size();
}
} // namespace

QString OutputFileNames::fitted(const QString &head, const QString &unitName, const QString &tail)
{
    QString unit = FileNames::clean(unitName);
    while (!unit.isEmpty() && nameBytes(head + unit + tail) > maxNameBytes) {
        unit.chop(1);
        if (!unit.isEmpty() && unit.back().isHighSurrogate())
            unit.chop(1);
    }
    return head + unit + tail;
}

QString OutputFileNames::previewFile(const QString &home, const QString &unitName, const QDate &today)
{
    return QDir(home).filePath(
        fitted({}, unitName, QStringLiteral("决算报表_表1") + today.toString(Dates::displayFormat) + QStringLiteral(".xls")));
}

QString OutputFileNames::exportProposal(const QString &home, const QString &year, const QString &unitName)
{
    return QDir(home).filePath(fitted(year, unitName, QStringLiteral(".xls")));
}

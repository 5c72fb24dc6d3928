#pragma once

#include <QDate>
#include <QString>

// The names of the workbooks the output writes in the user's home folder, made from the unit name. The unit's
// part is cleaned and, where the whole name would not fit the file system, cut to whole characters.
namespace OutputFileNames {
// <home>/<unit>决算报表_表1<yyyy-MM-dd>.xls
QString previewFile(const QString &home, const QString &unitName, const QDate &today);
// <home>/<unit>决算报表_FM<yyyy-MM-dd>.xls, the cover preview of the through-2010 templates
QString coverFile(const QString &home, const QString &unitName, const QDate &today);
// <home>/<year><unit>.xls, the name the export proposes
QString exportProposal(const QString &home, const QString &year, const QString &unitName);
// head + the cleaned unit name + tail, the unit name cut so the whole fits a file name
QString fitted(const QString &head, const QString &unitName, const QString &tail);
}

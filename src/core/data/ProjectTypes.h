#pragma once

#include "core/data/ReportLayout.h"

#include <QString>
#include <QStringList>

// The fixed values of sProjectType that the entry windows offer in the type column. 表十一 sums by them and
// the audit rules compare them, so a line of any other type counts nowhere.
class ProjectTypes
{
public:
    // Empty for a table without a type column in that layout.
    static QStringList offered(ReportLayout layout, const QString &dbTable);
};

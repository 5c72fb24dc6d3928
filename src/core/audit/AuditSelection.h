#pragma once

#include <QString>
#include <QVariantList>

// A select that an audit rule reads: its text and the values bound into it.
struct AuditSelection
{
    QString sql;
    QVariantList params;
};

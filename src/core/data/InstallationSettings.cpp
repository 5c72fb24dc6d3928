#include "core/data/InstallationSettings.h"

#include "core/data/ProgramFolder.h"

#include <QSettings>

QString InstallationSettings::value(const QString &key, const QString &fallback)
{
    QSettings settings(ProgramFolder::dataFile(QStringLiteral("settings.ini")), QSettings::IniFormat);
    return settings.value(key, fallback).toString();
}

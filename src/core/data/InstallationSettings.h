#pragma once

#include <QString>

// The settings the installation supplies in data/settings.ini (support telephone numbers, the maker's lines, the
// text of status panel 5). Read-only for the program.
class InstallationSettings
{
public:
    static QString value(const QString &key, const QString &fallback = QString());

    static QString supportPhones() { return value(QStringLiteral("Support/Phones")); }
    static QString statusPanel5() { return value(QStringLiteral("Support/StatusText")); }
    static QString makerName() { return value(QStringLiteral("Maker/Name")); }
    static QString makerPhone() { return value(QStringLiteral("Maker/Phone")); }
    static QString makerWeb() { return value(QStringLiteral("Maker/Web")); }
    static QString makerMail() { return value(QStringLiteral("Maker/Mail")); }
};

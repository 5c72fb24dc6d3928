#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The settings the installation supplies in data/settings.ini (support telephone numbers, the maker's lines, the
// text of status panel 5). Read-only for the program; the installation writes the file by hand, in this form:
//
//   ; a comment (a line whose first mark is ";" or "#")
//   [Group]
//   Key=value
//
// A value is the rest of its line after the first "=", blanks and tabs around it dropped, and of a value that
// begins and ends with a double quote, that one pair: commas, semicolons, other quotes and backslashes in it are
// its own. The key is read as Group/Key; a key before every group, or in the group [General], is read by its name
// alone. Of a key given twice the later line holds. The file is UTF-8 (a byte order mark at its start is passed
// over); lines end with LF, CRLF or a lone CR. Anything but a regular file of at most 1 MB reads as no file.
class InstallationSettings
{
public:
    static QString value(const QString &key, const QString &fallback = QString());

    // Every key of the text with its value, as value() reads them from the file.
    static QHash<QString, QString> read(const QByteArray &text);

    static QString supportPhones() { return value(QStringLiteral("Support/Phones")); }
    static QString statusPanel5() { return value(QStringLiteral("Support/StatusText")); }
    static QString makerName() { return value(QStringLiteral("Maker/Name")); }
    static QString makerPhone() { return value(QStringLiteral("Maker/Phone")); }
    static QString makerWeb() { return value(QStringLiteral("Maker/Web")); }
    static QString makerMail() { return value(QStringLiteral("Maker/Mail")); }
};

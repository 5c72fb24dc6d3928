#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The password file as plain text: INI lines, each read by itself, with group and key names decoded as the
// settings writer escapes them ("%XX" and "%UXXXX" for a character, "\" for "/", [General] for no group, [%General]
// for a group of that name). Functions of the file's bytes alone, and the only reader of the file: no line of it
// is ever taken as a serialised value.
namespace PasswordFileText {
// The key that holds the password, as the settings reader names it.
QString passwordKey();

struct Reading
{
    QString damage;                  // why the bytes are not a password file the program reads; empty when they are
    std::optional<QString> password; // the value on the password line; nothing when there is no such line
    int lineNumber = 0;              // the password line's number, counted from 1
    qsizetype lineStart = -1;        // where the password line begins in the bytes
    qsizetype lineEnd = -1;          // and where it ends, before its line end
};

// The text must be UTF-8 without NUL bytes or other control characters (a byte-order mark may lead), each line a
// group, a key=value, a comment or blank, none that the settings reader would join to the next (a backslash at
// its end, a quote left open). The password is on one line, group "Login" and key "PASSWORD" as they stand: a
// second line that names it, or one that names it through an escape, is damage, and so is a password value that
// an INI reader could read otherwise (a list, a comment, an escape or a serialised value).
Reading read(const QByteArray &bytes);

// The bytes with value on the password line that reading found, or, where it found none, with a [Login] group
// holding it added at the end. Every other byte stays as it was.
QByteArray withPassword(const QByteArray &bytes, const Reading &reading, const QString &value);
} // namespace PasswordFileText

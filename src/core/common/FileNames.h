#pragma once

#include <QString>

// File names built from stored values (unit code and name) pass through here. "/", NUL and control characters
// (a newline typed into a unit name) become "_", and a name longer than a file system takes (255 bytes of UTF-8)
// is cut by whole characters just before its extension, so that what leads the name and the extension stay.
// The stored values themselves never change.
namespace FileNames {
constexpr qsizetype maxNameBytes = 255;
QString clean(const QString &name);
}

#pragma once

#include <QString>

// File names built from stored values (unit code and name) pass through here: "/" and NUL become "_".
// The stored values themselves never change.
namespace FileNames {
QString clean(const QString &name);
}

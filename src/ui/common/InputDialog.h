#pragma once

#include <QString>

// Asks for one line of text (at most 255 characters). True, and the value replaced, when the user confirms.
bool ShowInputDialog(const QString &caption, const QString &prompt, QString &value);

#pragma once

#include "core/platform/Shell.h"

// The shell over the desktop's launcher (xdg-open). Text documents open in the office's word processor on a
// profile of the program's own, with a Chinese interface and without the tip of the day.
class DesktopShell : public Shell
{
public:
    bool openFile(const QString &path) override;
};

#pragma once

#include "core/platform/Shell.h"

// The shell over QDesktopServices.
class DesktopShell : public Shell
{
public:
    bool openFile(const QString &path) override;
};

#pragma once

#include <QString>

// The desktop's "open" verb: hands a file to the application registered for its kind and does not wait for it.
// The program installs the desktop implementation at start; tests install a fake.
class Shell
{
public:
    virtual ~Shell() = default;

    // False when the file does not exist or no application could be started for it.
    virtual bool openFile(const QString &path) = 0;

    static Shell &instance();
    // Not owned; nullptr restores the stand-in that opens nothing.
    static void setInstance(Shell *shell);
};

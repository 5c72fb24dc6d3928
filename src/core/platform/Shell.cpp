#include "core/platform/Shell.h"

namespace {

// In place until the program installs the desktop's shell.
class NoShell : public Shell
{
public:
    bool openFile(const QString &) override { return false; }
};

NoShell noShell;
Shell *current = &noShell;

} // namespace

Shell &Shell::instance()
{
    return *current;
}

void Shell::setInstance(Shell *shell)
{
    current = shell ? shell : &noShell;
}

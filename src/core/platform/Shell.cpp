/*
 * Holds a borrowed pointer, null until install sets or replaces it.
 */
#include "core/platform/Shell.h"

namespace {
Shell *g_installed = nullptr;
}

Shell *Shell::installed()
{
    return g_installed;
}

void Shell::install(Shell *shell)
{
    g_installed = shell;
}

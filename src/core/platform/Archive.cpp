/*
 * Holds a borrowed pointer, null until install sets or replaces it.
 */
#include "core/platform/Archive.h"

namespace {
Archive *g_installed = nullptr;
}

Archive *Archive::installed()
{
    return g_installed;
}

void Archive::install(Archive *archive)
{
    g_installed = archive;
}

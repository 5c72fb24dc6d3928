/*
 * Holds the one recorder shared by all requests; while it is set, each request is reported by name
 * and not carried out.
 */
#include "ui/common/WindowFactory.h"

namespace {
WindowFactory::Recorder recorder;
}

void WindowFactory::setRecorder(Recorder r)
{
    recorder = std::move(r);
}

void WindowFactory::run(const QString &name, const std::function<void()> &routine)
{
    if (!recorded(name))
        routine();
}

bool WindowFactory::recorded(const QString &name)
{
    if (!recorder)
        return false;
    recorder(name);
    return true;
}

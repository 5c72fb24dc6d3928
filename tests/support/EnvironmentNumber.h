#pragma once

#include <QtGlobal>

// A whole number a test takes from its environment (a first seed, a count of sequences), else the one given.
inline quint32 environmentNumber(const char *name, quint32 otherwise)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : otherwise;
}

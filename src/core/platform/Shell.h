#pragma once

#include "core/platform/Installable.h"

#include <QString>

// The desktop's "open" verb: hands a file to the application registered for its kind and does not wait for it.
// The implementation in use is installed once at start; tests install a fake.
class Shell : public Installable<Shell>
{
public:
    virtual ~Shell() = default;

    // False when the file does not exist or no application could be started for it.
    virtual bool openFile(const QString &path) = 0;
};

#pragma once

#include "core/platform/Installable.h"

#include <QString>
#include <optional>

// Where the login password is kept between runs. The program's windows use the store installed at start; tests
// install one over a temporary file.
class PasswordStore : private Installable<PasswordStore>
{
public:
    virtual ~PasswordStore() = default;

    // The stored value, or nothing when none is stored. A store that exists but cannot be read throws QzError:
    // it never stands for "no password".
    virtual std::optional<QString> read() const = 0;
    // Replaces the stored value; throws QzError with the reason when it is not written.
    virtual void write(const QString &value) = 0;

    // The installed store; throws QzError when none is installed.
    static PasswordStore &installed();
    using Installable<PasswordStore>::install;
};

/*
 * Turns the possibly null installed pointer into a reference, throwing on null.
 */
#include "core/platform/PasswordStore.h"

#include "core/common/QzError.h"

PasswordStore &PasswordStore::installed()
{
    PasswordStore *store = Installable<PasswordStore>::installed();
    if (!store)
        throw QzError(QStringLiteral("口令存储没有设置"));
    return *store;
}

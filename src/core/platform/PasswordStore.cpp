#include "core/platform/PasswordStore.h"

#include "core/common/QzError.h"

namespace {
PasswordStore *current = nullptr;
}

PasswordStore &PasswordStore::installed()
{
    if (!current)
        throw QzError(QStringLiteral("口令存储没有设置"));
    return *current;
}

void PasswordStore::install(PasswordStore *store)
{
    current = store;
}

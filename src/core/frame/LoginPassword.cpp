/*
 * Judges a typed password against the stored text and writes new ones in hashed form. Both checks
 * first ask PasswordHash whether the text is hashed; only a plain value is compared directly, and
 * there the two differ in letter case.
 */
#include "core/frame/LoginPassword.h"

#include "core/frame/PasswordHash.h"
#include "core/platform/PasswordStore.h"

namespace {
char16_t latinUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}
} // namespace

QString LoginPassword::storedOrEmpty(const PasswordStore &store)
{
    return store.read().value_or(QString());
}

bool LoginPassword::matchesAtLogin(const QString &stored, const QString &typed)
{
    if (PasswordHash::isHashed(stored))
        return PasswordHash::verify(stored, typed);
    return stored == typed;
}

bool LoginPassword::matchesAsOldPassword(const QString &stored, const QString &typed)
{
    // The hashed form must be recognised first, since comparing its text with the typed password
    // would never check the digest.
    if (PasswordHash::isHashed(stored))
        return PasswordHash::verify(stored, typed);
    return sameIgnoringLatinCase(stored, typed);
}

bool LoginPassword::sameIgnoringLatinCase(const QString &a, const QString &b)
{
    // Equal lengths keep the index into b within range below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (latinUpper(a[i].unicode()) != latinUpper(b[i].unicode()))
            return false;
    return true;
}

QString LoginPassword::storeNew(PasswordStore &store, const QString &password)
{
    const QString value = PasswordHash::make(password);
    store.write(value);
    return value;
}

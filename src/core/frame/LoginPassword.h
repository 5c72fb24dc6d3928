#pragma once

#include <QString>

class PasswordStore;

// How a typed password is judged against the stored value, and how a new one is stored. The stored value is
// either the hashed form (PasswordHash) or, left by an earlier installation, the password itself.
class LoginPassword
{
public:
    // The stored value; the empty password when none is stored. Throws when the store cannot be read.
    static QString storedOrEmpty(const PasswordStore &store);
    // At the login: the hashed form by its digest, a plain value exactly, letter case included.
    static bool matchesAtLogin(const QString &stored, const QString &typed);
    // As the old password of a change: the hashed form by its digest, a plain value ignoring Latin letter case.
    static bool matchesAsOldPassword(const QString &stored, const QString &typed);
    // Equal but for the case of the Latin letters A to Z.
    static bool sameIgnoringLatinCase(const QString &a, const QString &b);
    // Writes the hashed form of the password with a fresh salt and returns the stored text.
    static QString storeNew(PasswordStore &store, const QString &password);
};

#pragma once

#include <QString>

// The salted one-way form in which the login password is stored:
//   argon2id$m=<memory KiB>,t=<passes>$<salt hex>$<digest hex>
// The digest is Argon2id over the UTF-8 bytes of the password. The parameters travel with every value, so a later
// version can raise them and still check the values written before. The prefix holds lower-case letters, which no
// upper-casing password field can produce, so a typed password is never taken for a hashed value.
class PasswordHash
{
public:
    // A new hashed value of the password with a fresh random salt.
    static QString make(const QString &password);
    // True when the stored text is in the hashed form (it may still be damaged; verify() says so).
    static bool isHashed(const QString &stored);
    // True when the password gives the stored digest; the digests are compared in constant time.
    // Throws QzError when the stored text carries the prefix but is damaged.
    static bool verify(const QString &stored, const QString &password);
};

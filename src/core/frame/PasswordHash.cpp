/*
 * Makes and checks the stored form of the login password. make() draws a salt, derives a digest
 * and writes both as hex beside the cost parameters; verify() parses that text, derives a digest
 * again with the stored salt and costs, and compares. Text that breaks the format or its bounds
 * ends in a QzError instead of a mismatch, so callers must tell the two apart.
 */
#include "core/frame/PasswordHash.h"

#include "core/common/QzError.h"

#include <QByteArray>
#include <QStringList>
#include <sodium.h>

namespace {
const QString prefix = QStringLiteral("argon2id$");

// What new values are made with: libsodium's limits for interactive logins.
constexpr unsigned long long newPasses = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
// libsodium gives the limit in bytes and the text holds KiB: 67108864 / 1024 is written as
// m=65536.
constexpr size_t newMemoryKiB = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE / 1024;
constexpr size_t digestBytes = 32;

// Bounds a stored value must keep to be checked at all; beyond them it is damaged, not merely strong.
constexpr unsigned long long maxPasses = 8;
constexpr size_t minMemoryKiB = crypto_pwhash_argon2id_MEMLIMIT_MIN / 1024;
// 262144 KiB, that is 256 MiB. It caps what a stored value can make verify() allocate, and
// newMemoryKiB must stay within it or new values would be refused.
constexpr size_t maxMemoryKiB = size_t(256) * 1024;
constexpr size_t minDigestBytes = crypto_pwhash_argon2id_BYTES_MIN;
constexpr size_t maxDigestBytes = 64;

struct Parsed
{
    unsigned long long passes = 0;
    size_t memoryKiB = 0;
    QByteArray salt;
    QByteArray digest;
};

void ensureSodium()
{
    // Repeated calls are fine: sodium_init returns 1 once the library is set up, and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw QzError(QStringLiteral("密码库初始化失败"));
}

[[noreturn]] void damaged()
{
    throw QzError(QStringLiteral("保存的口令已损坏，无法校验口令"));
}

QByteArray fromHex(const QString &text)
{
    // Checked by hand because QByteArray::fromHex skips invalid characters silently, which would
    // turn damaged text into other bytes. Upper-case digits are refused too, as toHex writes lower
    // case.
    if (text.isEmpty() || text.size() % 2 != 0)
        damaged();
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            damaged();
    return QByteArray::fromHex(text.toLatin1());
}

Parsed parse(const QString &stored)
{
    // After the prefix, "m=65536,t=2$salt$digest" splits into exactly three parts; an extra or
    // missing "$" means damage.
    const QStringList parts = stored.mid(prefix.size()).split(u'$');
    if (parts.size() != 3)
        damaged();
    const QStringList params = parts[0].split(u',');
    if (params.size() != 2 || !params[0].startsWith(u"m=") || !params[1].startsWith(u"t="))
        damaged();
    Parsed p;
    bool okM = false;
    bool okT = false;
    p.memoryKiB = params[0].mid(2).toULongLong(&okM);
    p.passes = params[1].mid(2).toULongLong(&okT);
    // The costs are bounded here, before digestOf() spends time and memory on them.
    if (!okM || !okT || p.memoryKiB < minMemoryKiB || p.memoryKiB > maxMemoryKiB || p.passes < 1 ||
        p.passes > maxPasses)
        damaged();
    p.salt = fromHex(parts[1]);
    p.digest = fromHex(parts[2]);
    // crypto_pwhash takes no salt length and reads exactly SALTBYTES bytes, so a shorter salt
    // would be read past its end.
    if (size_t(p.salt.size()) != crypto_pwhash_argon2id_SALTBYTES || size_t(p.digest.size()) < minDigestBytes ||
        size_t(p.digest.size()) > maxDigestBytes)
        damaged();
    return p;
}

QByteArray digestOf(const QString &password, const QByteArray &salt, unsigned long long passes, size_t memoryKiB,
                    size_t length)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray out(qsizetype(length), '\0');
    if (crypto_pwhash(reinterpret_cast<unsigned char *>(out.data()), length, bytes.constData(),
                      size_t(bytes.size()), reinterpret_cast<const unsigned char *>(salt.constData()), passes,
                      memoryKiB * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw QzError(QStringLiteral("计算口令摘要失败（内存不足）"));
    return out;
}
} // namespace

QString PasswordHash::make(const QString &password)
{
    ensureSodium();
    QByteArray salt(qsizetype(crypto_pwhash_argon2id_SALTBYTES), '\0');
    randombytes_buf(salt.data(), size_t(salt.size()));
    const QByteArray digest = digestOf(password, salt, newPasses, newMemoryKiB, digestBytes);
    return prefix + QStringLiteral("m=%1,t=%2$").arg(newMemoryKiB).arg(newPasses) +
           QString::fromLatin1(salt.toHex()) + u'$' + QString::fromLatin1(digest.toHex());
}

bool PasswordHash::isHashed(const QString &stored)
{
    return stored.startsWith(prefix);
}

bool PasswordHash::verify(const QString &stored, const QString &password)
{
    ensureSodium();
    const Parsed p = parse(stored);
    // Derived at the stored digest's length, so the comparison below covers two buffers of equal
    // size.
    const QByteArray digest = digestOf(password, p.salt, p.passes, p.memoryKiB, size_t(p.digest.size()));
    return sodium_memcmp(digest.constData(), p.digest.constData(), size_t(digest.size())) == 0;
}

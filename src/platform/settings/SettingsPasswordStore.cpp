#include "platform/settings/SettingsPasswordStore.h"

#include "core/common/FileCopy.h"
#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {
[[noreturn]] void unreadable(const QString &path, const QString &why)
{
    throw QzError(QStringLiteral("无法读取口令文件 %1：%2").arg(QDir::toNativeSeparators(path), why));
}

[[noreturn]] void unwritable(const QString &path, const QString &why)
{
    throw QzError(QStringLiteral("无法写入口令文件 %1：%2").arg(QDir::toNativeSeparators(path), why));
}
} // namespace

SettingsPasswordStore::SettingsPasswordStore(QString path) : m_path(std::move(path)) {}

QString SettingsPasswordStore::defaultPath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vostrel"), QStringLiteral("Ovantis"))
        .fileName();
}

std::optional<QString> SettingsPasswordStore::read() const
{
    QByteArray bytes;
    return readCurrent(bytes).password;
}

PasswordFileText::Reading SettingsPasswordStore::readCurrent(QByteArray &bytes) const
{
    // Only a path that leads to nothing is no file; a link that leads nowhere, or to itself, is one that cannot be
    // read.
    const QByteArray encoded = QFile::encodeName(m_path);
    struct stat status {};
    if (::stat(encoded.constData(), &status) != 0) {
        const int error = errno;
        struct stat link {};
        const bool isLink = ::lstat(encoded.constData(), &link) == 0 && S_ISLNK(link.st_mode);
        if ((error == ENOENT || error == ENOTDIR) && !isLink)
            return {};
        unreadable(m_path, FileFailure::reason(error, FileFailure::Access::Read, m_path));
    }
    if (!S_ISREG(status.st_mode))
        unreadable(m_path, QStringLiteral("它不是一个文件"));
    QFile file(m_path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        unreadable(m_path, FileFailure::afterFailedCall(m_path, FileFailure::Access::Read));
    bytes = file.readAll();
    file.close();
    // The file's own text reader alone: no line of it is ever taken as a serialised value.
    const PasswordFileText::Reading reading = PasswordFileText::read(bytes);
    if (!reading.damage.isEmpty())
        unreadable(m_path, reading.damage);
    return reading;
}

void SettingsPasswordStore::write(const QString &value)
{
    // A file that cannot be read is left as it is rather than written over.
    QByteArray bytes;
    const PasswordFileText::Reading current = readCurrent(bytes);
    const QByteArray written = PasswordFileText::withPassword(bytes, current, value);

    // The new text is written beside the file, read back from the disk, and only then put in its place, so a
    // change either holds or leaves the old file untouched.
    const QFileInfo info(m_path);
    errno = 0;
    if (!QDir().mkpath(info.absolutePath())) {
        const QString seen = FileFailure::probe(m_path);
        unwritable(m_path, seen.isEmpty() ? FileFailure::afterFailedCall(info.absolutePath()) : seen);
    }
    // The temporary has a name of the program's own form, which no user gives a file: one that a run killed
    // before the rename left behind is removed at the next start (removeLeftoverTemporaries). It holds a password
    // hash, and so only its owner reads it, as the file it becomes.
    const QString temporaryPath = FileCopy::temporaryBeside(m_path);
    QFile temporary(temporaryPath);
    struct Leftover
    {
        const QString &path;
        bool settled = false;
        ~Leftover()
        {
            if (!settled)
                QFile::remove(path);
        }
    } leftover{temporaryPath};
    errno = 0;
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        leftover.settled = true; // not made: whatever has the name is not ours
        unwritable(m_path, FileFailure::afterFailedCall(m_path));
    }
    errno = 0;
    if (temporary.write(written) != written.size() || !temporary.flush() || ::fsync(temporary.handle()) != 0)
        unwritable(m_path, FileFailure::afterFailedCall(m_path));
    temporary.close();

    // Read back from the disk, as the next start will read it. Its failure is told without the temporary's name,
    // which is the program's own.
    QFile back(temporaryPath);
    bool readBack = false;
    if (back.open(QIODevice::ReadOnly)) {
        const PasswordFileText::Reading again = PasswordFileText::read(back.readAll());
        readBack = again.damage.isEmpty() && again.password == value;
    }
    back.close();
    if (!readBack)
        unwritable(m_path, QStringLiteral("写入的口令读不回来"));
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(m_path).constData()) != 0)
        unwritable(m_path, FileFailure::reason(errno, FileFailure::Access::Write, m_path));
    leftover.settled = true;
}

void SettingsPasswordStore::removeLeftoverTemporaries() const
{
    FileCopy::removeLeftoverTemporaries(QFileInfo(m_path).absolutePath());
}

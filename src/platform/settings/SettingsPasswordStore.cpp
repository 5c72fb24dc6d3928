#include "platform/settings/SettingsPasswordStore.h"

#include "core/common/FileCopy.h"
#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString statusText(QSettings::Status status)
{
    return status == QSettings::FormatError ? QStringLiteral("文件格式错误") : QStringLiteral("文件无法访问");
}

[[noreturn]] void unreadable(const QString &path, const QString &why)
{
    throw QzError(QStringLiteral("无法读取口令文件 %1：%2").arg(QDir::toNativeSeparators(path), why));
}

// QSettings keeps the contents of a file it has read for the whole process and reads it again only when its
// size or time stamp changed; the second look at an unchanged broken file reports no error. So a file found
// broken is remembered until it changes.
struct BrokenFile
{
    qint64 size;
    QDateTime modified;
    QString why;
};

QHash<QString, BrokenFile> &brokenFiles()
{
    static QHash<QString, BrokenFile> files;
    return files;
}

// The password as the settings reader reads the file at path, or why it cannot. It reads a group's lines only when
// asked for them, and asked for one key it passes over the group when a group nested in it ([Login\A]) comes
// before the key in its order; asked for the group's keys, it reads the whole group.
QVariant settingsPassword(const QString &path, QSettings::Status &status)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Login"));
    settings.childKeys();
    settings.endGroup();
    const QVariant value = settings.value(PasswordFileText::passwordKey());
    status = settings.status();
    return value;
}

// The file at path, whose bytes are given, read by both readers: as plain lines and by the settings reader. Where
// the two disagree about the password, which of them the login would follow is an accident of the file's form, and
// the file is damaged.
PasswordFileText::Reading bothReadings(const QString &path, const QByteArray &bytes, QSettings::Status &status)
{
    PasswordFileText::Reading plain = PasswordFileText::read(bytes);
    if (!plain.damage.isEmpty())
        return plain;
    const QVariant read = settingsPassword(path, status);
    if (status != QSettings::NoError)
        plain.damage = statusText(status);
    else if (!plain.password && read.isValid())
        plain.damage = QStringLiteral("文件已损坏：口令没有写在 [Login] 组的 PASSWORD 行上");
    else if (plain.password && (read.typeId() != QMetaType::QString || read.toString() != *plain.password))
        plain.damage = QStringLiteral("文件已损坏：第 %1 行的口令无法确定地读出").arg(plain.lineNumber);
    return plain;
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
    const QFileInfo info(m_path);
    const QString key = info.absoluteFilePath();
    const auto broken = brokenFiles().constFind(key);
    if (broken != brokenFiles().cend() && broken->size == info.size() && broken->modified == info.lastModified())
        unreadable(m_path, broken->why);
    brokenFiles().remove(key);

    QFile file(m_path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        unreadable(m_path, FileFailure::afterFailedCall(m_path, FileFailure::Access::Read));
    bytes = file.readAll();
    file.close();
    QSettings::Status settingsStatus = QSettings::NoError;
    const PasswordFileText::Reading reading = bothReadings(m_path, bytes, settingsStatus);
    if (settingsStatus != QSettings::NoError)
        brokenFiles().insert(key, {info.size(), info.lastModified(), reading.damage});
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

    // Read back by both readers, new to this file, as the next start will read it. Its failure is told without
    // the temporary's name, which is the program's own.
    QFile back(temporaryPath);
    bool readBack = false;
    if (back.open(QIODevice::ReadOnly)) {
        QSettings::Status status = QSettings::NoError;
        const PasswordFileText::Reading again = bothReadings(temporaryPath, back.readAll(), status);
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

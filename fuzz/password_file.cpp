// The password file as the login reads it and as 修改口令 writes it. The input is the file's bytes. A first byte
// of 0x01 to 0x03 puts a symbolic link where the file is looked for instead: 0x01 a link to a file of the
// remaining bytes, 0x02 a link to nowhere, 0x03 a link to itself.
//
// A file the reader refuses must stay as it is when a new password is written. A file it reads must take a new
// password: the written file, read afresh, gives the new password and every other line as it was. The plain-text
// reading agrees with the store's, and the bytes it reads take a new password with every other byte as it was.
#include "FuzzSupport.h"

#include "core/common/QzError.h"
#include "platform/settings/PasswordFileText.h"
#include "platform/settings/SettingsPasswordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace {
const QString kNewValue = QStringLiteral("argon2id$m=65536,t=2$00112233445566778899aabbccddeeff$"
                                         "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
const QString kPasswordKey = QStringLiteral("Login/PASSWORD");

enum class Form { File, LinkToFile, LinkToNowhere, LinkLoop };

// Each file a case writes gets a time stamp of its own, so that nothing kept from an earlier case can pass for it.
void stampAfresh(const QString &path)
{
    static time_t seconds = 86400;
    const timespec stamp[2] = {{++seconds, 0}, {seconds, 0}};
    if (utimensat(AT_FDCWD, QFile::encodeName(path).constData(), stamp, 0) != 0)
        FuzzSupport::finding("setup", QStringLiteral("cannot stamp ") + path);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzSupport::finding("setup", QStringLiteral("cannot write ") + path);
    file.close();
    stampAfresh(path);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString linkTarget(const QString &path)
{
    return QFileInfo(path).symLinkTarget();
}

// The written bytes as the next start of the program reads them: by a new reader, from a file of their own.
QString readAfresh(const QString &folder, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(QStringLiteral("next-start.ini"));
    writeFile(path, bytes);
    try {
        const std::optional<QString> value = SettingsPasswordStore(path).read();
        return value ? *value : QStringLiteral("(no password)");
    } catch (const QzError &e) {
        return e.text();
    }
}

// The plain-text reading of the bytes by itself: bytes it reads take a new password on the password line, or in a
// [Login] group added at the end, with every other byte as it was, and read back as the new password.
void textTakesNewPassword(const QByteArray &bytes, const PasswordFileText::Reading &reading)
{
    if (!reading.damage.isEmpty())
        return;
    const QByteArray written = PasswordFileText::withPassword(bytes, reading, kNewValue);
    const PasswordFileText::Reading again = PasswordFileText::read(written);
    FuzzSupport::require(again.damage.isEmpty() && again.password == kNewValue, "text",
                         QStringLiteral("the text with a new password reads as: ") + again.damage
                             + again.password.value_or(QStringLiteral("(no password)")));
    const bool kept = reading.password
                          ? written.left(reading.lineStart) == bytes.left(reading.lineStart)
                                && written.mid(written.size() - (bytes.size() - reading.lineEnd))
                                       == bytes.mid(reading.lineEnd)
                          : written.startsWith(bytes);
    FuzzSupport::require(kept, "text", QStringLiteral("the new password changed other bytes:\n")
                                           + QString::fromUtf8(written));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QDir temporary(FuzzSupport::start());
    const QString folder = temporary.filePath(QStringLiteral("password"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("Ovantis.ini"));

    QByteArray bytes = FuzzSupport::bytes(data, size);
    Form form = Form::File;
    if (!bytes.isEmpty() && bytes[0] >= 1 && bytes[0] <= 3) {
        form = Form(bytes[0]);
        bytes.remove(0, 1);
    }
    const std::string linkPath = QFile::encodeName(path).toStdString();
    switch (form) {
    case Form::File:
        writeFile(path, bytes);
        break;
    case Form::LinkToFile: {
        const QString target = QDir(folder).filePath(QStringLiteral("target.ini"));
        writeFile(target, bytes);
        std::filesystem::create_symlink(QFile::encodeName(target).toStdString(), linkPath);
        break;
    }
    case Form::LinkToNowhere:
        std::filesystem::create_symlink(QFile::encodeName(QDir(folder).filePath("gone.ini")).toStdString(), linkPath);
        break;
    case Form::LinkLoop:
        std::filesystem::create_symlink(linkPath, linkPath);
        break;
    }
    const QString linkedTo = linkTarget(path);

    const PasswordFileText::Reading reading = PasswordFileText::read(bytes);
    textTakesNewPassword(bytes, reading);

    SettingsPasswordStore store(path);
    bool accepted = true;
    std::optional<QString> password;
    try {
        password = store.read();
    } catch (const QzError &) {
        accepted = false;
    }
    if (accepted && (form == Form::File || form == Form::LinkToFile))
        FuzzSupport::require(reading.damage.isEmpty() && password == reading.password, "read",
                             QStringLiteral("the store and the text read the file otherwise: ") + reading.damage);
    if (form == Form::LinkToNowhere || form == Form::LinkLoop)
        FuzzSupport::require(!accepted, "read", QStringLiteral("a link that leads to no file reads as no file"));

    if (!accepted) {
        // Refused: a new password is refused too and the file, or the link, stays as it was.
        bool written = true;
        try {
            store.write(kNewValue);
        } catch (const QzError &) {
            written = false;
        }
        FuzzSupport::require(!written, "write", QStringLiteral("a refused file took a new password"));
        const bool hasFile = form == Form::File || form == Form::LinkToFile;
        FuzzSupport::require(QFileInfo::exists(path) == hasFile && readFile(path) == (hasFile ? bytes : QByteArray())
                                 && linkTarget(path) == linkedTo,
                             "write",
                             QStringLiteral("a refused file was changed"));
        return 0;
    }

    try {
        store.write(kNewValue);
    } catch (const QzError &e) {
        FuzzSupport::finding("write", QStringLiteral("a file that reads cannot take a new password: ") + e.text());
    }
    const QByteArray written = readFile(path);
    const QString next = readAfresh(folder, written);
    FuzzSupport::require(next == kNewValue, "read after write",
                         QStringLiteral("the written file reads as: ") + next + u'\n' + QString::fromUtf8(written));
    // Every byte but the password line's is the file's own, as the text gives them.
    FuzzSupport::require(written == PasswordFileText::withPassword(bytes, reading, kNewValue), "read after write",
                         QStringLiteral("other lines changed:\n") + QString::fromUtf8(written));
    return 0;
}

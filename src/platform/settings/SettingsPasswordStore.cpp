#include "platform/settings/SettingsPasswordStore.h"

#include "core/common/QzError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
const QString passwordKey = QStringLiteral("Login/PASSWORD");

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

const QByteArray byteOrderMark("\xef\xbb\xbf");

// C0, DEL and C1 (U+0080 to U+009F): no settings file written by hand or by this program holds them.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control && c != u'\t';
}

// The value of hex digits, -1 when any is none (no sign, no blank).
int hexValue(QStringView digits)
{
    int value = 0;
    for (const QChar c : digits) {
        const int digit = c.isDigit() && c.unicode() < 0x80 ? c.unicode() - '0'
                          : c.unicode() >= 'a' && c.unicode() <= 'f' ? c.unicode() - 'a' + 10
                          : c.unicode() >= 'A' && c.unicode() <= 'F' ? c.unicode() - 'A' + 10
                                                                     : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// A group or key name as QSettings reads it: "%XX" and "%UXXXX" stand for a character, a backslash for "/".
QString decodedName(QStringView name)
{
    QString decoded;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'\\') {
            decoded += u'/';
            continue;
        }
        if (c == u'%') {
            if (i + 5 < name.size() && name[i + 1] == u'U') {
                if (const int code = hexValue(name.mid(i + 2, 4)); code >= 0) {
                    decoded += QChar(char16_t(code));
                    i += 5;
                    continue;
                }
            }
            if (i + 2 < name.size()) {
                if (const int code = hexValue(name.mid(i + 1, 2)); code >= 0) {
                    decoded += QChar(char16_t(code));
                    i += 2;
                    continue;
                }
            }
        }
        decoded += c;
    }
    return decoded;
}

// QSettings reads almost any bytes as an INI file with nothing in it, which would be the empty password. So the
// file must be INI text first: UTF-8 without NUL bytes or other control characters (a byte-order mark may lead),
// each line a group, a key=value (which may go on after a line ending in a backslash), a comment or blank; and the
// password is given at most once, or which of two values holds would be QSettings' choice.
QString notIniText(QByteArray bytes)
{
    if (bytes.contains('\0'))
        return QStringLiteral("文件不是文本（含有空字节）");
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return QStringLiteral("文件不是 UTF-8 文本");
    bool continued = false;
    int number = 0;
    int passwordLines = 0;
    QString group;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (std::any_of(line.begin(), line.end(), isControl))
            return QStringLiteral("第 %1 行含有控制字符").arg(number);
        const QStringView t = line.trimmed();
        const bool partOfValue = continued;
        continued = t.endsWith(u'\\');
        if (partOfValue || t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#'))
            continue;
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            // [General] holds the keys outside any group; "%General" is a group of that name.
            const QStringView name = t.mid(1, t.size() - 2).trimmed();
            group = name.compare(u"general", Qt::CaseInsensitive) == 0 ? QString() : decodedName(name) + u'/';
            continue;
        }
        if (const qsizetype equals = t.indexOf(u'='); equals >= 0) {
            // Compared as QSettings reads them, so that no spelling of the name slips past.
            if (group + decodedName(t.first(equals).trimmed()) == passwordKey && ++passwordLines > 1)
                return QStringLiteral("第 %1 行再次给出了口令").arg(number);
            continue;
        }
        return QStringLiteral("第 %1 行不是设置文件的格式").arg(number);
    }
    return {};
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
    const QFileInfo info(m_path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        unreadable(m_path, QStringLiteral("它不是一个文件"));
    const QString key = info.absoluteFilePath();
    const auto broken = brokenFiles().constFind(key);
    if (broken != brokenFiles().cend() && broken->size == info.size() && broken->modified == info.lastModified())
        unreadable(m_path, broken->why);
    brokenFiles().remove(key);

    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        unreadable(m_path, file.errorString());
    if (const QString why = notIniText(file.readAll()); !why.isEmpty())
        unreadable(m_path, why);
    file.close();

    const QSettings settings(m_path, QSettings::IniFormat);
    const QVariant value = settings.value(passwordKey);
    if (settings.status() != QSettings::NoError) {
        brokenFiles().insert(key, {info.size(), info.lastModified(), statusText(settings.status())});
        unreadable(m_path, statusText(settings.status()));
    }
    if (!value.isValid())
        return std::nullopt;
    // A list or another type would turn into an empty text; only a plain text is a password.
    if (value.typeId() != QMetaType::QString)
        unreadable(m_path, QStringLiteral("口令的格式不正确"));
    return value.toString();
}

void SettingsPasswordStore::write(const QString &value)
{
    // A file that cannot be read is left as it is rather than written over.
    read();

    // The new settings are written beside the file, read back, and only then put in its place, so a change either
    // holds or leaves the old file untouched.
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        unwritable(m_path, QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(info.absolutePath())));
    QTemporaryFile temporary(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    if (!temporary.open())
        unwritable(m_path, temporary.errorString());
    if (info.exists()) {
        QFile current(m_path);
        if (!current.open(QIODevice::ReadOnly))
            unwritable(m_path, current.errorString());
        QByteArray bytes = current.readAll();
        if (bytes.startsWith(byteOrderMark))
            bytes.remove(0, byteOrderMark.size());
        if (temporary.write(bytes) != bytes.size() || !temporary.flush())
            unwritable(m_path, temporary.errorString());
    }
    temporary.close();
    {
        QSettings settings(temporary.fileName(), QSettings::IniFormat);
        settings.setValue(passwordKey, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            unwritable(m_path, statusText(settings.status()));
    }
    try {
        if (SettingsPasswordStore(temporary.fileName()).read() != value)
            unwritable(m_path, QStringLiteral("写入的口令读不回来"));
    } catch (const QzError &e) {
        unwritable(m_path, e.text());
    }
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
        unwritable(m_path, QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
}

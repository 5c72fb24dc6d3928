#include "platform/settings/SettingsPasswordStore.h"

#include "core/common/FileFailure.h"
#include "core/common/QzError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>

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

// A line that may give the password, as the plain lines read.
struct PasswordLine
{
    int number;
    bool escaped; // its group or key name holds an escape: the plain reading cannot tell what it names
};

// The password as the file's plain lines give it: every line read by itself, group and key names as they stand.
struct PlainPassword
{
    QString why;               // why the file is not INI text; empty when it is
    QList<PasswordLine> lines; // the lines that may give Login/PASSWORD
    QString value;             // the value of the first of them
};

// A group or key name as a plain reader takes it: as it stands up to its first escape ("%", or "\", which
// stands for "/"); of the rest it knows only that it is not empty.
QString namePattern(QStringView name, bool &escaped)
{
    const auto escape = std::find_if(name.begin(), name.end(), [](QChar c) { return c == u'%' || c == u'\\'; });
    if (escape == name.end())
        return QRegularExpression::escape(name);
    escaped = true;
    return QRegularExpression::escape(name.first(escape - name.begin())) + QStringLiteral(".+");
}

// A value as it stands on its line, without the quotes around it; a value with a quote or backslash inside stays
// as it is, so that the settings reader's reading of it never matches.
QString plainValue(QStringView text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) {
        const QStringView inner = text.sliced(1, text.size() - 2);
        if (!inner.contains(u'"') && !inner.contains(u'\\'))
            return inner.toString();
    }
    return text.toString();
}

// QSettings reads almost any bytes as an INI file with nothing in it, which would be the empty password. So the
// file must be INI text first: UTF-8 without NUL bytes or other control characters (a byte-order mark may lead),
// each line a group, a key=value, a comment or blank. Keys before any group and in [General] have no group.
PlainPassword plainPassword(QByteArray bytes)
{
    PlainPassword plain;
    if (bytes.contains('\0')) {
        plain.why = QStringLiteral("文件不是文本（含有空字节）");
        return plain;
    }
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        plain.why = QStringLiteral("文件不是 UTF-8 文本");
        return plain;
    }
    int number = 0;
    QString group;
    bool groupEscaped = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (std::any_of(line.begin(), line.end(), isControl)) {
            plain.why = QStringLiteral("第 %1 行含有控制字符").arg(number);
            return plain;
        }
        const QStringView t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#'))
            continue;
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            const QStringView name = t.sliced(1, t.size() - 2).trimmed();
            groupEscaped = false;
            const bool general = name.compare(u"general", Qt::CaseInsensitive) == 0;
            group = general ? QString() : namePattern(name, groupEscaped) + u'/';
            continue;
        }
        const qsizetype equals = t.indexOf(u'=');
        if (equals < 0) {
            plain.why = QStringLiteral("第 %1 行不是设置文件的格式").arg(number);
            return plain;
        }
        bool escaped = groupEscaped;
        const QString name = group + namePattern(t.first(equals).trimmed(), escaped);
        if (QRegularExpression(QRegularExpression::anchoredPattern(name)).match(passwordKey).hasMatch()) {
            if (plain.lines.isEmpty())
                plain.value = plainValue(t.sliced(equals + 1).trimmed());
            plain.lines.append({number, escaped});
        }
    }
    return plain;
}

// Where the plain lines and the settings reader disagree about the password, which of them the login would
// follow is an accident of the file's form: a line continued by a backslash, a name written with escapes, a key
// given twice. Such a file is damaged; empty when the two agree.
QString disagreement(const PlainPassword &plain, const QVariant &read)
{
    if (plain.lines.size() > 1)
        return QStringLiteral("文件已损坏：第 %1 行再次给出了口令").arg(plain.lines[1].number);
    if (plain.lines.isEmpty())
        return read.isValid() ? QStringLiteral("文件已损坏：口令没有写在 [Login] 组的 PASSWORD 行上") : QString();
    const PasswordLine &line = plain.lines[0];
    if (line.escaped)
        return QStringLiteral("文件已损坏：第 %1 行的组名或键名带有转义，无法确定它是不是口令").arg(line.number);
    if (read.typeId() != QMetaType::QString || read.toString() != plain.value)
        return QStringLiteral("文件已损坏：第 %1 行的口令无法确定地读出").arg(line.number);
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
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        unreadable(m_path, FileFailure::afterFailedCall(m_path, FileFailure::Access::Read));
    const PlainPassword plain = plainPassword(file.readAll());
    if (!plain.why.isEmpty())
        unreadable(m_path, plain.why);
    file.close();

    const QSettings settings(m_path, QSettings::IniFormat);
    const QVariant value = settings.value(passwordKey);
    if (settings.status() != QSettings::NoError) {
        brokenFiles().insert(key, {info.size(), info.lastModified(), statusText(settings.status())});
        unreadable(m_path, statusText(settings.status()));
    }
    if (const QString why = disagreement(plain, value); !why.isEmpty())
        unreadable(m_path, why);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void SettingsPasswordStore::write(const QString &value)
{
    // A file that cannot be read is left as it is rather than written over.
    read();

    // The new settings are written beside the file, read back, and only then put in its place, so a change either
    // holds or leaves the old file untouched.
    const QFileInfo info(m_path);
    errno = 0;
    if (!QDir().mkpath(info.absolutePath())) {
        const QString seen = FileFailure::probe(m_path);
        unwritable(m_path, seen.isEmpty() ? FileFailure::afterFailedCall(info.absolutePath()) : seen);
    }
    QTemporaryFile temporary(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    errno = 0;
    if (!temporary.open())
        unwritable(m_path, FileFailure::afterFailedCall(m_path));
    if (info.exists()) {
        QFile current(m_path);
        errno = 0;
        if (!current.open(QIODevice::ReadOnly))
            unwritable(m_path, FileFailure::afterFailedCall(m_path, FileFailure::Access::Read));
        QByteArray bytes = current.readAll();
        if (bytes.startsWith(byteOrderMark))
            bytes.remove(0, byteOrderMark.size());
        errno = 0;
        if (temporary.write(bytes) != bytes.size() || !temporary.flush())
            unwritable(m_path, FileFailure::afterFailedCall(m_path));
    }
    temporary.close();
    {
        QSettings settings(temporary.fileName(), QSettings::IniFormat);
        settings.setValue(passwordKey, value);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            const QString seen = FileFailure::probe(temporary.fileName());
            unwritable(m_path, seen.isEmpty() ? statusText(settings.status()) : seen);
        }
    }
    // The read-back is of the program's own temporary file: its failure is told without the temporary's name.
    bool readBack = false;
    try {
        readBack = SettingsPasswordStore(temporary.fileName()).read() == value;
    } catch (const QzError &) {
    }
    if (!readBack)
        unwritable(m_path, QStringLiteral("写入的口令读不回来"));
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
        unwritable(m_path, FileFailure::reason(errno, FileFailure::Access::Write, m_path));
    temporary.setAutoRemove(false);
}

#include "platform/settings/PasswordFileText.h"

#include <QStringDecoder>

#include <algorithm>

namespace {
const QByteArray byteOrderMark("\xef\xbb\xbf");

// C0, DEL and C1 (U+0080 to U+009F): no settings file written by hand or by this program holds them.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control && c != u'\t';
}

// Without the spaces and tabs around it, which are all the settings reader takes away from a line or a name.
QStringView trimmed(QStringView text)
{
    const auto isSpace = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

// Whether the settings reader reads the line end after this line as part of it: after a backslash, which takes
// the character that follows as it is, or inside quotes. A ";" outside quotes starts a comment.
bool joinsTheNextLine(QStringView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\') {
            if (++i == line.size())
                return true;
        } else if (line[i] == u'"') {
            quoted = !quoted;
        } else if (line[i] == u';' && !quoted) {
            return false;
        }
    }
    return quoted;
}

// A group or key name as the settings reader decodes it: "\" is "/"; "%" and two hex digits, or "%U" and four,
// are the character of that code (read as the reader reads numbers, so " 44" and "0x44" count too); any other "%"
// stands for itself.
QString settingsName(QStringView raw)
{
    QString name;
    qsizetype i = 0;
    while (i < raw.size()) {
        if (raw[i] == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (raw[i] != u'%' || i == raw.size() - 1) {
            name += raw[i++];
            continue;
        }
        const bool wide = raw[i + 1] == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= raw.size() ? raw.sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            name += u'%';
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

// The prefix a group gives the names of its keys: none for [General], else its name and "/".
QString groupPrefix(QStringView raw)
{
    if (raw.compare(u"general", Qt::CaseInsensitive) == 0)
        return {};
    if (raw.compare(u"%general", Qt::CaseInsensitive) == 0)
        return raw.sliced(1).toString() + u'/';
    return settingsName(raw) + u'/';
}

// A value as it stands on its line, without the quotes around it; nothing where an INI reader could read it
// otherwise: a list (","), a comment (";"), an escape ("\\"), a quote inside, or a serialised value ("@" first).
std::optional<QString> plainValue(QStringView text)
{
    QStringView inner = text;
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        inner = text.sliced(1, text.size() - 2);
    else if (text.contains(u',') || text.contains(u';') || text.startsWith(u'@'))
        return std::nullopt;
    if (inner.contains(u'"') || inner.contains(u'\\'))
        return std::nullopt;
    return inner.toString();
}

PasswordFileText::Reading damaged(const QString &why)
{
    PasswordFileText::Reading reading;
    reading.damage = why;
    return reading;
}
} // namespace

QString PasswordFileText::passwordKey()
{
    return QStringLiteral("Login/PASSWORD");
}

PasswordFileText::Reading PasswordFileText::read(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return damaged(QStringLiteral("文件不是文本（含有空字节）"));
    const qsizetype textStart = bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8(QByteArrayView(bytes).sliced(textStart));
    if (utf8.hasError())
        return damaged(QStringLiteral("文件不是 UTF-8 文本"));

    Reading reading;
    const QString key = passwordKey();
    QString group;           // the prefix of the current group
    bool loginAsIs = false;  // the current group's name is "Login" as it stands
    int number = 0;
    for (qsizetype start = textStart; start <= bytes.size();) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype lineEnd = newline < 0 ? bytes.size() : newline;
        const qsizetype next = lineEnd + 1;
        const qsizetype textEnd = lineEnd > start && bytes[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
        const QString line = QString::fromUtf8(bytes.constData() + start, textEnd - start);
        ++number;
        const qsizetype lineStart = start;
        start = next;

        if (std::any_of(line.begin(), line.end(), isControl))
            return damaged(QStringLiteral("第 %1 行含有控制字符").arg(number));
        const QStringView t = trimmed(line);
        if (t.isEmpty() || t.startsWith(u';'))
            continue;
        if (joinsTheNextLine(QStringView(line).sliced(t.data() - line.data())))
            return damaged(QStringLiteral("文件已损坏：第 %1 行的行末有反斜杠或没有配对的引号，与下一行连成了一行").arg(number));
        if (t.startsWith(u'#'))
            continue;
        if (t.startsWith(u'[')) {
            // The settings reader takes the name up to the first "]" and passes over the rest of the line.
            const qsizetype close = t.indexOf(u']');
            if (close < 0)
                return damaged(QStringLiteral("第 %1 行不是设置文件的格式").arg(number));
            const QStringView name = trimmed(t.sliced(1, close - 1));
            group = groupPrefix(name);
            loginAsIs = name == u"Login";
            continue;
        }
        const qsizetype equals = t.indexOf(u'=');
        if (equals < 0)
            return damaged(QStringLiteral("第 %1 行不是设置文件的格式").arg(number));
        const QStringView name = trimmed(t.first(equals));
        if (group + settingsName(name) != key)
            continue;
        if (reading.password)
            return damaged(QStringLiteral("文件已损坏：第 %1 行再次给出了口令").arg(number));
        if (!loginAsIs || name != u"PASSWORD")
            return damaged(QStringLiteral("文件已损坏：第 %1 行的组名或键名带有转义，无法确定它是不是口令").arg(number));
        reading.password = plainValue(trimmed(t.sliced(equals + 1)));
        if (!reading.password)
            return damaged(QStringLiteral("文件已损坏：第 %1 行的口令无法确定地读出").arg(number));
        reading.lineNumber = number;
        reading.lineStart = lineStart;
        reading.lineEnd = textEnd;
    }
    return reading;
}

QByteArray PasswordFileText::withPassword(const QByteArray &bytes, const Reading &reading, const QString &value)
{
    const QByteArray line = "PASSWORD=\"" + value.toUtf8() + '"';
    QByteArray result = bytes;
    if (reading.password)
        return result.replace(reading.lineStart, reading.lineEnd - reading.lineStart, line);
    if (result.size() > (result.startsWith(byteOrderMark) ? byteOrderMark.size() : 0) && !result.endsWith('\n'))
        result += '\n';
    return result + "[Login]\n" + line + '\n';
}

#include "core/data/InstallationSettings.h"

#include "core/data/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Only the blanks of a line's own form go: a full-width space belongs to the text.
QString withoutOuterBlanks(const QString &text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && blank(text[first]))
        ++first;
    while (end > first && blank(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

// A value written in quotes is the text between them.
QString withoutEnclosingQuotes(const QString &value)
{
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return value.mid(1, value.size() - 2);
    return value;
}

// The file is a few lines long: anything much bigger is no settings file of this program.
constexpr qint64 largestFile = 1 << 20;
} // namespace

QString InstallationSettings::value(const QString &key, const QString &fallback)
{
    // The file is a few lines long, written once by the installation: read at every look.
    // Only a regular file is read: a pipe would wait for a writer, a device could give bytes without end.
    const QString path = ProgramFolder::dataFile(QStringLiteral("settings.ini"));
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largestFile)
        return fallback;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    return read(file.read(largestFile)).value(key, fallback);
}

QHash<QString, QString> InstallationSettings::read(const QByteArray &text)
{
    QByteArray bytes = text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QHash<QString, QString> values;
    QString group;
    // A lone CR ends a line as LF and CRLF do.
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = withoutOuterBlanks(QString::fromUtf8(raw));
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = withoutOuterBlanks(line.mid(1, line.size() - 2));
            if (group == u"General")
                group.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = withoutOuterBlanks(line.left(equals));
        if (key.isEmpty())
            continue;
        values.insert(group.isEmpty() ? key : group + u'/' + key,
                      withoutEnclosingQuotes(withoutOuterBlanks(line.mid(equals + 1))));
    }
    return values;
}

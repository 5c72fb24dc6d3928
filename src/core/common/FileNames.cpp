#include "core/common/FileNames.h"

#include <QList>

namespace {
// The name as whole characters: a surrogate pair is one.
QStringList characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        result << text.mid(i, width);
        i += width - 1;
    }
    return result;
}

bool isControl(const QString &character)
{
    const char32_t c = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
    return c == 0 || QChar::category(c) == QChar::Other_Control;
}
} // namespace

QString FileNames::clean(const QString &name)
{
    QStringList parts = characters(name);
    for (QString &c : parts)
        if (c == QLatin1String("/") || isControl(c))
            c = QStringLiteral("_");

    qsizetype bytes = 0;
    for (const QString &c : parts)
        bytes += c.toUtf8().size();
    if (bytes <= maxNameBytes)
        return parts.join(QString());
    // The cut falls just before the extension, so that the start of the name and the extension stay.
    const qsizetype dot = parts.lastIndexOf(QStringLiteral("."));
    qsizetype cut = dot > 0 ? dot : parts.size();
    while (bytes > maxNameBytes && cut > 0) {
        --cut;
        bytes -= parts[cut].toUtf8().size();
        parts.removeAt(cut);
    }
    return parts.join(QString());
}

/*
 * Small string helpers for cell texts; the one-argument comma stripper only wraps the two-argument
 * one, which works on its own copy.
 */
#include "core/common/TextRules.h"

void StripCommas(const QString &source, QString &result)
{
    result = source;
    result.remove(QLatin1Char(','));
}

QString StripCommas(const QString &source)
{
    QString result;
    StripCommas(source, result);
    return result;
}

bool HasIllegalChars(const QString &text)
{
    return text.contains(QLatin1String("--")) || text.contains(QLatin1Char('\''));
}

QString QuotedStart(const QString &text)
{
    constexpr qsizetype longest = 24;
    // Lengths are in UTF-16 units: 24 pass whole, 25 become the first 24 and the ellipsis.
    return u'“' + (text.size() > longest ? text.left(longest) + QStringLiteral("…") : text) + u'”';
}

/*
 * Replaces full-width figure characters with ASCII ones, one for one in a copy, so the text keeps
 * its length.
 */
#include "core/common/TypedFigures.h"

namespace TypedFigures {

QString plain(const QString &typed)
{
    QString text = typed;
    for (QChar &ch : text) {
        const char16_t u = ch.unicode();
        // The full-width digits are contiguous, so the distance from '０' carries over: '７' lies 7
        // above it and becomes '7'.
        if (u >= u'０' && u <= u'９')
            ch = QChar(u'0' + (u - u'０'));
        else if (u == u'．' || u == u'。')
            ch = QLatin1Char('.');
        else if (u == u'，')
            ch = QLatin1Char(',');
        else if (u == u'－' || u == u'\u2212')
            ch = QLatin1Char('-');
        else if (u == u'＋')
            ch = QLatin1Char('+');
        else if (u == u'／')
            ch = QLatin1Char('/');
    }
    return text;
}

} // namespace TypedFigures

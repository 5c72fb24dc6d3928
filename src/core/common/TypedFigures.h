#pragma once

#include <QString>

namespace TypedFigures {

// A figure as typed in a Chinese input method's full-width mode, in its plain form: the full-width digits, point,
// comma, plus and minus (and the ideographic full stop and the minus sign) become their ASCII twins; every other
// character stays as it is.
QString plain(const QString &typed);

} // namespace TypedFigures

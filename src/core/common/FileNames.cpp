#include "core/common/FileNames.h"

QString FileNames::clean(const QString &name)
{
    QString result = name;
    for (QChar &c : result)
        if (c == QLatin1Char('/') || c == QChar(0))
            c = QLatin1Char('_');
    return result;
}

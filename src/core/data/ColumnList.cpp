#include "core/data/ColumnList.h"

#include <QStringList>

QString ColumnList::numbered(const QString &prefix, int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << prefix + QString::number(n);
    return names.join(QLatin1Char(','));
}

#include "core/frame/YearOptions.h"

#include "core/data/DataVersion.h"
#include "core/data/Query.h"

YearOptions YearOptions::read(const DbConnection &year)
{
    YearOptions options;
    Query q(year, QStringLiteral("select bArrowDirection, nInterval, nYear from tblOptions where id = 1"));
    if (!q.next())
        return options;
    const int interval = q.value(1).toInt();
    if (interval != 0)
        options.interval = interval;
    options.dataVersion = DataVersion::fromOptionsRow(true, q.value(2));
    return options;
}

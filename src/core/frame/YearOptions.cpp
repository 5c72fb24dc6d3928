#include "core/frame/YearOptions.h"

#include "core/data/CommandChoice.h"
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
    options.dataVersion = q.value(2).toString() == QLatin1String("2002") ? CommandChoice::OldVersionData
                                                                       : CommandChoice::NewVersionData;
    return options;
}

#include "core/frame/YearOptions.h"

#include "core/data/DataVersion.h"
#include "core/data/Query.h"

#include <algorithm>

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

std::optional<int> YearOptions::storedInterval(const DbConnection &year)
{
    Query q(year, QStringLiteral("select bArrowDirection, nInterval from tblOptions where id = 1"));
    if (!q.next())
        return std::nullopt;
    return q.value(1).toInt();
}

bool YearOptions::enterRunsDown(const DbConnection &year)
{
    Query q(year, QStringLiteral("select bArrowDirection from tblOptions where id = 1"));
    if (!q.next() || q.value(0).isNull())
        return true;
    return q.value(0).toInt() != 0;
}

int YearOptions::intervalFromText(const QString &text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        return minInterval;
    return int(std::clamp<qlonglong>(n, minInterval, maxInterval));
}

bool YearOptions::storeInterval(const DbConnection &year, int minutes)
{
    return Query::exec(year, QStringLiteral("update tblOptions set nInterval = ? where id = 1"), {minutes}) > 0;
}

/*
 * Queries the options row by its fixed id and turns its absence into a plain result instead of an
 * error. Stored values and typed text reach the permitted interval range by separate conversions
 * with different fallbacks.
 */
#include "core/frame/YearOptions.h"

#include "core/data/DataVersion.h"
#include "core/data/Query.h"

#include <algorithm>
#include <cmath>

YearOptions YearOptions::read(const DbConnection &year)
{
    YearOptions options;
    Query q(year, QStringLiteral("select bArrowDirection, nInterval, nYear from tblOptions where id = 1"));
    if (!q.next())
        return options;
    options.interval = intervalFromStored(q.value(1));
    options.dataVersion = DataVersion::fromOptionsRow(true, q.value(2));
    return options;
}

std::optional<int> YearOptions::storedInterval(const DbConnection &year)
{
    Query q(year, QStringLiteral("select bArrowDirection, nInterval from tblOptions where id = 1"));
    if (!q.next())
        return std::nullopt;
    // Not brought into range: a stored 45 comes back as 45 here, while read() gives 30.
    return q.value(1).toInt();
}

bool YearOptions::enterRunsDown(const DbConnection &year)
{
    Query q(year, QStringLiteral("select bArrowDirection from tblOptions where id = 1"));
    if (!q.next() || q.value(0).isNull())
        return true;
    return q.value(0).toInt() != 0;
}

int YearOptions::intervalFromStored(const QVariant &stored)
{
    // As a number of any size: a REAL of 1E10 would wrap round as an int.
    bool ok = false;
    const double minutes = stored.toDouble(&ok);
    if (!ok || stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray || minutes == 0
        || std::isnan(minutes))
        return 10;
    return int(std::clamp(std::round(minutes), double(minInterval), double(maxInterval)));
}

int YearOptions::intervalFromText(const QString &text)
{
    bool ok = false;
    // Digits too large for a qlonglong also fail here and give 1, whereas "99" gives 30.
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        return minInterval;
    return int(std::clamp<qlonglong>(n, minInterval, maxInterval));
}

bool YearOptions::storeInterval(const DbConnection &year, int minutes)
{
    // Writes minutes unclamped.
    return Query::exec(year, QStringLiteral("update tblOptions set nInterval = ? where id = 1"), {minutes}) > 0;
}

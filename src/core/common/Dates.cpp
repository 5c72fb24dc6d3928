#include "core/common/Dates.h"

#include <QDateTime>

QDate Dates::emptyDate()
{
    return QDate(1900, 1, 1);
}

bool Dates::isEmptyDate(const QDate &date)
{
    return !date.isValid() || date == emptyDate();
}

QString Dates::toStored(const QDate &date)
{
    return (date.isValid() ? date : emptyDate()).toString(displayFormat);
}

QDate Dates::fromStored(const QVariant &value)
{
    if (value.isNull())
        return {};
    QDate d;
    if (value.typeId() == QMetaType::QDate)
        d = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else {
        const QString s = value.toString().trimmed();
        d = QDate::fromString(s.left(10), displayFormat);
    }
    return isEmptyDate(d) ? QDate() : d;
}

QString Dates::display(const QDate &date)
{
    return isEmptyDate(date) ? QString() : date.toString(displayFormat);
}

std::optional<QDate> Dates::parseCell(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return emptyDate();
    for (const char *form : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d"}) {
        const QDate d = QDate::fromString(s, QLatin1String(form));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

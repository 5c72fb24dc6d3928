#include "core/common/Dates.h"

#include <QDateTime>
#include <QRegularExpression>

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
    else
        d = readText(value.toString()).value_or(QDate());
    return isEmptyDate(d) ? QDate() : d;
}

QString Dates::display(const QDate &date)
{
    return isEmptyDate(date) ? QString() : date.toString(displayFormat);
}

std::optional<QDate> Dates::parseCell(const QString &text)
{
    if (text.trimmed().isEmpty())
        return emptyDate();
    return readText(text);
}

std::optional<QDate> Dates::readText(const QString &text)
{
    QString s = text.trimmed();
    const qsizetype timeStart = s.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    if (timeStart > 0) {
        const QString time = s.mid(timeStart + 1).trimmed();
        if (!QTime::fromString(time, QStringLiteral("H:m:s")).isValid()
            && !QTime::fromString(time, QStringLiteral("H:m:s.z")).isValid()
            && !QTime::fromString(time, QStringLiteral("H:m")).isValid())
            return std::nullopt;
        s.truncate(timeStart);
    }
    for (const char *form : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(s, QLatin1String(form));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

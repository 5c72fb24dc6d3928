/*
 * Converts dates between QDate, the stored text and the text of a cell, with 1900-01-01 standing
 * for "no date". toStored writes that day for an invalid date and fromStored turns it back into an
 * invalid one, so an empty date survives the round trip. Cells and stored texts share readText,
 * which tries the stored form first and then the slower formats. whyNoDate explains a text that
 * parseCell refuses.
 */
#include "core/common/Dates.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// The stored form yyyy-MM-dd read without a format (a format is parsed anew at every call): no value when the text
// has another shape or names no day, and the formats then decide.
std::optional<QDate> storedForm(const QString &text)
{
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    const QDate date(parts[0], parts[1], parts[2]);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// yyyy-MM-dd of a year with four digits, written without a format.
QString storedText(const QDate &date)
{
    const int year = date.year();
    // The digits below are computed for four places; year 10000 would give 10 as its first digit
    // and so a character that is none.
    if (year < 1000 || year > 9999)
        return date.toString(Dates::displayFormat);
    const int month = date.month();
    const int day = date.day();
    const char16_t text[10] = {char16_t(u'0' + year / 1000),     char16_t(u'0' + year / 100 % 10),
                               char16_t(u'0' + year / 10 % 10),  char16_t(u'0' + year % 10),
                               u'-',                             char16_t(u'0' + month / 10),
                               char16_t(u'0' + month % 10),      u'-',
                               char16_t(u'0' + day / 10),        char16_t(u'0' + day % 10)};
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

} // namespace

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
    return storedText(date.isValid() ? date : emptyDate());
}

QDate Dates::fromStored(const QVariant &value)
{
    if (value.isNull())
        return {};
    QDate d;
    // Typed values are taken directly and anything else is read as text. A text that is no date
    // ends as an invalid date, the same result as an empty one.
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
    return isEmptyDate(date) ? QString() : storedText(date);
}

std::optional<QDate> Dates::parseCell(const QString &text)
{
    // A blank cell is a valid entry and gives the empty date, so no value means only that the text
    // could not be read.
    if (text.trimmed().isEmpty())
        return emptyDate();
    return readText(text);
}

QString Dates::whyNoDate(const QString &text)
{
    if (parseCell(text))
        return {};
    const QString typed = text.trimmed();
    // Each later arg belongs to the literal after the +, not to lead, so a %1 typed into the cell
    // stays as it is.
    const QString lead = QStringLiteral("“%1”不是有效的日期：").arg(typed);
    // The \2 demands the same separator twice: 2010-6/1 does not match and gets the general hint.
    static const QRegularExpression parts(QStringLiteral(R"(^([0-9]{4})([-/])([0-9]{1,2})\2([0-9]{1,2})$)"));
    const QRegularExpressionMatch m = parts.match(typed);
    if (!m.hasMatch())
        return lead + QStringLiteral("日期应按“年-月-日”录入，例如 2010-06-01。");
    const int year = m.captured(1).toInt();
    const int month = m.captured(3).toInt();
    const int day = m.captured(4).toInt();
    // The year and month tests must precede daysInMonth, which gives 0 for an invalid date. For
    // 2013-02-30 it gives 28, and the message names that number.
    if (year < 1)
        return lead + QStringLiteral("年份不正确。");
    if (month < 1 || month > 12)
        return lead + QStringLiteral("月份应在1到12之间。");
    const int days = QDate(year, month, 1).daysInMonth();
    if (day > days)
        return lead + QStringLiteral("%1年%2月只有%3天。").arg(year).arg(month).arg(days);
    // Reached by a day of 0, as in 2013-06-00.
    return lead + QStringLiteral("日应在1到%1之间。").arg(days);
}

std::optional<QDate> Dates::readText(const QString &text)
{
    if (const std::optional<QDate> stored = storedForm(text))
        return stored;
    QString s = text.trimmed();
    static const QRegularExpression timeSeparator(QStringLiteral("[ T]"));
    const qsizetype timeStart = s.indexOf(timeSeparator);
    // A time after the date is dropped, but only if it is a valid one: "2013-06-01 08:30" gives
    // the day, while "2013-06-01 25:00" makes the whole text no date.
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

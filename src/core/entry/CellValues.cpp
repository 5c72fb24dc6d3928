/*
 * Converts between stored column values and the texts of grid cells, with the column kind choosing
 * the path: text, date or number. shown and stored are the two directions, and storesAgain runs
 * one after the other to test the round trip. Numbers pass through Currency both ways, while dates
 * go through Dates.
 */
#include "core/entry/CellValues.h"

#include "core/common/Dates.h"

#include <QLocale>

#include <cmath>

namespace {
// Display, storage and the failure text all ask this, so a whole-number kind left out here would
// be treated as money in all three.
bool isWholeNumber(ColumnKind kind)
{
    return kind == ColumnKind::Integer || kind == ColumnKind::Count || kind == ColumnKind::Days
           || kind == ColumnKind::YesNo;
}

Currency::Format formOf(ColumnKind kind)
{
    return isWholeNumber(kind) ? Currency::Format::Count : Currency::Format::Money;
}
} // namespace

QString CellValues::shown(ColumnKind kind, const QVariant &stored)
{
    if (kind == ColumnKind::Text)
        return stored.isNull() ? QString() : stored.toString();
    if (kind == ColumnKind::Date) {
        // A stored text that is no date stays visible, so that the save refuses it instead of replacing it unseen.
        if (stored.typeId() == QMetaType::QString && !stored.toString().trimmed().isEmpty()
            && !Dates::readText(stored.toString()))
            return stored.toString();
        return Dates::display(Dates::fromStored(stored));
    }
    const Currency value = amountOf(kind, stored);
    if (value.isZero())
        return {};
    if (isWholeNumber(kind)) // the count format without its separators
        return value.format(Currency::Format::Count).remove(QLatin1Char(','));
    return value.format(Currency::Format::Money);
}

Currency CellValues::amountOf(ColumnKind kind, const QVariant &stored)
{
    return Currency::fromVariant(stored, formOf(kind));
}

bool CellValues::isBeyondAmount(const QVariant &stored)
{
    return Currency::isBeyond(stored);
}

Currency CellValues::largestTyped(ColumnKind kind)
{
    return Currency::largestTyped(formOf(kind));
}

std::optional<QVariant> CellValues::stored(ColumnKind kind, const QString &text)
{
    if (kind == ColumnKind::Text) // a cell never written holds a null text, which would bind as NULL
        return QVariant(text.isNull() ? QStringLiteral("") : text);
    if (kind == ColumnKind::Date) {
        const std::optional<QDate> date = Dates::parseCell(text);
        if (!date)
            return std::nullopt;
        return QVariant(Dates::toStored(*date));
    }
    const std::optional<Currency> value = Currency::parse(text);
    if (!value)
        return std::nullopt;
    if (isWholeNumber(kind)) {
        const std::int64_t unitsPerWhole = Currency::fromInt(1).units();
        // A typed “1,200” leaves no remainder and is stored as the integer 1200, while “1.5”
        // leaves half a whole and gives no value.
        if (value->units() % unitsPerWhole != 0)
            return std::nullopt;
        return QVariant(qint64(value->units() / unitsPerWhole));
    }
    return QVariant(value->toDouble());
}

QString CellValues::whyNotStored(ColumnKind kind, const QString &text)
{
    if (kind == ColumnKind::Date)
        return QStringLiteral("不是日期");
    // Expects a text that stored has refused: since “1.5” does parse, its decimals must be the
    // reason, whereas “abc” falls through to the last line.
    if (isWholeNumber(kind) && Currency::parse(text))
        return QStringLiteral("不是整数");
    return QStringLiteral("不是数字");
}

bool CellValues::storesAgain(ColumnKind kind, const QVariant &stored)
{
    // The qualified name is needed because the parameter stored hides the function.
    return CellValues::stored(kind, shown(kind, stored)).has_value();
}

QString CellValues::storedText(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::Float) {
        const double d = stored.toDouble();
        // Without this range the shortest form would write 0.00005 as “5e-05”; 1e16 itself is
        // already outside and comes out as “1e+16”.
        const bool inDigits = std::isfinite(d) && (d == 0 || (std::fabs(d) < 1e16 && std::fabs(d) >= 1e-6));
        return QString::number(d, inDigits ? 'f' : 'g', QLocale::FloatingPointShortest);
    }
    return stored.toString();
}

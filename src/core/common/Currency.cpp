#include "core/common/Currency.h"

#include "core/common/CurrencyOverflow.h"
#include "core/common/TextRules.h"

#include <cmath>
#include <limits>

namespace {
constexpr std::int64_t kMaxUnits = Currency::maxUnits();

Currency checked(std::int64_t units, bool overflowed)
{
    if (overflowed || units > kMaxUnits || units < -kMaxUnits)
        throw CurrencyOverflow();
    return Currency::fromUnits(units);
}

QString groupThousands(QString digits)
{
    for (int pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, QLatin1Char(','));
    return digits;
}
} // namespace

Currency Currency::operator+(Currency o) const
{
    std::int64_t units = 0;
    const bool overflowed = __builtin_add_overflow(m_units, o.m_units, &units);
    return checked(units, overflowed);
}

Currency Currency::operator-(Currency o) const
{
    std::int64_t units = 0;
    const bool overflowed = __builtin_sub_overflow(m_units, o.m_units, &units);
    return checked(units, overflowed);
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    // nearbyint rounds halves to even in the default rounding mode.
    const double scaled = std::nearbyint(value * 10000.0);
    if (std::fabs(scaled) >= double(kMaxUnits))
        return fromUnits(scaled < 0 ? -kMaxUnits : kMaxUnits);
    return fromUnits(std::int64_t(scaled));
}

Currency Currency::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromInt(value.toLongLong());
    case QMetaType::QString:
        return parse(value.toString()).value_or(Currency());
    default:
        return fromDouble(value.toDouble());
    }
}

std::optional<Currency> Currency::parse(const QString &text, DashMode mode)
{
    const QString s = StripCommas(text).trimmed();
    if (s.isEmpty())
        return Currency();
    if (s == QLatin1String("-"))
        return mode == DashMode::DashIsZero ? std::optional<Currency>(Currency()) : std::nullopt;

    int i = 0;
    bool negative = false;
    if (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        whole = whole * 10 + (s[i].unicode() - '0');
        if (whole > kMaxUnits / 10000)
            return std::nullopt;
        ++i;
        ++wholeDigits;
    }
    std::int64_t fraction = 0; // in ten-thousandths
    int fractionDigits = 0;
    int roundDigit = -1;
    bool stickyBeyond = false;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            const int d = s[i].unicode() - '0';
            if (fractionDigits < 4)
                fraction = fraction * 10 + d;
            else if (fractionDigits == 4)
                roundDigit = d;
            else if (d != 0)
                stickyBeyond = true;
            ++fractionDigits;
            ++i;
        }
    }
    if (i != s.size() || (wholeDigits == 0 && fractionDigits == 0))
        return std::nullopt;
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;
    std::int64_t units = whole * 10000 + fraction;
    if (roundDigit > 5 || (roundDigit == 5 && (stickyBeyond || (units & 1))))
        ++units;
    return fromUnits(negative ? -units : units);
}

QString Currency::format(Format form) const
{
    const int decimals = form == Format::Money ? 2 : 0;
    const std::int64_t divisor = decimals == 2 ? 100 : 10000;
    const bool negative = m_units < 0;
    std::uint64_t magnitude = negative ? std::uint64_t(-(m_units + 1)) + 1 : std::uint64_t(m_units);
    std::uint64_t rounded = (magnitude + std::uint64_t(divisor / 2)) / std::uint64_t(divisor);
    QString digits;
    if (decimals == 2) {
        digits = groupThousands(QString::number(rounded / 100));
        digits += QLatin1Char('.') + QStringLiteral("%1").arg(rounded % 100, 2, 10, QLatin1Char('0'));
    } else {
        digits = groupThousands(QString::number(rounded));
    }
    return (negative && rounded != 0) ? QLatin1Char('-') + digits : digits;
}

QString Currency::toPlainString() const
{
    const bool negative = m_units < 0;
    std::uint64_t magnitude = negative ? std::uint64_t(-(m_units + 1)) + 1 : std::uint64_t(m_units);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

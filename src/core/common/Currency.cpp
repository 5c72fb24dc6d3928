/*
 * Does the arithmetic, reading and writing of amounts on whole ten-thousandths, so sums carry no
 * binary fractions. Values come in through fromVariant, which sends texts to parse and other
 * numbers to fromInt or fromDouble, and go out through format or toPlainString. Conversions from
 * numbers cut to a largest amount, parse returns no value, and sums throw when the range is
 * exceeded. Reading rounds halves to even, format rounds them away from zero.
 */
#include "core/common/Currency.h"

#include "core/common/CurrencyOverflow.h"

#include <QVarLengthArray>

#include <cmath>
#include <limits>

namespace {
constexpr std::int64_t kMaxUnits = Currency::maxUnits();

// Both tests are needed: fromUnits checks no range, so operands can be large enough to wrap, and a
// wrapped result can look like a valid amount.
Currency checked(std::int64_t units, bool overflowed)
{
    if (overflowed || units > kMaxUnits || units < -kMaxUnits)
        throw CurrencyOverflow();
    return Currency::fromUnits(units);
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
    // Tested before the cast, because converting a double outside the range of int64 is undefined.
    if (std::fabs(scaled) >= double(kMaxUnits))
        return fromUnits(scaled < 0 ? -kMaxUnits : kMaxUnits);
    return fromUnits(std::int64_t(scaled));
}

Currency Currency::fromVariant(const QVariant &value, Format form)
{
    if (value.isNull() || !value.isValid())
        return {};
    // Has to come before the switch: fromInt and fromDouble would cut the number to maxUnits, not
    // to the largest typed amount, 99,999,999,999.99 for Money.
    if (isBeyond(value))
        return value.toDouble() < 0 ? -largestTyped(form) : largestTyped(form);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromInt(value.toLongLong());
    case QMetaType::QString:
        // Unlike a number, a text beyond the range reads as 0, since parse gives no value for it.
        return parse(value.toString()).value_or(Currency());
    default:
        return fromDouble(value.toDouble());
    }
}

bool Currency::isBeyond(const QVariant &value)
{
    // 92,233,720,368,547. Integers are compared as wholes, because multiplying them by 10000 first
    // could overflow; Int and UInt cannot reach it.
    constexpr std::int64_t largestWhole = kMaxUnits / 10000;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
        return false;
    case QMetaType::LongLong:
        return value.toLongLong() > largestWhole || value.toLongLong() < -largestWhole;
    case QMetaType::ULongLong:
        return value.toULongLong() > std::uint64_t(largestWhole);
    case QMetaType::QString:
        return false;
    default:
        break;
    }
    if (value.isNull())
        return false;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Compared in ten-thousandths as fromDouble rounds them.
    return ok && std::isfinite(number) && std::fabs(std::nearbyint(number * 10000.0)) > double(kMaxUnits);
}

std::optional<Currency> Currency::parse(const QString &text, DashMode mode)
{
    // The text without its thousands separators and the blanks around it, gathered without building a new text:
    // every amount of a grid is read at every keystroke.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == QLatin1Char(',') || text[begin].isSpace()))
        ++begin;
    while (end > begin && (text[end - 1] == QLatin1Char(',') || text[end - 1].isSpace()))
        --end;
    // Commas are dropped wherever they stand, so "1,2,3" reads as 123. A blank inside stays and
    // makes the text no number.
    QVarLengthArray<QChar, 48> s;
    for (qsizetype k = begin; k < end; ++k)
        if (text[k] != QLatin1Char(','))
            s.append(text[k]);
    if (s.isEmpty())
        return Currency();
    if (s.size() == 1 && s[0] == QLatin1Char('-'))
        return mode == DashMode::DashIsZero ? std::optional<Currency>(Currency()) : std::nullopt;

    int i = 0;
    bool negative = false;
    if (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;
    // isDigit also accepts the digits of other scripts, for which subtracting '0' would give a
    // wrong value; the test below 128 stops at them.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        whole = whole * 10 + (s[i].unicode() - '0');
        // Tested at each digit, so whole cannot overflow however long the text is.
        if (whole > kMaxUnits / 10000)
            return std::nullopt;
        ++i;
        ++wholeDigits;
    }
    std::int64_t fraction = 0; // in ten-thousandths
    int fractionDigits = 0;
    // Four decimals are kept, the fifth decides the rounding, and later ones only tell whether it
    // is more than a half. 1.00005 stays 1.0000 (10000 is even), 1.00015 becomes 1.0002, and
    // 1.000051 becomes 1.0001.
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
    // Anything left over, or no digit at all as in "." or "+", is no number; "5." and ".5" are.
    if (i != s.size() || (wholeDigits == 0 && fractionDigits == 0))
        return std::nullopt;
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;
    std::int64_t units = whole * 10000 + fraction;
    if (roundDigit > 5 || (roundDigit == 5 && (stickyBeyond || (units & 1))))
        ++units;
    // Needed again after the test on whole: at the largest whole number, any fraction goes over
    // the limit.
    if (units > kMaxUnits)
        return std::nullopt;
    return fromUnits(negative ? -units : units);
}

QString Currency::format(Format form) const
{
    const int decimals = form == Format::Money ? 2 : 0;
    const std::int64_t divisor = decimals == 2 ? 100 : 10000;
    const bool negative = m_units < 0;
    // Adding 1 before negating keeps even the smallest int64 from overflowing.
    std::uint64_t magnitude = negative ? std::uint64_t(-(m_units + 1)) + 1 : std::uint64_t(m_units);
    // Adding half the divisor to the magnitude rounds both signs away from zero: 1.0050 is 10050
    // units, (10050 + 50) / 100 = 101, shown as 1.01.
    std::uint64_t rounded = (magnitude + std::uint64_t(divisor / 2)) / std::uint64_t(divisor);
    // Written from the right into a buffer: every grid cell of an amount is formatted, so no text is built piecewise.
    char16_t text[32];
    int start = 32;
    std::uint64_t whole = rounded;
    if (decimals == 2) {
        text[--start] = char16_t(u'0' + rounded % 10);
        text[--start] = char16_t(u'0' + rounded / 10 % 10);
        text[--start] = u'.';
        whole = rounded / 100;
    }
    int digits = 0;
    // Runs at least once, so an amount below one still gets its 0 before the point.
    do {
        if (digits > 0 && digits % 3 == 0)
            text[--start] = u',';
        text[--start] = char16_t(u'0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole > 0);
    // A negative amount that rounds to zero loses its sign: -0.004 shows as 0.00.
    if (negative && rounded != 0)
        text[--start] = u'-';
    return QString(reinterpret_cast<const QChar *>(text + start), 32 - start);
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

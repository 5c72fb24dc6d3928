#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

// Money: a whole number of ten-thousandths. Every read, sum, comparison and format of an amount goes through it.
class Currency
{
public:
    // How a cell holding only "-" reads: no number at all, or 0 (a few recomputes read single cells that way).
    enum class DashMode { Strict, DashIsZero };
    enum class Format { Money, Count }; // "#,##0.00" and "#,##0"

    // The largest amount, in ten-thousandths: a whole number, so that every text format writes of an amount up to
    // it reads back.
    static constexpr std::int64_t maxUnits() { return INT64_MAX / 10 / 10000 * 10000; }
    // What a cell takes typed: eleven whole digits and two decimals. Amounts are stored as doubles, which keep
    // fifteen significant digits exactly. The largest amount typed and shown as typed is 99,999,999,999.99, the
    // largest count 99,999,999,999; larger amounts (sums, stored values) exist up to maxUnits.
    static constexpr int typedWholeDigits = 11;
    static constexpr int typedDecimals = 2; // the cents every reader shows
    static constexpr Currency largestTyped(Format form = Format::Money)
    {
        std::int64_t beyond = 10000; // the smallest amount with one whole digit more than a cell takes
        for (int i = 0; i < typedWholeDigits; ++i)
            beyond *= 10;
        return fromUnits(beyond - (form == Format::Money ? 100 : 10000));
    }

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { Currency c; c.m_units = tenThousandths; return c; }
    // Beyond what an amount holds, the largest amount with the number's sign.
    static constexpr Currency fromInt(std::int64_t whole)
    {
        constexpr std::int64_t largestWhole = maxUnits() / 10000;
        return fromUnits(whole > largestWhole ? maxUnits() : whole < -largestWhole ? -maxUnits() : whole * 10000);
    }
    // Rounds to four decimals, halves to even (a stored REAL read back); NaN and Inf are 0, a finite number beyond
    // what an amount holds the largest amount with its sign.
    static Currency fromDouble(double value);
    // A value read from the database as every reader shows it: NULL, the empty text and what is no number (a text
    // or blob that is none, NaN, Inf) read as 0; a number beyond what an amount holds (isBeyond) reads as the
    // largest amount typed in the form, with its sign, as the entry window shows it.
    static Currency fromVariant(const QVariant &value, Format form = Format::Money);
    // Whether a stored value is a number beyond what an amount holds (NaN and Inf are no number).
    static bool isBeyond(const QVariant &value);

    // A cell text: commas and surrounding blanks are ignored, the empty text is 0; more than four decimals round
    // halves to even. No value when the text is no number or beyond what an amount holds.
    static std::optional<Currency> parse(const QString &text, DashMode mode = DashMode::Strict);

    std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    bool isZero() const { return m_units == 0; }

    // Rounds halves away from zero to the format's decimals.
    QString format(Format form = Format::Money) const;
    // Plain decimal text with four decimals, no separators ("-1234.5000").
    QString toPlainString() const;

    // Sums and differences beyond maxUnits throw CurrencyOverflow.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const { return fromUnits(-m_units); }
    Currency &operator+=(Currency o) { return *this = *this + o; }
    Currency &operator-=(Currency o) { return *this = *this - o; }
    auto operator<=>(const Currency &) const = default;

private:
    std::int64_t m_units = 0;
};

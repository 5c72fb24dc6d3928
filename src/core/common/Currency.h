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

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { Currency c; c.m_units = tenThousandths; return c; }
    static Currency fromInt(std::int64_t whole) { return fromUnits(whole * 10000); }
    // Rounds to four decimals, halves to even (a stored REAL read back).
    static Currency fromDouble(double value);
    // NULL and an empty value read as 0.
    static Currency fromVariant(const QVariant &value);

    // A cell text: commas and surrounding blanks are ignored, the empty text is 0; more than four decimals round
    // halves to even. No value when the text is no number or too large.
    static std::optional<Currency> parse(const QString &text, DashMode mode = DashMode::Strict);

    std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    bool isZero() const { return m_units == 0; }

    // Rounds halves away from zero to the format's decimals.
    QString format(Format form = Format::Money) const;
    // Plain decimal text with four decimals, no separators ("-1234.5000").
    QString toPlainString() const;

    // The largest amount, in ten-thousandths, that a cell text can hold and read back.
    static constexpr std::int64_t maxUnits() { return INT64_MAX / 10; }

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

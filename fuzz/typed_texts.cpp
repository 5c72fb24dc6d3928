// Amount, count and date texts as a cell takes them, and stored numbers as a cell shows them. The input is one
// text (UTF-8), also read as a stored whole number and as a stored real where it is one.
//
// An amount that parses is one an amount holds, and every text format of it parses back to it as rounded. A text
// that a column stores shows as a text whose value, once stored, shows and stores the same again. A stored number
// reads as an amount holds it and shows as a text the next save can store.
#include "FuzzSupport.h"

#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/entry/CellValues.h"

#include <cmath>

namespace {
const ColumnKind kKinds[] = {ColumnKind::Integer, ColumnKind::Money, ColumnKind::Count, ColumnKind::Days,
                             ColumnKind::Text,    ColumnKind::Date,  ColumnKind::YesNo};
const ColumnKind kNumberKinds[] = {ColumnKind::Integer, ColumnKind::Money, ColumnKind::Count, ColumnKind::Days,
                                   ColumnKind::YesNo};

QString named(const QString &text)
{
    return u'"' + text + u'"';
}

// The amount to the format's decimals, halves away from zero.
Currency rounded(Currency value, Currency::Format form)
{
    const std::int64_t step = form == Currency::Format::Money ? 100 : 10000;
    const std::int64_t units = value.units();
    const std::int64_t magnitude = units < 0 ? -units : units;
    const std::int64_t down = magnitude / step * step;
    const std::int64_t result = magnitude - down >= step / 2 ? down + step : down;
    return Currency::fromUnits(units < 0 ? -result : result);
}

void amountRoundTrips(const QString &text)
{
    const std::optional<Currency> value = Currency::parse(text);
    const std::optional<Currency> dashed = Currency::parse(text, Currency::DashMode::DashIsZero);
    FuzzSupport::require(value == dashed || (!value && dashed && dashed->isZero()), "parse",
                         named(text) + QStringLiteral(" reads otherwise when a dash is 0"));
    if (!value)
        return;
    FuzzSupport::require(value->units() <= Currency::maxUnits() && value->units() >= -Currency::maxUnits(), "parse",
                         named(text) + QStringLiteral(" is beyond what an amount holds"));
    const QString plain = value->toPlainString();
    FuzzSupport::require(Currency::parse(plain) == value, "plain text",
                         named(text) + QStringLiteral(" written as ") + named(plain) + QStringLiteral(" reads otherwise"));
    for (const Currency::Format form : {Currency::Format::Money, Currency::Format::Count}) {
        const QString formatted = value->format(form);
        FuzzSupport::require(Currency::parse(formatted) == rounded(*value, form), "format",
                             named(text) + QStringLiteral(" formatted as ") + named(formatted)
                                 + QStringLiteral(" reads otherwise"));
    }
}

void dateRoundTrips(const QString &text)
{
    const std::optional<QDate> date = Dates::parseCell(text);
    FuzzSupport::require(date.has_value() == Dates::whyNoDate(text).isEmpty(), "date",
                         named(text) + QStringLiteral(": the date check and its reason disagree"));
    if (!date)
        return;
    const QString shown = Dates::display(*date);
    const std::optional<QDate> again = Dates::parseCell(shown);
    FuzzSupport::require(again && Dates::display(*again) == shown, "date",
                         named(text) + QStringLiteral(" shows as ") + named(shown) + QStringLiteral(", which reads otherwise"));
}

// What a cell of the kind stores from the text shows as a text that stores the same again.
void cellRoundTrips(ColumnKind kind, const QString &text)
{
    const std::optional<QVariant> stored = CellValues::stored(kind, text);
    if (!stored)
        return;
    const QString shown = CellValues::shown(kind, *stored);
    const std::optional<QVariant> again = CellValues::stored(kind, shown);
    FuzzSupport::require(again.has_value(), "cell",
                         named(text) + QStringLiteral(" stored shows as ") + named(shown)
                             + QStringLiteral(", which the next save refuses"));
    // Shown once, a value stays: a tiny amount shows as "0.00" and stores 0, which shows empty and stores 0.
    const QString shownAgain = CellValues::shown(kind, *again);
    FuzzSupport::require(CellValues::stored(kind, shownAgain) == again, "cell",
                         named(text) + QStringLiteral(" stored shows as ") + named(shown)
                             + QStringLiteral(", which stored again shows as ") + named(shownAgain)
                             + QStringLiteral(", which stores otherwise"));
}

// A number the database returns shows in a cell of every number kind as a text the next save stores.
void storedNumberShows(const QVariant &stored)
{
    for (const Currency::Format form : {Currency::Format::Money, Currency::Format::Count}) {
        const Currency read = Currency::fromVariant(stored, form);
        const Currency largest = Currency::largestTyped(form);
        FuzzSupport::require(!Currency::isBeyond(stored) || read == largest || read == -largest, "stored number",
                             stored.toString() + QStringLiteral(" beyond an amount reads as ") + read.toPlainString());
        FuzzSupport::require(read.units() <= Currency::maxUnits() && read.units() >= -Currency::maxUnits(),
                             "stored number", stored.toString() + QStringLiteral(" reads beyond what an amount holds"));
    }
    for (const ColumnKind kind : kNumberKinds) {
        const QString shown = CellValues::shown(kind, stored);
        FuzzSupport::require(CellValues::stored(kind, shown).has_value(), "stored number",
                             stored.toString() + QStringLiteral(" shows as ") + named(shown)
                                 + QStringLiteral(", which the next save refuses"));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::start();
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    amountRoundTrips(text);
    dateRoundTrips(text);
    for (const ColumnKind kind : kKinds)
        cellRoundTrips(kind, text);

    bool whole = false;
    const qlonglong wholeNumber = text.trimmed().toLongLong(&whole);
    if (whole) {
        // A whole number an amount holds reads exactly; one beyond, as the largest amount with its sign.
        constexpr qlonglong largestWhole = Currency::maxUnits() / 10000;
        const qlonglong expected = wholeNumber > largestWhole ? Currency::maxUnits()
                                   : wholeNumber < -largestWhole ? -Currency::maxUnits()
                                                                  : wholeNumber * 10000;
        FuzzSupport::require(Currency::fromInt(wholeNumber).units() == expected, "whole number",
                             text + QStringLiteral(" reads as ") + Currency::fromInt(wholeNumber).toPlainString());
        storedNumberShows(QVariant(wholeNumber));
    }
    bool real = false;
    const double realNumber = text.trimmed().toDouble(&real);
    if (real)
        storedNumberShows(QVariant(realNumber));
    return 0;
}

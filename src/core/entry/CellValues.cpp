#include "core/entry/CellValues.h"

#include "core/common/Currency.h"
#include "core/common/Dates.h"

namespace {
bool isWholeNumber(ColumnKind kind)
{
    return kind == ColumnKind::Integer || kind == ColumnKind::Count || kind == ColumnKind::Days
           || kind == ColumnKind::YesNo;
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
    const Currency value = Currency::fromVariant(stored);
    if (value.isZero())
        return {};
    if (isWholeNumber(kind))
        return QString::number(value.units() / 10000);
    return value.format(Currency::Format::Money);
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
        if (value->units() % unitsPerWhole != 0)
            return std::nullopt;
        return QVariant(qint64(value->units() / unitsPerWhole));
    }
    return QVariant(value->toDouble());
}

#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// Stored dates are TEXT "yyyy-MM-dd"; 1900-01-01 is the empty date and shows as an empty cell.
namespace Dates {
inline const QString displayFormat = QStringLiteral("yyyy-MM-dd");
QDate emptyDate();
bool isEmptyDate(const QDate &date);
// The stored text of a date; a null date stores as the empty date.
QString toStored(const QDate &date);
// A date text in any form a database may hold: yyyy-MM-dd, yyyy-M-d or yyyy/M/d, with or without a time part
// after a blank or "T". No value for anything else.
std::optional<QDate> readText(const QString &text);
// A stored value: NULL, an unreadable text and the empty date all give a null QDate.
QDate fromStored(const QVariant &value);
// The cell text of a date: empty for the empty or a null date.
QString display(const QDate &date);
// A cell text: the empty text is the empty date; no value when the text is no date.
std::optional<QDate> parseCell(const QString &text);
// Why a typed cell text is no date, in the words shown to the user; empty when it is one.
QString whyNoDate(const QString &text);
}

#pragma once

#include <QDate>
#include <QString>

#include <cmath>

// One cell of a worksheet as read back: its value after any formula was computed.
struct SheetCell
{
    enum class Kind { Empty, Number, Text };

    Kind kind = Kind::Empty;
    double number = 0;   // a number cell's value
    bool isDate = false; // a number cell whose display format is a date (or date and time)
    QDate date;          // the calendar day of a date cell
    QString text;        // a text cell's text; a number cell's display text

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isText() const { return kind == Kind::Text; }

    // The calendar day of a date cell's number, counted from the sheet's day zero; none for a number no calendar
    // reaches (1E+300, which no day count holds).
    static QDate dayOf(const QDate &dayZero, double number)
    {
        constexpr double mostDays = 1e9; // some 2.7 million years either way
        const double day = std::floor(number);
        return std::fabs(day) <= mostDays ? dayZero.addDays(qint64(day)) : QDate();
    }
};

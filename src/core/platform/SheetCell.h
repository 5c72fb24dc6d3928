#pragma once

#include <QDate>
#include <QString>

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
};

#pragma once

#include "core/common/QzError.h"

#include <QString>
#include <functional>

class DbConnection;

// A closing balance of last year that no amount can hold (an imported year whose amount columns hold integers of
// any size): carried, it would be a wrong opening balance. The text names the table and the value and says what
// to do.
class UncarriedBalance : public QzError
{
public:
    using QzError::QzError;
};

// Carries last year's closing balances into the current year: 表一's closing columns become its opening
// columns, last year's 本年拨入经费结余/结转 of 表二 becomes this year's first line, and tbl7 and tbl8 are rebuilt
// from last year's lines that still carry a balance, keeping their line numbers.
class CarryForward
{
public:
    // The year before the given one, as four digits of text.
    static QString previousYear(const QString &year);

    // Reads last year's rows on `lastYear` and writes every change in one transaction on `currentYear`,
    // committed only when all of it succeeded; otherwise nothing is changed and the error is thrown (DbError, or
    // UncarriedBalance for a balance beyond what an amount holds).
    // `tableDone` is told after each of the four tables.
    static void run(const DbConnection &lastYear, const DbConnection &currentYear,
                    const std::function<void()> &tableDone = {});
};

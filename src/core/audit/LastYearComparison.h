#pragma once

#include "core/audit/ComparisonRules.h"

#include <QStringList>
#include <functional>

class DbConnection;

// The comparison of this year's opening figures with last year's closing figures: 表一, 表二 and the balance
// lists, in that order, as one variant's rules say. Amounts compare as currency values, exactly; a last-year
// value that is empty counts 0, an empty value of this year never differs. Keys compare as texts, an empty key
// matches nothing.
class LastYearComparison
{
public:
    // Returns the findings in order and stores them, numbered from 1, in tblCompare of the current year, which
    // is emptied first. The store is one transaction: a failing statement throws DbError and leaves tblCompare
    // as it was. advanced is told after each of the five parts.
    static QStringList run(const ComparisonRules &rules, const DbConnection &lastYear, const DbConnection &year,
                           const std::function<void()> &advanced = {});
};

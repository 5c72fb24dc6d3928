#pragma once

#include "core/data/ReportLayout.h"
#include "core/data/ReportVariant.h"

#include <QString>

// Which audit rules run for a year database (none for old-version data, whose audit is refused).
enum class AuditRuleSet {
    None,
    AuditRules2010,
    AuditRules2011, // the 2011-onward set as it runs for 2011 to 2013
    AuditRules2014,
    AuditRules2015,
};

// Which comparison with last year's database the audit window offers.
enum class ComparisonVariant {
    None,
    Layout2010,
    Before2013,
    Year2013,
    From2014,
};

// What one report variant changes: every window and routine that branches on the year asks these flags
// instead of comparing years itself.
struct ReportVariantTraits
{
    ReportVariant variant;
    int fromYear;            // first account year of a new-version variant; 0 for old-version data
    ReportLayout layout;
    bool newTbl2Lines;       // 表二 with the lines of 2013 onward (E0-E17 with new meanings)
    bool storesTbl11;        // 表十一 is loaded, computed and stored
    bool daysColumns;        // ddateNum in 表三, 表四, 表五 and 表七; nExpertNum in 表七
    bool pocketMoneyTbl4And5; // dExpertPocketMoney in 表四 and 表五
    AuditRuleSet auditRules;
    ComparisonVariant comparison;
    QString reportTemplate; // the print and export template in data/
};

#pragma once

#include <QString>

#include <span>

// The text of every audit rule as the audit windows list it under 审核关系: the rows of tblAuditing that the
// installation writes into the template year database, and the wording the year upgrade gives the rows it adds.
// Where the through-2010 set and the 2011-onward set use one number for different rules, the row carries the
// 2011-onward text. The texts stay unique: the through-2010 audit print finds a listed rule's row by its text.
struct AuditRuleText
{
    int lineId;
    const char *text; // UTF-8
};

namespace AuditRuleTexts {
std::span<const AuditRuleText> all();
// The text of one rule; throws QzError for a number that has none.
QString text(int lineId);
}

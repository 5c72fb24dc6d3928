#pragma once

#include "core/audit/AuditStep.h"
#include "core/audit/RuleText.h"

#include <QList>
#include <vector>

// The rule set of the through-2010 layout (nine tables; 表七 allocated funds, 表八 receivables and payables, 表九
// head counts) as steps, with the texts of the rules whose numbers mean other rules from 2011: the year
// database carries the later texts, so every run writes these first.
class AuditRules2010
{
public:
    static QList<RuleText> texts();
    // The texts, then the rules in their order with the advances of a bar of 62.
    static std::vector<AuditStep> steps();
};

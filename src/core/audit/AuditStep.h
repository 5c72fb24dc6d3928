#pragma once

#include "core/audit/FigureReading.h"
#include "core/audit/LineRule.h"
#include "core/audit/RuleText.h"
#include "core/audit/TableProbe.h"

#include <variant>

// One step of an audit script: what it decides (nothing for a routine whose rules are still to come), then how
// many steps the progress bar moves on.
struct AuditStep
{
    using Decision = std::variant<std::monostate, FigureReading, LineRule, TableProbe, RuleText>;

    Decision decision;
    int advance = 0;

    // A place that decides nothing (no rule, or one still to come) and only moves the bar.
    static AuditStep advanceOnly(int advance) { return AuditStep{std::monostate{}, advance}; }
};

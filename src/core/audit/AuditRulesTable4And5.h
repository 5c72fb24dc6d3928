#pragma once

#include "core/audit/AuditRunContext.h"
#include "core/audit/AuditStep.h"
#include "core/audit/ProgrammeTable.h"
#include "core/data/ReportVariantTraits.h"

#include <vector>

// The rules of 表四 and 表五 (tbl4, tbl5, the expert-cost lines of two programmes), one family for both: no line
// above its plan, the expert count against 表十, no other costs, project IDs of the programme and year, the stay
// against the days claimed, caps per expert visit and per expert-day, salary and pocket money apart, the
// required fields.
class AuditRulesTable4And5
{
public:
    // To 2013 rules x01-x03 and x99 whatever the table holds; from 2014 the probe guards the whole routine, with
    // x04-x08 added, and from 2015 x09 and x10.
    static std::vector<AuditStep> table4(const AuditRunContext &context);
    static std::vector<AuditStep> table5(const AuditRunContext &context);

private:
    static std::vector<AuditStep> steps(const ProgrammeTable &programme, AuditRuleSet set, const QString &yearText);
};

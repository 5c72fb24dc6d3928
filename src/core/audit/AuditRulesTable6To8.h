#pragma once

#include "core/audit/AuditRunContext.h"
#include "core/audit/AuditStep.h"

#include <vector>

// The rules of 表六 (tbl6, the promotion projects), 表七 (tbl10, the thousand-talents expert costs) and 表八
// (tbl7, the balances of funds passed on), named by the 表 number as their rule numbers are. From 2014 rule 710
// gets its present text in the run, after its own result and before 799, whenever the 表七 rules run.
class AuditRulesTable6To8
{
public:
    // 601 (every line, the total line too), from 2014 602, then 699; no probe.
    static std::vector<AuditStep> table6(const AuditRunContext &context);
    // To 2013 701-703 and 799 whatever the table holds; from 2014 701-710, 710's text and 799 behind the probe.
    static std::vector<AuditStep> table7(const AuditRunContext &context);
    // 899; no probe.
    static std::vector<AuditStep> table8(const AuditRunContext &context);
};

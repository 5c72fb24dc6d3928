#pragma once

#include "core/audit/AuditRunContext.h"
#include "core/audit/AuditStep.h"

#include <vector>

// The rules of 表一, 表二 and 表十一 as steps of an audit script (those of 表三 to 表八 are AuditRulesTable3,
// AuditRulesTable4And5 and AuditRulesTable6To8). Each step carries the advance it has in the run of 2011 to 2013
// (4 after a pair of rules, 2 after a single one); the runs from 2014 advance once per routine.
class AuditRoutines
{
public:
    // 表一 101-116; 111-114 only where 表二 has the lines of 2013 onward.
    static std::vector<AuditStep> AuditTbl1Rules(const AuditRunContext &context);
    // 表二 201-206, on the lines of the year's 表二.
    static std::vector<AuditStep> AuditTbl2Rules(const AuditRunContext &context);
    // 表十一 1101-1111: no category's spending above its plan.
    static std::vector<AuditStep> AuditTbl11Rules(const AuditRunContext &context);
};

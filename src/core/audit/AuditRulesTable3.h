#pragma once

#include "core/audit/AuditRunContext.h"
#include "core/audit/AuditStep.h"

#include <vector>

// The rules of 表三 (tbl3, the expert-cost lines) for each run of the 2011-onward rule set: caps per expert visit
// and per expert-day, cost columns that stay empty, salaries and masked names kept to certain project types,
// project IDs of the year, the stay against the days claimed, the expert count against 表十 and the required
// fields.
class AuditRulesTable3
{
public:
    // To 2013 the probe guards 301-305, 307 and 308 only, 306 follows without an advance and 309, 310 and 399
    // run whatever the table holds; from 2014 the probe guards the whole routine, 306 included.
    static std::vector<AuditStep> steps(const AuditRunContext &context);
};

#pragma once

#include "core/audit/AuditScript.h"
#include "core/audit/AuditRunContext.h"

// Runs an audit script over the stored report tables of the year database and records every rule's result in
// its row of tblAuditing. The year gets the columns its layout is read with first (ColumnAdditions). The whole
// run is one transaction: the reset and every result are committed together, and a failing statement rolls all
// of it back and is thrown (DbError, in the audit's words), leaving the stored results as they were. A rule
// whose row is missing is evaluated and changes nothing.
class AuditRun
{
public:
    // The script that the year's rule set names.
    static void run(const AuditRunContext &context);
    static void run(const AuditRunContext &context, const AuditScript &script);

private:
    static void runSteps(const AuditRunContext &context, const std::vector<AuditStep> &steps);
    static void decide(const AuditRunContext &context, const FigureReading &reading);
    static void decide(const AuditRunContext &context, const LineRule &rule);
    static void decide(const AuditRunContext &context, const TableProbe &probe);
    static void decide(const AuditRunContext &context, const RuleText &text);
    static void record(const AuditRunContext &context, int rule, bool failed);
};

/*
 * Assembles complete audit scripts from the per-table routines. AuditScripts::of picks the script
 * by the year's rule set, and the table routines read the same set from the context to choose
 * their rules. The 2011 script keeps the advances its steps carry, whereas the later script strips
 * them and gives each routine one advance at its end. The order of the routines is the order in
 * which the audit runs.
 */
#include "core/audit/AuditScripts.h"

#include "core/audit/AuditRoutines.h"
#include "core/audit/AuditRules2010.h"
#include "core/audit/AuditRulesTable3.h"
#include "core/audit/AuditRulesTable4And5.h"
#include "core/audit/AuditRulesTable6To8.h"
#include "core/common/QzError.h"

namespace {

using R = AuditRoutines;
using T3 = AuditRulesTable3;
using T4And5 = AuditRulesTable4And5;
using T6To8 = AuditRulesTable6To8;
using Routine = std::vector<AuditStep> (*)(const AuditRunContext &);

void append(std::vector<AuditStep> &to, std::vector<AuditStep> steps)
{
    for (AuditStep &step : steps)
        to.push_back(std::move(step));
}

// Descends into probes as well. Otherwise guarded steps would still move the bar whenever their
// table has enough records, and the progress would depend on the data.
void dropAdvances(std::vector<AuditStep> &steps)
{
    for (AuditStep &step : steps) {
        step.advance = 0;
        if (auto *probe = std::get_if<TableProbe>(&step.decision))
            dropAdvances(probe->guarded);
    }
}

// The later runs: each routine's rules without advances of their own, then the routine's advance.
AuditScript routines(const AuditRunContext &context, std::initializer_list<std::pair<Routine, int>> list)
{
    AuditScript script{50, false, {}};
    for (const auto &[routine, advance] : list) {
        std::vector<AuditStep> steps = routine(context);
        dropAdvances(steps);
        append(script.steps, std::move(steps));
        script.steps.push_back(AuditStep::advanceOnly(advance));
    }
    return script;
}

} // namespace

AuditScript AuditScripts::of(const AuditRunContext &context)
{
    // AuditRules2010 ends in the exception too, although a script for it exists: that one has to
    // be requested through RunAudit2010 and handed to the AuditRun::run overload that takes a
    // script.
    switch (context.traits.auditRules) {
    case AuditRuleSet::AuditRules2011:
        return RunAudit2011(context);
    case AuditRuleSet::AuditRules2014:
    case AuditRuleSet::AuditRules2015:
        return RunAuditFrom2014(context);
    case AuditRuleSet::None:
    case AuditRuleSet::AuditRules2010:
        break;
    }
    throw QzError(QStringLiteral("本年度的数据不能用 2011 年起的审核规则审核"));
}

AuditScript AuditScripts::RunAudit2011(const AuditRunContext &context)
{
    AuditScript script{106, true, {}};
    append(script.steps, R::AuditTbl1Rules(context));
    append(script.steps, R::AuditTbl2Rules(context));

    // 表三 to 表八 with the rules and conditions of 2011 to 2013 (the year's rule set), in their places.
    for (const Routine routine :
         {T3::steps, T4And5::table4, T4And5::table5, T6To8::table6, T6To8::table7, T6To8::table8})
        append(script.steps, routine(context));

    append(script.steps, R::AuditTbl11Rules(context));
    return script;
}

AuditScript AuditScripts::RunAuditFrom2014(const AuditRunContext &context)
{
    // Each number is the advance reported after the routine, whether or not its probe let the
    // rules run.
    return routines(context, {{R::AuditTbl1Rules, 6},
                              {R::AuditTbl2Rules, 6},
                              {T3::steps, 6},
                              {T4And5::table4, 4},
                              {T4And5::table5, 4},
                              {T6To8::table6, 4},
                              {T6To8::table7, 4},
                              {T6To8::table8, 4},
                              {R::AuditTbl11Rules, 4}});
}

AuditScript AuditScripts::RunAudit2010(const AuditRunContext &)
{
    // The context is not needed here because the 2010 steps are built without arguments.
    return AuditScript{62, true, AuditRules2010::steps()};
}

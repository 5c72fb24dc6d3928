/*
 * Builds the audit steps for tbl4 and tbl5 in one shared routine; the two entry points differ in
 * the ProgrammeTable they hand it, which supplies the table, the base of the rule numbers, the
 * tbl9 column and the project-ID prefix. The steps are data that AuditRun later executes in list
 * order. The rule set decides which rules join the list and whether it goes back flat or packed
 * behind one probe.
 */
#include "core/audit/AuditRulesTable4And5.h"

#include "core/audit/ListRuleSql.h"
#include "core/data/ColumnList.h"

#include <QStringList>

namespace {

using S = ListRuleSql;

} // namespace

std::vector<AuditStep> AuditRulesTable4And5::table4(const AuditRunContext &context)
{
    return steps(ProgrammeTable::tbl4(), context.traits.auditRules, context.yearText);
}

std::vector<AuditStep> AuditRulesTable4And5::table5(const AuditRunContext &context)
{
    return steps(ProgrammeTable::tbl5(), context.traits.auditRules, context.yearText);
}

std::vector<AuditStep> AuditRulesTable4And5::steps(const ProgrammeTable &programme, AuditRuleSet set,
                                                   const QString &yearText)
{
    const QString columns = ColumnList::of(programme.table);
    const int base = programme.base;
    // Rule numbers are relative to the programme: with a base of 400, rule(99, ...) becomes rule
    // 499, the nLineID of its row in tblAuditing.
    const auto rule = [&](int number, const QString &condition, const QVariantList &params = {}) {
        return S::lines(base + number, programme.table, columns, condition, params);
    };
    const auto lineOnly = [&](int number, const QString &condition, const QVariantList &params = {}) {
        return S::lines(base + number, programme.table, QStringLiteral("nLineID"), condition, params);
    };

    std::vector<AuditStep> steps{
        rule(1, S::money("dPlanPay") + " < " + S::money("dTotal")),
        S::expertCount(base + 2, programme.table, columns, programme.tbl9Column, 2),
        rule(3, S::money("dOtherOutlay") + " <> 0"),
    };
    // A test by exclusion: whatever set is not AuditRules2011 gets rules 4 to 8, so a newly added
    // set would get them too.
    if (set != AuditRuleSet::AuditRules2011) {
        steps.push_back(
            lineOnly(4, S::notLike("sProjectID"), {S::prefixPattern(programme.prefix + yearText)}));
        steps.push_back(lineOnly(5, S::stay() + " < " + S::daysPerExpert()));
        // The caps compare strictly, so a figure of exactly 15000 passes and 15000.01 is reported.
        steps.push_back(rule(6, S::perExpert("dIntViaticum") + " > 15000"));
        steps.push_back(rule(7, S::perExpertDay("dExpertAlimony") + " > 600"));
        steps.push_back(rule(8, S::perExpert("dCityTraffic") + " > 3000"));
    }
    if (set == AuditRuleSet::AuditRules2015) {
        steps.push_back(rule(9, S::perExpertDay("dExpertPocketMoney") + " > 300"));
        steps.push_back(rule(10, S::money("dExpertPay") + " <> 0 and " + S::money("dExpertPocketMoney") + " <> 0"));
    }
    steps.push_back(rule(99, QStringList{S::emptyText("sProjectID"), S::emptyText("sProjectName"),
                                         S::number("nExpertNumber") + " <= 0", S::emptyDate("dateBegin"),
                                         S::emptyDate("dateEnd"), S::emptyText("sExpertName"),
                                         S::emptyText("sExpertCountry")}
                                 .join(" or ")));
    if (set == AuditRuleSet::AuditRules2011)
        return steps;
    std::vector<AuditStep> probed;
    // The list is moved into the probe and must not be used afterwards. AuditRun runs it when the
    // table counts more than one record; otherwise these rules keep the values of the reset.
    probed.push_back(S::probed(programme.table, columns, std::move(steps)));
    return probed;
}

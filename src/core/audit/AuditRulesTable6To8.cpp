/*
 * Builds the audit steps for three report tables whose database names do not follow their printed
 * numbers: table7 reads tbl10 and table8 reads tbl7. table6 and table8 return flat lists, while
 * table7 returns a flat list for the 2011 set and a single probed step for the later ones. The
 * order of each list is the order in which AuditRun executes it.
 */
#include "core/audit/AuditRulesTable6To8.h"

#include "core/audit/ListRuleSql.h"
#include "core/data/ColumnList.h"

#include <QStringList>

namespace {

using S = ListRuleSql;

// Constants at namespace scope in one file are initialised from top to bottom, so this name must
// stay above the two column lists that are built from it.
const QString kTbl10 = QStringLiteral("tbl10");
const QString kTbl10Columns =
    ColumnList::except(kTbl10, {QStringLiteral("dExpertPay"), QStringLiteral("dOfferupEnc")});
// 701-706 and 799 also name the two columns no condition reads.
const QString kTbl10WideColumns = ColumnList::of(kTbl10);

const QString kRule710Text = QStringLiteral("【表7】专家来华天数小于30天或千人计划<180天");

// Puts no brackets around the result, so a caller that combines it with "and" has to add them; an
// empty list gives an empty condition.
QString anyOf(const QStringList &terms)
{
    return terms.join(QStringLiteral(" or "));
}

} // namespace

std::vector<AuditStep> AuditRulesTable6To8::table6(const AuditRunContext &context)
{
    const QString table = QStringLiteral("tbl6");
    const QString columns = ColumnList::of(table);
    std::vector<AuditStep> steps{
        S::everyLine(601, table, columns, S::money("dPlanMoney") + " < " + S::money("dPracticeMoney")),
    };
    // Inserted between 601 and 699 so that the rules run in the order of their numbers.
    if (context.traits.auditRules != AuditRuleSet::AuditRules2011)
        steps.push_back(
            S::lines(602, table, columns, S::notLike("sProjectID"), {S::prefixPattern("Y" + context.yearText)}));
    steps.push_back(S::lines(699, table, columns,
                             anyOf({S::emptyText("sProjectID"), S::emptyText("sProjectName"),
                                    S::emptyDate("dateActualizeBegin"), S::emptyDate("dateActualizeEnd"),
                                    S::emptyText("sProjectContent")})));
    return steps;
}

std::vector<AuditStep> AuditRulesTable6To8::table7(const AuditRunContext &context)
{
    const auto wide = [](int rule, const QString &condition) {
        return S::lines(rule, kTbl10, kTbl10WideColumns, condition);
    };
    const auto narrow = [](int rule, const QString &condition, const QVariantList &params = {}) {
        return S::lines(rule, kTbl10, kTbl10Columns, condition, params);
    };
    // Built ahead of the branch because both forms of the routine end with it: the 2011 list
    // directly after 703, the later one after the text of 710.
    const AuditStep required =
        wide(799, anyOf({S::emptyText("sProjectID"), S::emptyText("sProjectName"),
                         S::number("nExpertNumber") + " <= 0", S::emptyDate("dateBegin"), S::emptyDate("dateEnd"),
                         S::emptyText("sExpertName"), S::emptyText("sExpertCountry")}));
    std::vector<AuditStep> steps{
        wide(701, S::money("dPlanPay") + " < " + S::money("dTotal")),
        S::expertCount(702, kTbl10, kTbl10WideColumns, QStringLiteral("E7"), 2),
        wide(703, S::money("dOtherOutlay") + " <> 0"),
    };
    if (context.traits.auditRules == AuditRuleSet::AuditRules2011) {
        steps.push_back(required);
        return steps;
    }

    const QString type = S::text("sProjectType");
    const QString names = S::number("nExpertNum");
    const QString days = S::number("ddateNum");
    const QString notXK = S::text("sProjectID") + " not like 'XK%'";
    steps.push_back(wide(704, S::perExpert("dIntViaticum") + " > 15000"));
    steps.push_back(wide(705, S::perExpertDay("dExpertAlimony") + " > 600"));
    steps.push_back(wide(706, S::perExpert("dCityTraffic") + " > 3000"));
    // Other types, 千人计划项目 among them, are not held to a prefix.
    steps.push_back(narrow(707,
                           QStringLiteral("(%1 = '高端文教项目' and %2) or (%1 = '高端经技项目' and %2)")
                               .arg(type, S::notLike("sProjectID")),
                           {S::prefixPattern("GDW" + context.yearText), S::prefixPattern("GDJ" + context.yearText)}));
    steps.push_back(narrow(708, S::stay() + " < " + S::daysPerExpert()));
    steps.push_back(narrow(709, names + " > 3"));
    // "XK" opens the IDs of the thousand-talents projects, whatever the line's type says.
    steps.push_back(narrow(710, QStringLiteral("(%1 < 30 and %2 = 1 and %3) or (%1 < 60 and %2 > 1 and %2 <= 3 and %3) "
                                               "or (CAST(%1 AS REAL) / NULLIF(%2, 0) < 180 and %4 like 'XK%')")
                                    .arg(days, names, notXK, S::text("sProjectID"))));
    // Writes sRelation, while the rule before it writes bError and sPosition of the same row, so
    // neither overwrites the other.
    steps.push_back(AuditStep{RuleText{710, kRule710Text}, 0});
    steps.push_back(required);

    std::vector<AuditStep> probed;
    probed.push_back(S::probed(kTbl10, kTbl10Columns, std::move(steps)));
    return probed;
}

// The context goes unused, but the parameter keeps the signature that AuditScripts needs to list
// this among its Routine pointers.
std::vector<AuditStep> AuditRulesTable6To8::table8(const AuditRunContext &)
{
    const QString table = QStringLiteral("tbl7");
    return {S::lines(899, table, ColumnList::of(table),
                     anyOf({S::emptyText("sProjectID"), S::emptyText("sProjectName"), S::emptyText("sUnitName")}))};
}

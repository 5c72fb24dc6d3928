/*
 * Builds the rules of tbl3 as SQL conditions that describe a line breaking the rule. The year's
 * rule set picks the variant of 302, 303 and 305: up to 2013 these count days from the visit's
 * dates and treat all project types alike, later they use the days per expert and differ by type.
 * steps() gathers the cost rules and the others in two lists, because the two periods place
 * different parts of them inside the probed step.
 */
#include "core/audit/AuditRulesTable3.h"

#include "core/audit/ListRuleSql.h"
#include "core/data/ColumnList.h"

namespace {

using S = ListRuleSql;

// Constants of one file are initialised from top to bottom, so kTable has to stay above kColumns,
// which reads it.
const QString kTable = QStringLiteral("tbl3");
// The rules select every column but the old-version data's organiser and reward and the days of 2014 on.
const QString kColumns = ColumnList::except(kTable, {QStringLiteral("sOrganizeExpert"), QStringLiteral("ddateNum"),
                                                     QStringLiteral("dOfferupEnc")});
const QString kType = S::text(QStringLiteral("sProjectType"));
const QString kPocket = QStringLiteral("dExpertPocketMoney");
const QString kLiving = QStringLiteral("dRBTraffic");

AuditStep rule(int number, const QString &condition, const QVariantList &params = {})
{
    return S::lines(number, kTable, kColumns, condition, params);
}

QString isType(const char *type)
{
    return QStringLiteral("%1 = '%2'").arg(kType, QString::fromUtf8(type));
}
QString isNotType(const char *type)
{
    return QStringLiteral("%1 <> '%2'").arg(kType, QString::fromUtf8(type));
}
QString neitherKeyNorSpecial()
{
    return QStringLiteral("%1 not in ('重点项目', '特殊项目')").arg(kType);
}

// Over perVisitCap a visit with more than 30 days, or over perDayCap a day with 30 days or fewer; days and perDay
// are how the rule counts the days (per visit from ddateNum, or the stay to 2013) and the amount per day.
QString capsByDays(const QString &amount, int perVisitCap, const QString &days, const QString &perDay, int perDayCap)
{
    return QStringLiteral("(%1 > %2 and %3 > 30) or (%3 <= 30 and %4 > %5)")
        .arg(S::perExpert(amount), QString::number(perVisitCap), days, perDay, QString::number(perDayCap));
}

AuditStep rule302(AuditRuleSet set)
{
    const QString capped = capsByDays(kPocket, 9000, S::daysPerExpert(), S::perExpertDay(kPocket), 300);
    switch (set) {
    case AuditRuleSet::AuditRules2014:
        // In 2014 重点项目 has no cap on pocket money. The brackets round %2 are needed: capped
        // contains an or, whose second half would otherwise apply to that type too.
        return rule(302, QStringLiteral("%1 and (%2)").arg(isNotType("重点项目"), capped));
    case AuditRuleSet::AuditRules2015: {
        // In 2015 the daily cap of 300 remains for 特殊项目 alone: 20 days at 400, 8000 in all, fails
        // there and passes for the other types. More than 9000 in more than 30 days fails for both
        // groups.
        const QString longStay =
            QStringLiteral("%1 > 9000 and %2 > 30").arg(S::perExpert(kPocket), S::daysPerExpert());
        return rule(302, QStringLiteral("(%1 and %2) or (%3 and (%4))")
                             .arg(isNotType("特殊项目"), longStay, isType("特殊项目"), capped));
    }
    default:
        // Takes AuditRules2011 and any set without a case of its own, whereas 303 and 305 give
        // every set but AuditRules2011 the later form.
        return rule(302, capsByDays(kPocket, 9000, S::stay(), S::perExpertStayDay(kPocket), 300));
    }
}

AuditStep rule303(AuditRuleSet set)
{
    if (set == AuditRuleSet::AuditRules2011)
        return rule(303, capsByDays(kLiving, 18000, S::stay(), S::perExpertStayDay(kLiving), 600));
    const QString perDay = S::perDay(kLiving);
    // Take one expert with 28000 for 40 days, 700 a day. An ordinary project fails on the 18000
    // per visit, 重点项目 on the 600 a day, which holds there for any length of stay; 特殊项目 passes,
    // being within 30000.
    return rule(303, QStringLiteral("(%1 and (%2)) or (%3 and %4 > 600) or (%5 and (%6))")
                         .arg(neitherKeyNorSpecial(), capsByDays(kLiving, 18000, S::daysPerExpert(), perDay, 600),
                              isType("重点项目"), perDay, isType("特殊项目"),
                              capsByDays(kLiving, 30000, S::daysPerExpert(), perDay, 1000)));
}

AuditStep rule305(AuditRuleSet set)
{
    const QString sum = QStringLiteral("(coalesce(dIntViaticum, 0) + coalesce(dExpertPocketMoney, 0) + "
                                       "coalesce(dRBTraffic, 0) + coalesce(dCityTraffic, 0) + "
                                       "coalesce(dOtherOutlay, 0))");
    const QString over = QStringLiteral("%1 > 45000").arg(S::perExpert(sum));
    if (set == AuditRuleSet::AuditRules2011)
        return rule(305, over);
    // From 2014 a total of 46000 for one expert is reported for ordinary projects but not for 重点项目
    // or 特殊项目.
    return rule(305, QStringLiteral("%1 and %2").arg(over, neitherKeyNorSpecial()));
}

// Project IDs of the year: B and the year's last two digits for 特殊项目, W and the year for 文教项目, the year
// for every other type, an empty one included.
AuditStep rule311(const QString &year)
{
    const QString id = QStringLiteral("sProjectID");
    // Each use of %2 brings a placeholder of its own, so the three patterns have to be bound in
    // the order of the types: for 2015 the prefixes are B15, W2015 and 2015.
    const QString condition = QStringLiteral("(%1 and %2) or (%3 and %2) or (%4 not in ('文教项目', '特殊项目') and %2)")
                                  .arg(isType("特殊项目"), S::notLike(id), isType("文教项目"), kType);
    return S::lines(311, kTable, QStringLiteral("nLineID"), condition,
                    {S::prefixPattern("B" + year.right(2)), S::prefixPattern("W" + year), S::prefixPattern(year)});
}

} // namespace

std::vector<AuditStep> AuditRulesTable3::steps(const AuditRunContext &context)
{
    const AuditRuleSet set = context.traits.auditRules;
    const bool to2013 = set == AuditRuleSet::AuditRules2011;
    std::vector<AuditStep> costs{
        rule(301, S::perExpert("dIntViaticum") + " > 15000"),
        rule302(set),
        rule303(set),
        rule(304, S::perExpert("dCityTraffic") + " > 3000"),
        rule305(set),
        rule(307, S::money("dExpertPay") + " <> 0 and " + S::money(kPocket) + " <> 0"),
        rule(308, S::money("dOtherOutlay") + " <> 0"),
    };
    std::vector<AuditStep> rest{
        S::expertCount(306, kTable, ColumnList::except(kTable, {QStringLiteral("ddateNum")}), "E1", 0),
        rule(309, S::money("dExpertPay") + " <> 0 and " + neitherKeyNorSpecial()),
        rule(310, isNotType("特殊项目") + " and " + S::text("sProjectName") + " like '%*%' and " +
                      S::text("sExpertName") + " like '%*%'"),
    };
    if (!to2013) {
        rest.push_back(rule311(context.yearText));
        // Rule 312 finds visits whose dates are too short for the days claimed: 1 to 10 March is a
        // stay of 10, so 12 days per expert fails.
        rest.push_back(S::lines(312, kTable, QStringLiteral("nLineID"), S::stay() + " < " + S::daysPerExpert()));
    }
    rest.push_back(rule(399, QStringList{S::emptyText("sProjectID"), S::emptyText("sProjectName"),
                                         S::number("nExpertNumber") + " <= 0", S::emptyText("sProjectType"),
                                         S::emptyDate("dateBegin"), S::emptyDate("dateEnd"),
                                         S::emptyText("sExpertName"), S::emptyText("sExpertCountry")}
                                 .join(" or ")));

    std::vector<AuditStep> steps;
    // Up to 2013 the result has five steps: the seven cost rules probed together, then 306, 309,
    // 310 and 399, each as a step of its own outside the probe.
    if (to2013) {
        steps.push_back(S::probed(kTable, kColumns, std::move(costs)));
        for (AuditStep &step : rest)
            steps.push_back(std::move(step));
        return steps;
    }
    // From 2014 all thirteen rules go into the one probed step, cost rules first. The moves leave
    // rest with spent steps, so nothing may read it afterwards.
    for (AuditStep &step : rest)
        costs.push_back(std::move(step));
    steps.push_back(S::probed(kTable, kColumns, std::move(costs)));
    return steps;
}

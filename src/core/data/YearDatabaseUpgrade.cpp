#include "core/data/YearDatabaseUpgrade.h"

#include "core/data/AuditRuleTexts.h"
#include "core/data/ColumnAdditions.h"
#include "core/data/Query.h"

#include <QString>
#include <initializer_list>

namespace {

// A rule the upgrade adds takes its text from the table of rule texts; a few steps gave an interim wording that
// a later step of the same run replaces, and they keep it so that the steps run as they always did.
struct Rule
{
    int lineId;
    const char *interimText = nullptr;
};

QString ruleText(const Rule &r)
{
    return r.interimText ? QString::fromUtf8(r.interimText) : AuditRuleTexts::text(r.lineId);
}

struct RuleGroup
{
    int guard; // the group is due when this rule has no row
    std::initializer_list<Rule> rules;
};

const RuleGroup kRuleGroups[] = {
    {115,
     {
         {409, "【表4】其他应付款期末有数，请附说明"},
         {410, "【表4】专家领用费和专家工薪不能同时有发生数"},
     }},
    {311,
     {
         {311}, {312}, {404}, {405}, {406}, {407},
         {408, "【表4】11栏【城市间交通费】>3000"},
         {504}, {505}, {506}, {507},
         {508, "【表5】11栏【城市间交通费】>3000"},
         {602}, {704}, {705}, {706}, {707}, {708}, {709}, {710},
     }},
    {409, {{409}, {410}, {509}, {510}}},
};

// Rewritten at every run, whatever they held.
constexpr int kReworded[] = {408, 508, 401, 402, 501, 502};

bool hasRule(const DbConnection &year, int lineId)
{
    Query q(year, QStringLiteral("select nLineID from tblAuditing where nLineID = ?"), {lineId});
    return q.next();
}

} // namespace

void YearDatabaseUpgrade::run(const DbConnection &year)
{
    ColumnAdditions::addMissing(year, ColumnOrigin::StartUpgrade);
    addMissingRules(year);
    rewordRules(year);
}

void YearDatabaseUpgrade::addMissingRules(const DbConnection &year)
{
    // A group whose guard rule is missing adds only the rows that are missing: the first group is guarded by a
    // rule it never adds, so it is due at every start and must not add its rows twice.
    for (const RuleGroup &group : kRuleGroups) {
        if (hasRule(year, group.guard))
            continue;
        for (const Rule &r : group.rules)
            if (!hasRule(year, r.lineId))
                Query::exec(year, QStringLiteral("insert into tblAuditing (nLineID, sRelation) values (?, ?)"),
                            {r.lineId, ruleText(r)});
    }
}

void YearDatabaseUpgrade::rewordRules(const DbConnection &year)
{
    for (int lineId : kReworded)
        Query::exec(year, QStringLiteral("update tblAuditing set sRelation = ? where nLineID = ?"),
                    {AuditRuleTexts::text(lineId), lineId});
}

#include "core/data/YearDatabaseUpgrade.h"

#include "core/data/Query.h"

#include <QString>
#include <initializer_list>

namespace {

struct Column
{
    const char *table;
    const char *name;
    const char *type;
};

// In the order they are added.
constexpr Column kColumns[] = {
    {"tbl3", "ddateNum", "integer"},
    {"tbl4", "ddateNum", "integer"},
    {"tbl4", "dExpertPocketMoney", "double"},
    {"tbl5", "ddateNum", "integer"},
    {"tbl5", "dExpertPocketMoney", "double"},
    {"tbl10", "ddateNum", "integer"},
    {"tbl10", "nExpertNum", "integer"},
};

struct Rule
{
    int lineId;
    const char *text;
};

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
         {311, "【表3】存在其他年度的项目"},
         {312, "【表3】起止时间差要大于等于专家来华天数"},
         {404, "【表4】存在其他年度的项目"},
         {405, "【表4】起止时间差要大于等于专家来华天数"},
         {406, "【表4】9栏【国际旅费】>15000"},
         {407, "【表4】10栏【专家生活费】>天数*600"},
         {408, "【表4】11栏【城市间交通费】>3000"},
         {504, "【表5】存在其他年度的项目"},
         {505, "【表5】起止时间差要大于等于专家来华天数"},
         {506, "【表5】9栏【国际旅费】>15000"},
         {507, "【表5】10栏【专家生活费】>天数*600"},
         {508, "【表5】11栏【城市间交通费】>3000"},
         {602, "【表6】存在其他年度的项目"},
         {704, "【表7】10栏【国际旅费】>15000"},
         {705, "【表7】11栏【专家生活费】>天数*600"},
         {706, "【表7】12栏【城市间交通费】>3000"},
         {707, "【表7】存在其他年度的项目"},
         {708, "【表7】起止时间差要大于等于专家来华天数"},
         {709, "【表7】专家数不能大于3"},
         {710, "【表7】专家来华天数小于30天（1人要大于等于30,2-3人要大于等于60天）"},
     }},
    {409,
     {
         {409, "【表4】11栏【专家零用费】>>天数*300"},
         {410, "【表4】零用费和工薪不能同时有发生额"},
         {509, "【表5】11栏【专家零用费】>天数*300"},
         {510, "【表5】零用费和工薪不能同时有发生额"},
     }},
};

// Rewritten at every run, whatever they held.
constexpr Rule kRewordings[] = {
    {408, "【表4】12栏【城市间交通费】>3000"},
    {508, "【表5】12栏【城市间交通费】>3000"},
    {401, "【表4】7栏 ≤ 14栏"},
    {402, "【表4】2行4栏 =【表10】4行 全年累计数"},
    {501, "【表5】7栏 ≤ 14栏"},
    {502, "【表5】2行4栏 =【表10】6行 全年累计数"},
};

bool hasRule(const DbConnection &year, int lineId)
{
    Query q(year, QStringLiteral("select nLineID from tblAuditing where nLineID = ?"), {lineId});
    return q.next();
}

} // namespace

void YearDatabaseUpgrade::run(const DbConnection &year)
{
    addMissingColumns(year);
    addMissingRules(year);
    rewordRules(year);
}

void YearDatabaseUpgrade::addMissingColumns(const DbConnection &year)
{
    for (const Column &c : kColumns) {
        const QString table = QString::fromLatin1(c.table);
        const QString name = QString::fromLatin1(c.name);
        if (!Query::hasColumn(year, table, name))
            Query::exec(year, QStringLiteral("alter table %1 add column %2 %3").arg(table, name, QLatin1String(c.type)));
    }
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
                            {r.lineId, QString::fromUtf8(r.text)});
    }
}

void YearDatabaseUpgrade::rewordRules(const DbConnection &year)
{
    for (const Rule &r : kRewordings)
        Query::exec(year, QStringLiteral("update tblAuditing set sRelation = ? where nLineID = ?"),
                    {QString::fromUtf8(r.text), r.lineId});
}

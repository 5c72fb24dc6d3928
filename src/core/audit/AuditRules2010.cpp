/*
 * Puts together the audit script of the older layout. After the texts, steps() appends the
 * comparisons of totals, then head counts, plans against spending, required fields and the caps on
 * costs. The SQL conditions describe a faulty line, not a correct one, so a new rule has to be
 * phrased as what must not occur. The column lists at the top are shared by the rules of a table,
 * and a column that a condition needs should not be excluded there lightly.
 */
#include "core/audit/AuditRules2010.h"

#include "core/audit/ListRuleSql.h"
#include "core/audit/TableSelections.h"
#include "core/data/ColumnList.h"

#include <QStringList>

namespace {

using S = ListRuleSql;
using Form = FigureRule::Form;
using TableSelections::tbl1;
using TableSelections::tbl2ToE13;
using TableSelections::totalLine;

const QString kTbl3Columns =
    ColumnList::except(QStringLiteral("tbl3"), {QStringLiteral("ddateNum"), QStringLiteral("dExpertPay")});
// 表四 and 表五: line, project, dates, experts, the plan this layout keeps in dAgencyService and dOfferupEnc,
// and the total.
QString programmeColumns(const QString &table)
{
    // Both tables share this exclusion list; dAgencyService and dOfferupEnc are left off it
    // because they hold the plans that rules 110 and 111 compare.
    return ColumnList::except(table, {QStringLiteral("ddateNum"), QStringLiteral("dPlanPay"),
                                      QStringLiteral("dExpertPay"), QStringLiteral("dIntViaticum"),
                                      QStringLiteral("dExpertAlimony"), QStringLiteral("dExpertPocketMoney"),
                                      QStringLiteral("dCityTraffic"), QStringLiteral("dOtherOutlay")});
}
const QString kTbl6Columns = ColumnList::of(QStringLiteral("tbl6"));
const QString kTbl7Columns =
    ColumnList::span(QStringLiteral("tbl7"), QStringLiteral("nLineID"), QStringLiteral("sUnitName"));

// Two differ rules on one reading; selection 0 holds a, the rule's own selection b.
AuditStep pair(QList<AuditSelection> selections, int rule, const QString &a1, int sel1, const QString &b1,
               const QString &a2, int sel2, const QString &b2)
{
    // The second rule takes the next number: the call with 209 sets E4 against dTotal of selection
    // 1 as rule 209, and E5 against dTotal of selection 2 as rule 210.
    return AuditStep{FigureReading{std::move(selections),
                                   {FigureRule{rule, Form::Differ, {0, a1}, {sel1, b1}},
                                    FigureRule{rule + 1, Form::Differ, {0, a2}, {sel2, b2}}}},
                     4};
}

QString anyOf(const QStringList &conditions)
{
    return conditions.join(QStringLiteral(" or "));
}

// D: the days from dateBegin to dateEnd, one less than the stay counting both days.
QString days()
{
    return QStringLiteral("(%1 - 1)").arg(S::stay());
}

// Over a cap per visit for stays of more than 30 days, or over a cap per visit and day of D + 1 otherwise.
QString visitOrDayCap(const QString &amount, int perVisit, int perDay)
{
    // For one expert from 1 to 31 January D is 30, so with caps of 9000 and 300 the daily one
    // applies: 9300 over 31 days is exactly 300 and passes, 9301 fails. One day longer makes D 31,
    // and anything above 9000 for the visit fails.
    return QStringLiteral("(%1 > %2 and %3 > 30) or (%3 <= 30 and %4 > %5)")
        .arg(S::perExpert(amount), QString::number(perVisit), days(), S::perExpertStayDay(amount),
             QString::number(perDay));
}

AuditStep costRule(int rule, const QString &condition)
{
    return S::lines(rule, QStringLiteral("tbl3"), kTbl3Columns, condition);
}

} // namespace

QList<RuleText> AuditRules2010::texts()
{
    return {
        {109, QStringLiteral("【表6】各行（含合计行）【实际支出数】不能大于【经费计划数】")},
        {110, QStringLiteral("【表4】各行（含合计行）【实际支出合计数】不能大于【经费计划数】")},
        {111, QStringLiteral("【表5】各行（含合计行）【实际支出合计数】不能大于【经费计划数】")},
        {201, QStringLiteral("【表1】拨入经费结余年初数 =【表2】一、上年拨入经费结余")},
        {202, QStringLiteral("【表1】拨入经费结余年末数 =【表2】五、本年拨入经费结余")},
        {203, QStringLiteral("【表1】拨出经费年初数 =【表7】合计行年初数")},
        {204, QStringLiteral("【表1】拨出经费年末数 =【表7】合计行年末数")},
        {205, QStringLiteral("【表1】暂付款年初数 =【表8】暂付款部分合计行年初数")},
        {206, QStringLiteral("【表1】暂付款年末数 =【表8】暂付款部分合计行年末数")},
    };
}

std::vector<AuditStep> AuditRules2010::steps()
{
    std::vector<AuditStep> steps;
    // An advance of 0 keeps the bar still while the texts are written.
    for (const RuleText &text : texts())
        steps.push_back(AuditStep{text, 0});

    const AuditSelection tbl8 = TableSelections::tbl8Total();
    steps.push_back(pair({tbl1()}, 101, "A2", 0, "A8", "A3", 0, "A9"));
    // The opening balance is compared with E0 here, whereas rule 103 of the later layouts compares
    // the same E10 with A0.
    steps.push_back(pair({tbl1(), tbl2ToE13()}, 201, "E10", 1, "E0", "E13", 1, "A5"));
    steps.push_back(pair({tbl1(), TableSelections::tbl7Total()}, 203, "E6", 1,
                         "dYearBeginMoney", "E7", 1, "dYearEndMoney"));
    steps.push_back(pair({tbl1(), tbl8}, 205, "E2", 1, "dYearBeginMoney1", "E5", 1, "dYearEndMoney1"));
    steps.push_back(pair({tbl1(), tbl8}, 207, "E8", 1, "dYearBeginMoney2", "E9", 1, "dYearEndMoney2"));
    steps.push_back(pair({tbl2ToE13(), totalLine("tbl3", "dTotal"), totalLine("tbl4", "dTotal")}, 209, "E4", 1,
                         "dTotal", "E5", 2, "dTotal"));
    steps.push_back(pair({tbl2ToE13(), totalLine("tbl5", "dTotal"), totalLine("tbl6", "dPracticeMoney")}, 211, "E6", 1,
                         "dTotal", "E7", 2, "dPracticeMoney"));
    // 213 to 215 advance together.
    steps.push_back(S::expertCount(213, "tbl3", kTbl3Columns, "E1", 0));
    steps.push_back(S::expertCount(214, "tbl4", programmeColumns("tbl4"), "E4", 0));
    // The 6 is the advance of all three head counts, 2 a rule as in the pairs; the two before it
    // pass 0.
    steps.push_back(S::expertCount(215, "tbl5", programmeColumns("tbl5"), "E6", 6));

    // Plans against spending, the total line included.
    steps.push_back(S::everyLine(109, "tbl6", kTbl6Columns, S::money("dPlanMoney") + " < " + S::money("dPracticeMoney")));
    // The plan sits in a different column in each table: dAgencyService here, dOfferupEnc in tbl5.
    // Equal amounts pass; only spending above the plan is reported.
    steps.push_back(S::everyLine(110, "tbl4", programmeColumns("tbl4"),
                                 S::money("dAgencyService") + " < " + S::money("dTotal")));
    steps.push_back(S::everyLine(111, "tbl5", programmeColumns("tbl5"),
                                 S::money("dOfferupEnc") + " < " + S::money("dTotal")));

    const QStringList programmeFields{S::emptyText("sProjectID"),   S::emptyText("sProjectName"),
                                      S::number("nExpertNumber") + " <= 0", S::emptyDate("dateBegin"),
                                      S::emptyDate("dateEnd"),      S::emptyText("sExpertName"),
                                      S::emptyText("sExpertCountry")};
    // A copy, because tbl4 and tbl5 use the shared list without a project type. Place 3 puts the
    // type behind the head count; the conditions are joined by or, so the place does not change
    // which lines are found.
    QStringList tbl3Fields = programmeFields;
    tbl3Fields.insert(3, S::emptyText("sProjectType"));
    steps.push_back(S::lines(903, "tbl3", kTbl3Columns, anyOf(tbl3Fields)));
    steps.push_back(S::lines(904, "tbl4", programmeColumns("tbl4"), anyOf(programmeFields)));
    steps.push_back(S::lines(905, "tbl5", programmeColumns("tbl5"), anyOf(programmeFields)));
    steps.push_back(S::lines(906, "tbl6", kTbl6Columns,
                             anyOf({S::emptyText("sProjectID"), S::emptyText("sProjectName"),
                                    S::emptyDate("dateActualizeBegin"), S::emptyDate("dateActualizeEnd"),
                                    S::emptyText("sProjectContent")})));
    steps.push_back(S::lines(907, "tbl7", kTbl7Columns,
                             anyOf({S::emptyText("sProjectID"), S::emptyText("sProjectName"),
                                    S::emptyText("sUnitName")})));

    // coalesce counts an empty part as 0; without it one empty column would make the whole sum
    // null, and rule 305 would not report the line. Two experts with 91000 together come to 45500
    // each, above the 45000.
    const QString sum = QStringLiteral("(coalesce(dIntViaticum, 0) + coalesce(dExpertPocketMoney, 0) + "
                                       "coalesce(dRBTraffic, 0) + coalesce(dCityTraffic, 0) + "
                                       "coalesce(dOtherOutlay, 0))");
    // The five cost rules enter the script as one step, probed on the same table and columns that
    // costRule selects.
    steps.push_back(S::probed(QStringLiteral("tbl3"), kTbl3Columns,
                              {
                                  costRule(301, S::perExpert("dIntViaticum") + " > 15000"),
                                  costRule(302, visitOrDayCap("dExpertPocketMoney", 9000, 300)),
                                  costRule(303, visitOrDayCap("dRBTraffic", 18000, 600)),
                                  costRule(304, S::perExpert("dCityTraffic") + " > 3000"),
                                  costRule(305, S::perExpert(sum) + " > 45000"),
                              }));
    return steps;
}

/*
 * Builds the rules of three tables as steps for the audit script; the functions compare no figures
 * themselves but return descriptions of the comparisons. A step lists the selections it reads, and
 * its rules point into that list by position and column, so the order of the selections is part of
 * the rules' meaning. The year's traits decide which columns of tbl2 the rules name. Where rules
 * drop out for a year, bare advances take their place.
 */
#include "core/audit/AuditRoutines.h"
#include "core/audit/ListRuleSql.h"

#include "core/audit/TableSelections.h"
#include "core/data/ColumnList.h"

#include <QStringList>

namespace {

using Form = FigureRule::Form;
using TableSelections::oneRecord;
using TableSelections::tbl1;
using TableSelections::tbl2ToE13;
using TableSelections::totalLine;

AuditSelection tbl2All()
{
    const QString table = QStringLiteral("tbl2");
    return oneRecord(table, ColumnList::span(table, QStringLiteral("E0"), QStringLiteral("A5")));
}
AuditSelection tbl11()
{
    const QString table = QStringLiteral("tbl11");
    return oneRecord(table, ColumnList::span(table, QStringLiteral("E0"), QStringLiteral("M1")));
}

FigureRule twoFigures(int rule, Form form, int selA, const QString &colA, int selB, const QString &colB)
{
    return FigureRule{rule, form, {selA, colA}, {selB, colB}};
}
FigureRule differ(int rule, int selA, const QString &colA, int selB, const QString &colB)
{
    return twoFigures(rule, Form::Differ, selA, colA, selB, colB);
}

// A step of rules sharing one reading, advancing 2 per rule in the run of 2011 to 2013.
AuditStep reading(QList<AuditSelection> selections, QList<FigureRule> rules)
{
    // The count is taken before rules is moved into the step; read afterwards, the list could be
    // empty and the advance 0.
    const int advance = 2 * int(rules.size());
    return AuditStep{FigureReading{std::move(selections), std::move(rules)}, advance};
}

} // namespace

std::vector<AuditStep> AuditRoutines::AuditTbl1Rules(const AuditRunContext &context)
{
    const AuditSelection tbl8Total = TableSelections::tbl8Total();
    // The figure before each column is a place in the step's selection list: differ(103, 0, "E10",
    // 1, "A0") sets E10 of tbl1 against A0 of tbl2, the second selection.
    std::vector<AuditStep> steps{
        reading({tbl1()}, {differ(101, 0, "A2", 0, "A8"), differ(102, 0, "A3", 0, "A9")}),
        reading({tbl1(), tbl2ToE13()}, {differ(103, 0, "E10", 1, "A0"), differ(104, 0, "E13", 1, "A5")}),
        reading({tbl1(), TableSelections::tbl7Total()},
                {differ(105, 0, "E6", 1, "dYearBeginMoney"), differ(106, 0, "E7", 1, "dYearEndMoney")}),
        reading({tbl1(), tbl8Total},
                {differ(107, 0, "E2", 1, "dYearBeginMoney1"), differ(108, 0, "E5", 1, "dYearEndMoney1")}),
        reading({tbl1(), tbl8Total},
                {differ(109, 0, "E8", 1, "dYearBeginMoney2"), differ(110, 0, "E9", 1, "dYearEndMoney2")}),
    };
    // The carry-forward lines of the two programmes exist in 表二 from 2013; before, 111-114 stay as reset.
    if (context.traits.newTbl2Lines) {
        steps.push_back(
            reading({tbl1(), tbl2All()}, {differ(111, 0, "E11", 1, "E0"), differ(112, 0, "E14", 1, "E16")}));
        steps.push_back(
            reading({tbl1(), tbl2All()}, {differ(113, 0, "E12", 1, "E1"), differ(114, 0, "E15", 1, "E17")}));
    } else {
        // Each of these stands for a pair that would advance 4, so the routine adds up to 32 in
        // either case: 20 before this point, 8 here and 4 after.
        steps.push_back(AuditStep::advanceOnly(4));
        steps.push_back(AuditStep::advanceOnly(4));
    }
    // The condition sits in the selection, so the reading returns just the records that break the
    // rule, and the rule needs neither a column nor a second operand.
    const auto recordWith = [](int rule, const QString &condition) {
        return reading({oneRecord(QStringLiteral("tbl1"), QStringLiteral("nLineID"), condition)},
                       {FigureRule{rule, Form::AnyRecord, {0, {}}, {}}});
    };
    steps.push_back(recordWith(115, ListRuleSql::money(QStringLiteral("E5")) + QStringLiteral(" <> 0")));
    steps.push_back(recordWith(116, ListRuleSql::money(QStringLiteral("E9")) + QStringLiteral(" <> 0")));
    return steps;
}

std::vector<AuditStep> AuditRoutines::AuditTbl2Rules(const AuditRunContext &context)
{
    // Before 2013 表二's expenditure lines 1 to 4 are E4-E7, and its totals A2 (income), A3 (expenditure) and
    // A5 (closing balance); from 2013 the lines are E8-E11 and the totals A3, A4 and A5.
    const bool from2013 = context.traits.newTbl2Lines;
    const QStringList lines = from2013 ? QStringList{"E8", "E9", "E10", "E11"} : QStringList{"E4", "E5", "E6", "E7"};
    // Income less expenditure less closing balance has to be 0: 500 - 420 - 80 passes, 500 - 420 -
    // 70 leaves 10 and fails. Rounding to 4 places drops the tiny remainders of binary fractions,
    // as in 0.3 - 0.1 - 0.2, which would otherwise count as a difference.
    const QString balance =
        QStringLiteral("round(%1 - %2 - %3, 4)")
            .arg(ListRuleSql::stored(from2013 ? QStringLiteral("A3") : QStringLiteral("A2")),
                 ListRuleSql::stored(from2013 ? QStringLiteral("A4") : QStringLiteral("A3")),
                 ListRuleSql::stored(QStringLiteral("A5")));
    return {
        reading({tbl2ToE13(), totalLine("tbl3", "dTotal"), totalLine("tbl4", "dTotal")},
                {differ(201, 0, lines[0], 1, "dTotal"), differ(202, 0, lines[1], 2, "dTotal")}),
        reading({tbl2ToE13(), totalLine("tbl5", "dTotal"), totalLine("tbl6", "dPracticeMoney")},
                {differ(203, 0, lines[2], 1, "dTotal"), differ(204, 0, lines[3], 2, "dPracticeMoney")}),
        reading({tbl2ToE13(), totalLine("tbl10", "dTotal")}, {differ(205, 0, "E12", 1, "dTotal")}),
        // An empty column leaves the difference empty, which counts as 0.
        reading({oneRecord(QStringLiteral("tbl2"), balance + QStringLiteral(" as EE"))},
                {FigureRule{206, Form::NotZero, {0, "EE"}, {}}}),
    };
}

std::vector<AuditStep> AuditRoutines::AuditTbl11Rules(const AuditRunContext &)
{
    // Rule numbers by category, in reading order: category 4 falls to 1111, categories 5 to 11 to 1104-1110.
    // Plans are E0-E10, spending E28-E38, in category order.
    const int rules[] = {1101, 1102, 1103, 1111, 1104, 1105, 1106, 1107, 1108, 1109, 1110};
    const auto shortOfSpending = [&](int category) {
        // The plan goes first and the spending second. The spending column lies 28 after the plan:
        // category 3 is rule 1111 on E3 and E31, category 10 is rule 1110 on E10 and E38.
        return twoFigures(rules[category], Form::Short, 0, QStringLiteral("E%1").arg(category), 0,
                          QStringLiteral("E%1").arg(category + 28));
    };
    std::vector<AuditStep> steps;
    // Eleven categories make five pairs and a last step with category 10 alone, so the advances
    // are five times 4 and once 2, 22 in all.
    for (int category = 0; category < 11; category += 2) {
        QList<FigureRule> pair{shortOfSpending(category)};
        if (category + 1 < 11)
            pair << shortOfSpending(category + 1);
        steps.push_back(reading({tbl11()}, pair));
    }
    return steps;
}

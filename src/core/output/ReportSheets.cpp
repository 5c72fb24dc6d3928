#include "core/output/ReportSheets.h"

#include "core/data/ColumnList.h"
#include "core/data/ReportVariantTraits.h"
#include "core/output/SheetDescriptions.h"

namespace {

using enum ValueForm;
using namespace SheetDescriptions;

// 表一: opening and closing figures of each line.
FixedSheet balanceSheet(int sheet, const QString &table)
{
    return {sheet, SheetHeading::UnitHeader, table, ColumnList::of(table),
            cells("E0 C7 E1 C8 E2 C9 E3 D7 E4 D8 E5 D9 E6 C11 E7 D11 E8 G7 E9 H7 E10 G10 E11 G11 E12 G12 E13 H10 "
                  "E14 H11 E15 H12 A0 C6 A1 D6 A2 C13 A3 D13 A4 G6 A5 H6 A6 G9 A7 H9 A8 G13 A9 H13",
                  CellMoney)};
}

// 表二 in the lines of the year's layout: from 2013 E0 to E17 then A0 to A5, the 24 lines of the form; before
// 2013 nineteen lines, E12 written among the expenditures, and E13 read without a line.
FixedSheet incomeExpenditureSheet(int sheet, const QString &table, const ReportVariantTraits &traits)
{
    if (traits.newTbl2Lines)
        return {sheet, SheetHeading::UnitHeader, table, ColumnList::of(table),
                cells("E0 C6 E1 C7 E2 C8 E3 C9 E4 C12 E5 C13 E6 C14 E7 C15 E8 F6 E9 F7 E10 F8 E11 F9 E12 F10 "
                      "E13 F11 E14 F12 E15 F13 E16 F15 E17 F16 A0 C5 A1 C10 A2 C11 A3 C16 A4 F5 A5 F14",
                      CellMoney)};
    return {sheet, SheetHeading::UnitHeader, table, QStringLiteral("nLineID,") + ColumnList::tbl2CommonRecord(),
            cells("E0 C5 E1 C6 E2 C10 E3 C11 E4 F6 E5 F7 E6 F8 E7 F9 E12 F10 E8 F12 E9 F13 E10 F14 E11 F15 "
                  "A0 C7 A1 C9 A2 C16 A3 F5 A4 F11 A5 F16",
                  CellMoney)};
}

// 表十 (tbl9): the figures of the twelve lines, head counts first and the four figures of the funding lines that
// show a zero, then the remarks. E8 to E13 and E25 to E30 have no line.
FixedSheet basicFiguresSheet(int sheet, const QString &table)
{
    return {sheet, SheetHeading::UnitHeader, table, ColumnList::of(table),
            cells("E0 E5 E1 E6 E2 E7 E3 E8 E4 E9 E5 E10 E6 E11 E7 E12", CellCount)
                + cells("E14 E13 E15 E14 E16 E15 E34 E16", CellMoneyZero)
                + cells("E17 F5 E18 F6 E19 F7 E20 F8 E21 F9 E22 F10 E23 F11 E24 F12 E31 F13 E32 F14 E33 F15 E35 F16",
                        CellText)};
}

// 表十一 under its own title: plans, opening balances and income, expenditure, closing balances, then the
// remark. D20 and D21 have no field.
FixedSheet jointReviewSheet(int sheet, const QString &table)
{
    return {sheet, SheetHeading::AuditTitle, table, ColumnList::of(table),
            cells("E0 E4 E1 E5 E2 E6 E3 E7 E4 E8 E5 E9 E6 E10 E7 E11 E8 E12 E9 E13 E10 E14 E11 E15 "
                  "E12 B16 E13 D16 E14 F16 E15 B17 E16 D17 E17 F17 E18 B18 E19 D18 E20 F18 "
                  "E21 B19 E22 D19 E23 F19 E24 B20 E25 F20 E26 B21 E27 F21 "
                  "E28 E22 E29 E23 E30 E24 E31 E25 E32 E26 E33 E27 E34 E28 E35 E29 E36 E30 E37 E31 E38 E32 "
                  "E39 E33 E40 E34 E41 B35 E42 B36 E43 B37",
                  CellMoney)
                + cells("M1 D35", CellText)};
}

// The template of the years with the days columns (2014 on) shows the expert days after the dates, and on 表四
// and 表五 the pocket money after the living costs, also in 2014, whose tables have no pocket money yet.
bool hasTemplate2015Columns(const ReportVariantTraits &traits)
{
    return traits.daysColumns;
}

// The first sheet of 表三, 表四, 表五 and 表七: line, project, its type where the table has one, dates, the
// days where the template has them, experts; with each table's fit limits of the name, experts and country.
QList<ListColumn> expertColumns(ValueForm lineForm, bool projectType, bool days, int nameFit, int expertFit, int countryFit)
{
    QList<ListColumn> columns{field("nLineID", lineForm), field("sProjectID", CellText),
                              field("sProjectName", CellText, nameFit)};
    if (projectType)
        columns << field("sProjectType", CellText);
    columns << field("dateBegin", CellDate) << field("dateEnd", CellDate);
    if (days)
        columns << field("ddateNum", CellInt);
    columns << field("nExpertNumber", CellInt) << field("sExpertName", CellText, expertFit)
            << field("sExpertCountry", CellText, countryFit);
    return columns;
}

// The second sheet of 表四, 表五 and 表七: plan and costs, the pocket money where the template has it.
QList<ListColumn> planCostColumns(bool pocketMoney)
{
    QList<ListColumn> columns{field("nLineID", CellLineNo),     field("sProjectID", CellText),
                              field("dPlanPay", CellMoney),     field("dExpertPay", CellMoney),
                              field("dIntViaticum", CellMoney), field("dExpertAlimony", CellMoney)};
    if (pocketMoney)
        columns << field("dExpertPocketMoney", CellMoney);
    columns << field("dCityTraffic", CellMoney) << field("dOtherOutlay", CellMoney) << field("dTotal", CellMoney);
    return columns;
}

// 表三: projects, dates and experts on the first sheet, costs on the next; both write the line number as stored.
ListSheets expertCostSheets(int firstSheet, const QString &table, const ReportVariantTraits &traits)
{
    const QList<ListColumn> costs{field("nLineID", CellText),           field("sProjectID", CellText),
                                  field("dExpertPay", CellMoney),       field("dIntViaticum", CellMoney),
                                  field("dExpertPocketMoney", CellMoney), field("dRBTraffic", CellMoney),
                                  field("dCityTraffic", CellMoney),     field("dOtherOutlay", CellMoney),
                                  field("dTotal", CellMoney)};
    return listTable(table, true,
                     {listSheet(firstSheet, 4, 2, 3,
                                expertColumns(CellText, true, hasTemplate2015Columns(traits), 24, 26, 16)),
                      listSheet(firstSheet + 1, 4, 1, 2, costs)},
                     {QStringLiteral("sDLTExpert")});
}

// 表四 and 表五, two sheets each: the same sheets but for the through-2010 plan column, read and not written, and
// the fit limits of the first sheet.
ListSheets programmeSheets(int firstSheet, const QString &table, const ReportVariantTraits &traits, int nameFit,
                           int expertFit)
{
    const bool template2015 = hasTemplate2015Columns(traits);
    return listTable(table, false,
                     {listSheet(firstSheet, 4, 2, 3, expertColumns(CellLineNo, false, template2015, nameFit, expertFit, 22)),
                      listSheet(firstSheet + 1, 4, 1, 2, planCostColumns(template2015))},
                     {ColumnList::legacyPlan(table)});
}

// 表六.
ListSheets promotionSheet(int sheet, const QString &table)
{
    return listTable(table, true,
                     {listSheet(sheet, 4, 2, 3,
                                {field("nLineID", CellLineNo), field("sProjectID", CellText),
                                 field("sProjectName", CellText, 22), field("dateActualizeBegin", CellDate),
                                 field("dateActualizeEnd", CellDate), field("sProjectContent", CellText, 24),
                                 field("dPlanMoney", CellMoney), field("dPracticeMoney", CellMoney)})});
}

// 表七 (tbl10): projects and experts on the first sheet, plan and costs on the next.
ListSheets thousandTalentsSheets(int firstSheet, const QString &table, const ReportVariantTraits &traits)
{
    return listTable(table, false,
                     {listSheet(firstSheet, 4, 2, 3,
                                expertColumns(CellLineNo, true, hasTemplate2015Columns(traits), 28, 18, 22)),
                      listSheet(firstSheet + 1, 4, 1, 2, planCostColumns(false))},
                     {QStringLiteral("dOfferupEnc")});
}

// 表八 (tbl7).
ListSheets allocatedFundsSheet(int sheet, const QString &table)
{
    return listTable(table, true,
                     {listSheet(sheet, 4, 1, 3,
                                {field("nLineID", CellLineNo), field("sProjectID", CellText),
                                 field("sProjectName", CellText, 34), field("sUnitName", CellText, 36),
                                 field("dYearBeginMoney", CellMoney), field("dYearEndMoney", CellMoney)})});
}

// 表九 (tbl8): both halves of a line in one row, each with the line number.
ListSheets currentAccountsSheet(int sheet, const QString &table)
{
    return listTable(table, true,
                     {listSheet(sheet, 5, 2, 3,
                                {field("nLineID", CellLineNo), field("sName1", CellText, 14),
                                 field("sReason1", CellText, 17), field("dYearBeginMoney1", CellMoney),
                                 field("dYearEndMoney1", CellMoney), field("nLineID", CellLineNo),
                                 field("sName2", CellText, 14), field("sReason2", CellText, 14),
                                 field("dYearBeginMoney2", CellMoney), field("dYearEndMoney2", CellMoney)})});
}

} // namespace

// The one place that says which sheets of the template a table fills; the table's storage is the catalogue's.
std::optional<SheetFill> ReportSheets::table(const ReportVariantTraits &traits, ReportTableId id)
{
    using enum ReportTableId;
    const QString table = storageTable(ReportLayout::Layout2011, id);
    switch (id) {
    case BalanceSheet:
        return balanceSheet(1, table);
    case IncomeExpenditure:
        return incomeExpenditureSheet(2, table, traits);
    case ExpertCosts:
        return expertCostSheets(3, table, traits);
    case SoftwareProgramme:
        return programmeSheets(5, table, traits, 24, 26);
    case CisProgramme:
        return programmeSheets(7, table, traits, 28, 18);
    case ResultsPromotion:
        return promotionSheet(9, table);
    case ThousandTalents:
        return thousandTalentsSheets(10, table, traits);
    case AllocatedFunds:
        return allocatedFundsSheet(12, table);
    case CurrentAccounts:
        return currentAccountsSheet(13, table);
    case BasicFigures:
        return basicFiguresSheet(14, table);
    case JointReview:
        if (!traits.storesTbl11)
            return std::nullopt;
        return jointReviewSheet(15, table);
    }
    return std::nullopt;
}

CoverSheet ReportSheets::cover(const ReportVariantTraits &traits)
{
    return CoverSheet{traits.storesTbl11 ? 16 : 15};
}

#include "core/output/ReportSheets.h"

#include "core/data/ReportVariantTraits.h"
#include "core/output/SheetDescriptions.h"

namespace {

using enum ValueForm;
using namespace SheetDescriptions;

FixedSheet tbl1Sheet()
{
    return {1,
            SheetHeading::UnitHeader,
            QStringLiteral("tbl1"),
            QStringLiteral("nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,"
                           "A0,A1,A2,A3,A4,A5,A6,A7,A8,A9"),
            {{QStringLiteral("E0"), QStringLiteral("C7"), CellMoney},   {QStringLiteral("E1"), QStringLiteral("C8"), CellMoney},
             {QStringLiteral("E2"), QStringLiteral("C9"), CellMoney},   {QStringLiteral("E3"), QStringLiteral("D7"), CellMoney},
             {QStringLiteral("E4"), QStringLiteral("D8"), CellMoney},   {QStringLiteral("E5"), QStringLiteral("D9"), CellMoney},
             {QStringLiteral("E6"), QStringLiteral("C11"), CellMoney},  {QStringLiteral("E7"), QStringLiteral("D11"), CellMoney},
             {QStringLiteral("E8"), QStringLiteral("G7"), CellMoney},   {QStringLiteral("E9"), QStringLiteral("H7"), CellMoney},
             {QStringLiteral("E10"), QStringLiteral("G10"), CellMoney}, {QStringLiteral("E11"), QStringLiteral("G11"), CellMoney},
             {QStringLiteral("E12"), QStringLiteral("G12"), CellMoney}, {QStringLiteral("E13"), QStringLiteral("H10"), CellMoney},
             {QStringLiteral("E14"), QStringLiteral("H11"), CellMoney}, {QStringLiteral("E15"), QStringLiteral("H12"), CellMoney},
             {QStringLiteral("A0"), QStringLiteral("C6"), CellMoney},   {QStringLiteral("A1"), QStringLiteral("D6"), CellMoney},
             {QStringLiteral("A2"), QStringLiteral("C13"), CellMoney},  {QStringLiteral("A3"), QStringLiteral("D13"), CellMoney},
             {QStringLiteral("A4"), QStringLiteral("G6"), CellMoney},   {QStringLiteral("A5"), QStringLiteral("H6"), CellMoney},
             {QStringLiteral("A6"), QStringLiteral("G9"), CellMoney},   {QStringLiteral("A7"), QStringLiteral("H9"), CellMoney},
             {QStringLiteral("A8"), QStringLiteral("G13"), CellMoney},  {QStringLiteral("A9"), QStringLiteral("H13"), CellMoney}}};
}

// Cells of a one-record sheet from "field cell" pairs, written in the order given, all in one form.
QList<FixedCell> fixedCells(const char *pairs, ValueForm form)
{
    const QStringList words = QString::fromLatin1(pairs).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<FixedCell> cells;
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        cells << FixedCell{words[i], words[i + 1], form};
    return cells;
}

// 表二 on sheet 2, in the lines of the year's layout: from 2013 E0 to E17 then A0 to A5, the 24 lines of the
// form; before 2013 nineteen lines, E12 written among the expenditures, and E13 read without a line.
FixedSheet tbl2Sheet(const ReportVariantTraits &traits)
{
    if (traits.newTbl2Lines)
        return {2, SheetHeading::UnitHeader,
                QStringLiteral("tbl2"),
                QStringLiteral("nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,E16,E17,"
                               "A0,A1,A2,A3,A4,A5"),
                fixedCells("E0 C6 E1 C7 E2 C8 E3 C9 E4 C12 E5 C13 E6 C14 E7 C15 E8 F6 E9 F7 E10 F8 E11 F9 E12 F10 "
                           "E13 F11 E14 F12 E15 F13 E16 F15 E17 F16 A0 C5 A1 C10 A2 C11 A3 C16 A4 F5 A5 F14",
                           CellMoney)};
    return {2, SheetHeading::UnitHeader,
            QStringLiteral("tbl2"),
            QStringLiteral("nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,A0,A1,A2,A3,A4,A5"),
            fixedCells("E0 C5 E1 C6 E2 C10 E3 C11 E4 F6 E5 F7 E6 F8 E7 F9 E12 F10 E8 F12 E9 F13 E10 F14 E11 F15 "
                       "A0 C7 A1 C9 A2 C16 A3 F5 A4 F11 A5 F16",
                       CellMoney)};
}

// 表十 (tbl9) on sheet 14: the figures of the twelve lines, head counts first and the four figures of the
// funding lines that show a zero, then the remarks. E8 to E13 and E25 to E30 have no line.
FixedSheet tbl9Sheet()
{
    return {14, SheetHeading::UnitHeader,
            QStringLiteral("tbl9"),
            QStringLiteral("nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,E16,E34,"
                           "E17,E18,E19,E20,E21,E22,E23,E24,E25,E26,E27,E28,E29,E30,E31,E32,E33,E35"),
            fixedCells("E0 E5 E1 E6 E2 E7 E3 E8 E4 E9 E5 E10 E6 E11 E7 E12", CellCount)
                + fixedCells("E14 E13 E15 E14 E16 E15 E34 E16", CellMoneyZero)
                + fixedCells("E17 F5 E18 F6 E19 F7 E20 F8 E21 F9 E22 F10 E23 F11 E24 F12 E31 F13 E32 F14 E33 F15 "
                             "E35 F16",
                             CellText)};
}

// 表十一 on sheet 15 under its own title: plans, opening balances and income, expenditure, closing balances,
// then the remark. D20 and D21 have no field.
FixedSheet tbl11Sheet()
{
    return {15, SheetHeading::AuditTitle,
            QStringLiteral("tbl11"),
            QStringLiteral("nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,E16,"
                           "E17,E18,E19,E20,E21,E22,E23,E24,E25,E26,E27,E28,E29,E30,E31,E32,E33,"
                           "E34,E35,E36,E37,E38,E39,E40,E41,E42,E43,M1"),
            fixedCells("E0 E4 E1 E5 E2 E6 E3 E7 E4 E8 E5 E9 E6 E10 E7 E11 E8 E12 E9 E13 E10 E14 E11 E15 "
                       "E12 B16 E13 D16 E14 F16 E15 B17 E16 D17 E17 F17 E18 B18 E19 D18 E20 F18 "
                       "E21 B19 E22 D19 E23 F19 E24 B20 E25 F20 E26 B21 E27 F21 "
                       "E28 E22 E29 E23 E30 E24 E31 E25 E32 E26 E33 E27 E34 E28 E35 E29 E36 E30 E37 E31 E38 E32 "
                       "E39 E33 E40 E34 E41 B35 E42 B36 E43 B37",
                       CellMoney)
                + fixedCells("M1 D35", CellText)};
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

// 表三: projects, dates and experts on sheet 3, costs on sheet 4; both write the line number as stored.
ListSheets tbl3Sheets(const ReportVariantTraits &traits)
{
    const QList<ListColumn> costs{field("nLineID", CellText),           field("sProjectID", CellText),
                                  field("dExpertPay", CellMoney),       field("dIntViaticum", CellMoney),
                                  field("dExpertPocketMoney", CellMoney), field("dRBTraffic", CellMoney),
                                  field("dCityTraffic", CellMoney),     field("dOtherOutlay", CellMoney),
                                  field("dTotal", CellMoney)};
    return listTable(QStringLiteral("tbl3"), true,
                     {listSheet(3, 4, 2, 3, expertColumns(CellText, true, hasTemplate2015Columns(traits), 24, 26, 16)),
                      listSheet(4, 4, 1, 2, costs)},
                     {QStringLiteral("sDLTExpert")});
}

// 表四 (tbl4, sheets 5 and 6) and 表五 (tbl5, sheets 7 and 8): the same sheets but for the plan column read
// and not written and the fit limits of the first sheet.
ListSheets programmeSheets(const ReportVariantTraits &traits, const QString &table, int firstSheet,
                           const QString &unwritten, int nameFit, int expertFit)
{
    const bool template2015 = hasTemplate2015Columns(traits);
    return listTable(table, false,
                     {listSheet(firstSheet, 4, 2, 3, expertColumns(CellLineNo, false, template2015, nameFit, expertFit, 22)),
                      listSheet(firstSheet + 1, 4, 1, 2, planCostColumns(template2015))},
                     {unwritten});
}

// 表六 on sheet 9.
ListSheets tbl6Sheet()
{
    return listTable(QStringLiteral("tbl6"), true,
                     {listSheet(9, 4, 2, 3,
                                {field("nLineID", CellLineNo), field("sProjectID", CellText),
                                 field("sProjectName", CellText, 22), field("dateActualizeBegin", CellDate),
                                 field("dateActualizeEnd", CellDate), field("sProjectContent", CellText, 24),
                                 field("dPlanMoney", CellMoney), field("dPracticeMoney", CellMoney)})});
}

// 表七 (tbl10): projects and experts on sheet 10, plan and costs on sheet 11.
ListSheets tbl10Sheets(const ReportVariantTraits &traits)
{
    return listTable(QStringLiteral("tbl10"), false,
                     {listSheet(10, 4, 2, 3, expertColumns(CellLineNo, true, hasTemplate2015Columns(traits), 28, 18, 22)),
                      listSheet(11, 4, 1, 2, planCostColumns(false))},
                     {QStringLiteral("dOfferupEnc")});
}

// 表八 (tbl7) on sheet 12.
ListSheets tbl7Sheet()
{
    return listTable(QStringLiteral("tbl7"), true,
                     {listSheet(12, 4, 1, 3,
                                {field("nLineID", CellLineNo), field("sProjectID", CellText),
                                 field("sProjectName", CellText, 34), field("sUnitName", CellText, 36),
                                 field("dYearBeginMoney", CellMoney), field("dYearEndMoney", CellMoney)})});
}

// 表九 (tbl8) on sheet 13: both halves of a line in one row, each with the line number.
ListSheets tbl8Sheet()
{
    return listTable(QStringLiteral("tbl8"), true,
                     {listSheet(13, 5, 2, 3,
                                {field("nLineID", CellLineNo), field("sName1", CellText, 14),
                                 field("sReason1", CellText, 17), field("dYearBeginMoney1", CellMoney),
                                 field("dYearEndMoney1", CellMoney), field("nLineID", CellLineNo),
                                 field("sName2", CellText, 14), field("sReason2", CellText, 14),
                                 field("dYearBeginMoney2", CellMoney), field("dYearEndMoney2", CellMoney)})});
}

} // namespace

std::optional<SheetFill> ReportSheets::table(const ReportVariantTraits &traits, ReportTableId id)
{
    using enum ReportTableId;
    switch (id) {
    case BalanceSheet:
        return tbl1Sheet();
    case IncomeExpenditure:
        return tbl2Sheet(traits);
    case ExpertCosts:
        return tbl3Sheets(traits);
    case SoftwareProgramme:
        return programmeSheets(traits, QStringLiteral("tbl4"), 5, QStringLiteral("dAgencyService"), 24, 26);
    case CisProgramme:
        return programmeSheets(traits, QStringLiteral("tbl5"), 7, QStringLiteral("dOfferupEnc"), 28, 18);
    case ResultsPromotion:
        return tbl6Sheet();
    case ThousandTalents:
        return tbl10Sheets(traits);
    case AllocatedFunds:
        return tbl7Sheet();
    case CurrentAccounts:
        return tbl8Sheet();
    case BasicFigures:
        return tbl9Sheet();
    case JointReview:
        if (!traits.storesTbl11)
            return std::nullopt;
        return tbl11Sheet();
    }
    return std::nullopt;
}

CoverSheet ReportSheets::cover(const ReportVariantTraits &traits)
{
    return CoverSheet{traits.storesTbl11 ? 16 : 15};
}

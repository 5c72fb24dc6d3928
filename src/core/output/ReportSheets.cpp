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
            QStringLiteral("select nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,"
                           "A0,A1,A2,A3,A4,A5,A6,A7,A8,A9 from tbl1"),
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

// The sheets of the other tables carry their place, heading and row steps; the cells they write come with
// each table's own sheet description.
FixedSheet fixedFrame(int sheet, SheetHeading heading, const QString &table)
{
    return {sheet, heading, QStringLiteral("select nLineID from %1").arg(table), {}};
}

// The template from 2014 shows the expert days after the dates, and on 表四 and 表五 the pocket money after
// the living costs.
bool hasTemplate2015Columns(const ReportVariantTraits &traits)
{
    return traits.reportTemplate == QLatin1String("NModel2015.xlt");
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

// 表九 (tbl8) on sheet 13: both halves of a line in one row, each with the line number. The names and the
// first reason fit their row after the write, the second reason before it.
ListSheets tbl8Sheet()
{
    return listTable(QStringLiteral("tbl8"), true,
                     {listSheet(13, 5, 2, 3,
                                {field("nLineID", CellLineNo), field("sName1", CellText, 14, true),
                                 field("sReason1", CellText, 17, true), field("dYearBeginMoney1", CellMoney),
                                 field("dYearEndMoney1", CellMoney), field("nLineID", CellLineNo),
                                 field("sName2", CellText, 14, true), field("sReason2", CellText, 14),
                                 field("dYearBeginMoney2", CellMoney), field("dYearEndMoney2", CellMoney)})});
}

} // namespace

std::optional<SheetFill> ReportSheets::item(const ReportVariantTraits &traits, int index)
{
    switch (index) {
    case 0:
        return tbl1Sheet();
    case 1:
        return fixedFrame(2, SheetHeading::UnitHeader, QStringLiteral("tbl2"));
    case 2:
        return tbl3Sheets(traits);
    case 3:
        return programmeSheets(traits, QStringLiteral("tbl4"), 5, QStringLiteral("dAgencyService"), 24, 26);
    case 4:
        return programmeSheets(traits, QStringLiteral("tbl5"), 7, QStringLiteral("dOfferupEnc"), 28, 18);
    case 5:
        return tbl6Sheet();
    case 6:
        return tbl10Sheets(traits);
    case 7:
        return tbl7Sheet();
    case 8:
        return tbl8Sheet();
    case 9:
        return fixedFrame(14, SheetHeading::UnitHeader, QStringLiteral("tbl9"));
    case tbl11Item:
        if (!traits.storesTbl11)
            return std::nullopt;
        return fixedFrame(15, SheetHeading::AuditTitle, QStringLiteral("tbl11"));
    case coverItem:
        return CoverSheet{traits.storesTbl11 ? 16 : 15};
    default:
        return std::nullopt;
    }
}

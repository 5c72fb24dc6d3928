#include "core/output/LegacyReportSheets.h"

#include "core/common/QzError.h"
#include "core/data/ColumnList.h"
#include "core/data/ReportVariantTraits.h"
#include "core/output/ReportSheets.h"
#include "core/output/SheetDescriptions.h"

namespace {

using enum ValueForm;
using namespace SheetDescriptions;
using Use = FillUse;

// 表二: the lines every layout has; old-version data writes more of them.
FixedSheet incomeExpenditureSheet(int sheet, const QString &table, bool oldVersion)
{
    FixedSheet fixed{sheet, SheetHeading::UnitHeader, table,
                     QStringLiteral("nLineID,") + ColumnList::tbl2CommonRecord(),
                     cells("E0 C5 E1 C6 A0 C7 A1 C9 E2 C10 E3 C11 A3 F5 E4 F6 E5 F7 E6 F8 E7 F9 A4 F10 E8 F11 E11 F14",
                           CellMoney)};
    fixed.cells << (oldVersion ? cells("E9 F12 E10 F13 A5 F16 E12 F17 E13 F18 A2 C18", CellMoney)
                               : cells("E10 F12 E9 F13 A2 C16 A5 F16", CellMoney));
    return fixed;
}

// 表九 (tbl9): each number with its remark 17 columns on beside it from row 5; the through-2010 layout shows
// only some of them. The export heads the sheet with the money unit.
FixedSheet basicFiguresSheet(int sheet, const QString &table, bool oldVersion, Use use)
{
    FixedSheet fixed{sheet, use == Use::Export ? SheetHeading::CurrencyHeader : SheetHeading::UnitHeader, table,
                     ColumnList::tbl9ToE33(), {}};
    const QList<int> shown = oldVersion ? QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}
                                        : QList<int>{0, 1, 3, 4, 5, 6, 14, 15, 16};
    int row = 5;
    for (int number : shown) {
        const QString at = QString::number(row++);
        fixed.cells << FixedCell{QStringLiteral("E%1").arg(number), QLatin1Char('E') + at, number >= 14 ? CellMoney : CellCount}
                    << FixedCell{QStringLiteral("E%1").arg(number + 17), QLatin1Char('F') + at, CellText};
    }
    return fixed;
}

// A list table of the later templates whose sheet stands elsewhere here.
ListSheets movedTo(ListSheets table, int sheet)
{
    table.sheets[0].sheet = sheet;
    return table;
}

// Counted rows on every sheet of the table: each line-number column becomes the counter and the column after
// it shows "合计" on the total line.
ListSheets counted(ListSheets table)
{
    for (ListSheet &sheet : table.sheets) {
        sheet.countedRows = true;
        for (qsizetype i = 0; i < sheet.columns.size(); ++i)
            if (sheet.columns[i].form == CellLineNo) {
                sheet.columns[i].form = CellCounter;
                sheet.columns[i + 1].form = CellTotalOrText;
            }
    }
    return table;
}

// 表四 and 表五 of the through-2010 layout, with the plan amount of this layout (dAgencyService, dOfferupEnc):
// projects and experts on the first sheet, plan and costs on the second; their sheets stay as they are when empty.
ListSheets programmeSheets(int firstSheet, const QString &table, int nameFit, int expertFit)
{
    return listTable(table, false,
                     {listSheet(firstSheet, 4, 2, 3,
                                {field("nLineID", CellLineNo), field("sProjectID", CellText),
                                 field("sProjectName", CellText, nameFit), field("dateBegin", CellDate),
                                 field("dateEnd", CellDate), field("nExpertNumber", CellInt),
                                 field("sExpertName", CellText, expertFit), field("sExpertCountry", CellText, 22)}),
                      listSheet(firstSheet + 1, 4, 1, 2,
                                {field("nLineID", CellLineNo), field("sProjectID", CellText),
                                 field(ColumnList::legacyPlan(table), CellMoney),
                                 field("dExpertPay", CellMoney), field("dIntViaticum", CellMoney),
                                 field("dExpertAlimony", CellMoney), field("dOtherOutlay", CellMoney),
                                 field("dTotal", CellMoney)})});
}

// 表三 of old-version data: the dates as stored, "1900-01-01" included, and the reward on the cost sheet. One
// row stays below the lines; an empty table is headed and left out of a print.
ListSheets oldExpertCostSheets(int firstSheet, const QString &table)
{
    ListSheet projects = listSheet(firstSheet, 4, 2, 3,
                                   {field("nLineID", CellCounter), field("sProjectID", CellTotalOrText),
                                    field("sProjectName", CellText), field("sProjectType", CellText),
                                    field("sOrganizeExpert", CellText), field("sDLTExpert", CellText),
                                    field("dateBegin", CellText), field("dateEnd", CellText),
                                    field("nExpertNumber", CellInt), field("sExpertName", CellText),
                                    field("sExpertCountry", CellText)});
    ListSheet costs = listSheet(firstSheet + 1, 4, 1, 3,
                                {field("nLineID", CellCounter), field("sProjectID", CellTotalOrText),
                                 field("dExpertPay", CellMoney), field("dIntViaticum", CellMoney),
                                 field("dExpertPocketMoney", CellMoney), field("dRBTraffic", CellMoney),
                                 field("dCityTraffic", CellMoney), field("dOfferupEnc", CellMoney),
                                 field("dOtherOutlay", CellMoney), field("dTotal", CellMoney)});
    for (ListSheet *sheet : {&projects, &costs}) {
        sheet->countedRows = true;
        sheet->keptRows = 1;
    }
    ListSheets sheets = listTable(table, true, {projects, costs});
    sheets.outputWhenEmpty = false;
    return sheets;
}

// 表四 and 表五 of old-version data: one sheet each, headed also when empty; the fifth cost is the plan column of
// the through-2010 layout.
ListSheets oldProgrammeSheet(int sheet, const QString &table)
{
    return counted(listTable(table, true,
                             {listSheet(sheet, 4, 1, 2,
                                        {field("nLineID", CellLineNo), field("sProjectID", CellText),
                                         field("sProjectName", CellText), field("nExpertNumber", CellInt),
                                         field("dExpertPay", CellMoney), field("dIntViaticum", CellMoney),
                                         field("dExpertAlimony", CellMoney), field(ColumnList::legacyPlan(table), CellMoney),
                                         field("dOtherOutlay", CellMoney), field("dTotal", CellMoney)})}));
}

} // namespace

// The one place that says which sheets of the template a table fills; the table's storage is the catalogue's.
SheetFill LegacyReportSheets::table(const ReportVariantTraits &traits, ReportTableId id, FillUse use)
{
    using enum ReportTableId;
    const bool oldVersion = traits.variant == ReportVariant::OldVersionData;
    const QString table = storageTable(ReportLayout::Layout2010, id);
    // 表一, 表三, 表六, 表七 and 表八 are stored as in the later layouts; those tables' descriptions serve here,
    // at this template's places. An empty 表六, 表七 or 表八 is headed in a print only, and 表七 steps its
    // inserted rows further down in the export.
    const auto later = [&](ReportTableId laterId) {
        return std::get<ListSheets>(*ReportSheets::table(traits, laterId));
    };
    const auto printHeaded = [use](ListSheets table) {
        table.headedWhenEmpty = use == Use::Print;
        return table;
    };
    const auto allocatedFunds = [&](int sheet) {
        ListSheets sheets = printHeaded(movedTo(later(AllocatedFunds), sheet));
        sheets.sheets[0].insertOffset = use == Use::Print ? 1 : 2;
        return sheets;
    };
    switch (id) {
    case BalanceSheet:
        return *ReportSheets::table(traits, BalanceSheet);
    case IncomeExpenditure:
        return incomeExpenditureSheet(2, table, oldVersion);
    case ExpertCosts:
        return oldVersion ? oldExpertCostSheets(3, table) : later(ExpertCosts);
    case SoftwareProgramme:
        return oldVersion ? oldProgrammeSheet(5, table) : programmeSheets(5, table, 24, 26);
    case CisProgramme:
        return oldVersion ? oldProgrammeSheet(6, table) : programmeSheets(7, table, 28, 18);
    case ResultsPromotion:
        return oldVersion ? counted(printHeaded(movedTo(later(ResultsPromotion), 7)))
                          : printHeaded(later(ResultsPromotion));
    case AllocatedFunds:
        return oldVersion ? counted(allocatedFunds(8)) : allocatedFunds(10);
    case CurrentAccounts:
        return oldVersion ? counted(printHeaded(movedTo(later(CurrentAccounts), 9)))
                          : printHeaded(movedTo(later(CurrentAccounts), 11));
    case BasicFigures:
        return oldVersion ? basicFiguresSheet(10, table, true, use) : basicFiguresSheet(12, table, false, use);
    case ThousandTalents:
    case JointReview:
        break;
    }
    throw QzError(QStringLiteral("第%1号报表不属于2010年及以前的报表。").arg(int(id)));
}

CoverSheet LegacyReportSheets::cover(const ReportVariantTraits &traits)
{
    return CoverSheet{traits.variant == ReportVariant::OldVersionData ? 11 : 13, true};
}

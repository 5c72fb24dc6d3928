/*
 * Keeps the report tables as two written-out lists, one for each layout, and derives positions and
 * labels from them. The number of tables gives the tab after them and the cover's number, and the
 * print items follow the list. Only the 2011 work order is written out a second time. Entries must
 * stay in report order, numbered from 1 without gaps, because an entry's index is taken as its
 * report number less one.
 */
#include "core/data/ReportCatalog.h"

namespace {

constexpr auto Fixed = StorageKind::FixedForm;
constexpr auto List = StorageKind::ListTable;
using Id = ReportTableId;

// Takes the report number and the database table number as plain ints, so the compiler does not
// notice them exchanged: 表七 of 2011 has 7 and 10. The print title is separate from the title
// because the two can differ, and gets the number in front, as in "7、". Without a first year the
// entry holds 0, which isStoredIn() accepts for any account year.
ReportTable entry(ReportLayout layout, ReportTableId id, int number, const char *name, const char *tab,
                  const char *title, int dbTable, const char *printTitle, StorageKind storage, int firstYear = 0)
{
    return ReportTable{layout,
                       id,
                       number,
                       QString::fromUtf8(name),
                       QString::fromUtf8(tab),
                       QString::fromUtf8(title),
                       dbTable,
                       QStringLiteral("%1、").arg(number) + QString::fromUtf8(printTitle),
                       storage,
                       firstYear};
}

// From 表七 to 表十 the database number is not the report number: 7 is tbl10, 8 is tbl7, 9 is tbl8 and
// 10 is tbl9; 11 is tbl11 again. Only 表十一 has a first year, so isStoredIn(2012) is false for it
// and isStoredIn(2013) true.
QList<ReportTable> layout2011()
{
    constexpr auto L = ReportLayout::Layout2011;
    // 表七's print item reads 支持明细表 where its title reads 支出明细表.
    return {
        entry(L, Id::BalanceSheet, 1, "表一", "    表一    ", "资产负债简表", 1, "资产负债简表", Fixed),
        entry(L, Id::IncomeExpenditure, 2, "表二", "    表二    ", "收入支出决算表", 2, "收入支出决算表", Fixed),
        entry(L, Id::ExpertCosts, 3, "表三", "    表三    ", "引进人才专家经费支出明细表", 3,
              "引进人才专家经费支出明细表", List),
        entry(L, Id::SoftwareProgramme, 4, "表四", "    表四    ", "软件及集成电路引智专项经费支出明细表", 4,
              "软件及集成电路引智专项经费支出明细表", List),
        entry(L, Id::CisProgramme, 5, "表五", "    表五    ", "对独联体及东欧国家引智专项经费支出明细表", 5,
              "对独联体及东欧国家引智专项经费支出明细表", List),
        entry(L, Id::ResultsPromotion, 6, "表六", "    表六    ", "引智成果推广费支出明细表", 6,
              "引智成果推广费支出明细表", List),
        entry(L, Id::ThousandTalents, 7, "表七", "    表七    ", "千人计划配套引智经费支出明细表", 10,
              "千人计划配套引智经费支持明细表", List),
        entry(L, Id::AllocatedFunds, 8, "表八", "    表八    ", "引进人才专项费用“拨出经费”科目余额明细表", 7,
              "引进人才专项费用“拨出经费”科目余额明细表", List),
        entry(L, Id::CurrentAccounts, 9, "表九", "    表九    ", "资金往来明细表", 8, "资金往来明细表", List),
        entry(L, Id::BasicFigures, 10, "表十", "    表十    ", "引进人才专项费用基本数字表", 9,
              "引进人才专项费用基本数字表", Fixed),
        entry(L, Id::JointReview, 11, "表十一", "  表十一  ", "单位决算汇审表", 11, "单位决算汇审表", Fixed, 2013),
    };
}

// Here the report number and the database number agree from 1 to 9.
QList<ReportTable> layout2010()
{
    constexpr auto L = ReportLayout::Layout2010;
    return {
        entry(L, Id::BalanceSheet, 1, "表一", "    表一    ", "资产负债简表", 1, "资产负债简表", Fixed),
        entry(L, Id::IncomeExpenditure, 2, "表二", "    表二    ", "收入支出决算表", 2, "收入支出决算表", Fixed),
        entry(L, Id::ExpertCosts, 3, "表三", "    表三    ", "引进人才专家经费支出明细表", 3, "引进人才专家经费支出明细表", List),
        entry(L, Id::SoftwareProgramme, 4, "表四", "    表四    ", "软件及集成电路引智专项经费支出明细表", 4,
              "软件及集成电路引智专项经费支出明细表", List),
        entry(L, Id::CisProgramme, 5, "表五", "    表五    ", "对独联体及东欧国家引智专项经费支出明细表", 5,
              "对独联体及东欧国家引智专项经费支出明细表", List),
        entry(L, Id::ResultsPromotion, 6, "表六", "    表六    ", "引智成果推广费实际支出明细表", 6, "引智成果推广费实际支出明细表", List),
        entry(L, Id::AllocatedFunds, 7, "表七", "    表七    ", "引进人才专项费用“拨出经费”科目余额明细表", 7,
              "引进人才专项费用“拨出经费”科目余额明细表", List),
        entry(L, Id::CurrentAccounts, 8, "表八", "    表八    ", "资金往来明细表", 8, "资金往来明细表", List),
        entry(L, Id::BasicFigures, 9, "表九", "    表九    ", "引进人才专项费用基本数字表", 9, "引进人才专项费用基本数字表", Fixed),
    };
}

} // namespace

// Both lists are built at the first call and live until the program ends, so references to them
// and to their entries stay valid. Other code here relies on that when it loops over the result.
const QList<ReportTable> &ReportCatalog::tables(ReportLayout layout)
{
    static const QList<ReportTable> tables2010 = layout2010();
    static const QList<ReportTable> tables2011 = layout2011();
    return layout == ReportLayout::Layout2011 ? tables2011 : tables2010;
}

// The same table can sit elsewhere in the other layout: AllocatedFunds is at 7 in Layout2011 and
// at 6 in Layout2010. ThousandTalents is at 6 in the first and gives -1 in the second, so test the
// result before using it as an index.
int ReportCatalog::indexOf(ReportLayout layout, ReportTableId id)
{
    const QList<ReportTable> &all = tables(layout);
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].id == id)
            return i;
    }
    return -1;
}

const QList<ReportTableId> &ReportCatalog::workOrder(ReportLayout layout)
{
    // 表七 (tbl10) before 表六 from 2011.
    static const QList<ReportTableId> order2011{
        Id::BalanceSheet,    Id::IncomeExpenditure, Id::ExpertCosts,      Id::SoftwareProgramme,
        Id::CisProgramme,    Id::ThousandTalents,   Id::ResultsPromotion, Id::AllocatedFunds,
        Id::CurrentAccounts, Id::BasicFigures,      Id::JointReview,
    };
    // Taken from the list itself, so a change to the 2010 tables carries over; the 2011 order
    // above has to be changed by hand together with layout2011().
    static const QList<ReportTableId> order2010 = [] {
        QList<ReportTableId> ids;
        for (const ReportTable &t : tables(ReportLayout::Layout2010))
            ids << t.id;
        return ids;
    }();
    return layout == ReportLayout::Layout2011 ? order2011 : order2010;
}

// The tables take the tabs from 0, so their number is the first free index: 11 in Layout2011, 9 in
// Layout2010.
int ReportCatalog::legalityTab(ReportLayout layout)
{
    return int(tables(layout).size());
}

QString ReportCatalog::coverItem(ReportLayout layout)
{
    return QStringLiteral("%1、封面").arg(tables(layout).size() + 1);
}

// The cover comes last, at the index equal to the number of tables, so an item's index below that
// is also an index into tables().
QStringList ReportCatalog::printItems(ReportLayout layout)
{
    QStringList items;
    for (const ReportTable &t : tables(layout))
        items << t.printItem;
    items << coverItem(layout);
    return items;
}

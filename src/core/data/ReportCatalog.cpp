#include "core/data/ReportCatalog.h"

namespace {

constexpr auto Fixed = StorageKind::FixedForm;
constexpr auto List = StorageKind::ListTable;

ReportTable entry(ReportLayout layout, int number, const char *name, const char *tab, const char *identifier,
                  const char *title, int dbTable, const char *printTitle, StorageKind storage, int firstYear = 0)
{
    return ReportTable{layout,
                       number,
                       QString::fromUtf8(name),
                       QString::fromUtf8(tab),
                       QString::fromUtf8(identifier),
                       QString::fromUtf8(title),
                       dbTable,
                       QStringLiteral("%1、").arg(number) + QString::fromUtf8(printTitle),
                       storage,
                       firstYear};
}

QList<ReportTable> layout2011()
{
    constexpr auto L = ReportLayout::Layout2011;
    // 表七's print item reads 支持明细表 where its title reads 支出明细表.
    return {
        entry(L, 1, "表一", "    表一    ", "BalanceSheet", "资产负债简表", 1, "资产负债简表", Fixed),
        entry(L, 2, "表二", "    表二    ", "IncomeExpenditure", "收入支出决算表", 2, "收入支出决算表", Fixed),
        entry(L, 3, "表三", "    表三    ", "ExpertCosts", "引进人才专家经费支出明细表", 3,
              "引进人才专家经费支出明细表", List),
        entry(L, 4, "表四", "    表四    ", "SoftwareProgramme", "软件及集成电路引智专项经费支出明细表", 4,
              "软件及集成电路引智专项经费支出明细表", List),
        entry(L, 5, "表五", "    表五    ", "CisProgramme", "对独联体及东欧国家引智专项经费支出明细表", 5,
              "对独联体及东欧国家引智专项经费支出明细表", List),
        entry(L, 6, "表六", "    表六    ", "ResultsPromotion", "引智成果推广费支出明细表", 6,
              "引智成果推广费支出明细表", List),
        entry(L, 7, "表七", "    表七    ", "ThousandTalents", "千人计划配套引智经费支出明细表", 10,
              "千人计划配套引智经费支持明细表", List),
        entry(L, 8, "表八", "    表八    ", "AllocatedFunds", "引进人才专项费用“拨出经费”科目余额明细表", 7,
              "引进人才专项费用“拨出经费”科目余额明细表", List),
        entry(L, 9, "表九", "    表九    ", "CurrentAccounts", "资金往来明细表", 8, "资金往来明细表", List),
        entry(L, 10, "表十", "    表十    ", "BasicFigures", "引进人才专项费用基本数字表", 9,
              "引进人才专项费用基本数字表", Fixed),
        entry(L, 11, "表十一", "  表十一  ", "JointReview", "单位决算汇审表", 11, "单位决算汇审表", Fixed, 2013),
    };
}

QList<ReportTable> layout2010()
{
    constexpr auto L = ReportLayout::Layout2010;
    return {
        entry(L, 1, "表一", "    表一    ", "", "资产负债简表", 1, "资产负债简表", Fixed),
        entry(L, 2, "表二", "    表二    ", "", "收入支出决算表", 2, "收入支出决算表", Fixed),
        entry(L, 3, "表三", "    表三    ", "", "引进人才专家经费支出明细表", 3, "引进人才专家经费支出明细表", List),
        entry(L, 4, "表四", "    表四    ", "", "软件及集成电路引智专项经费支出明细表", 4,
              "软件及集成电路引智专项经费支出明细表", List),
        entry(L, 5, "表五", "    表五    ", "", "对独联体及东欧国家引智专项经费支出明细表", 5,
              "对独联体及东欧国家引智专项经费支出明细表", List),
        entry(L, 6, "表六", "    表六    ", "", "引智成果推广费实际支出明细表", 6, "引智成果推广费实际支出明细表", List),
        entry(L, 7, "表七", "    表七    ", "", "引进人才专项费用“拨出经费”科目余额明细表", 7,
              "引进人才专项费用“拨出经费”科目余额明细表", List),
        entry(L, 8, "表八", "    表八    ", "", "资金往来明细表", 8, "资金往来明细表", List),
        entry(L, 9, "表九", "    表九    ", "", "引进人才专项费用基本数字表", 9, "引进人才专项费用基本数字表", Fixed),
    };
}

} // namespace

const QList<ReportTable> &ReportCatalog::tables(ReportLayout layout)
{
    static const QList<ReportTable> tables2010 = layout2010();
    static const QList<ReportTable> tables2011 = layout2011();
    return layout == ReportLayout::Layout2011 ? tables2011 : tables2010;
}

const ReportTable *ReportCatalog::byReportNumber(ReportLayout layout, int reportNumber)
{
    for (const ReportTable &t : tables(layout)) {
        if (t.reportNumber == reportNumber)
            return &t;
    }
    return nullptr;
}

const ReportTable *ReportCatalog::byDbTable(ReportLayout layout, const QString &dbTable)
{
    for (const ReportTable &t : tables(layout)) {
        if (t.dbTable() == dbTable)
            return &t;
    }
    return nullptr;
}

QString ReportCatalog::coverItem(ReportLayout layout)
{
    return QStringLiteral("%1、封面").arg(tables(layout).size() + 1);
}

QStringList ReportCatalog::printItems(ReportLayout layout)
{
    QStringList items;
    for (const ReportTable &t : tables(layout))
        items << t.printItem;
    items << coverItem(layout);
    return items;
}

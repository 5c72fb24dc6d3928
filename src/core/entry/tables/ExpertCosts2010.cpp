#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

namespace {

// The project types offered through 2010.
QStringList projectTypes2010()
{
    return {QStringLiteral("澜岳司普通项目"), QStringLiteral("澜岳司重点项目"), QStringLiteral("文教项目")};
}

// Old-version data is only shown: its sums are those drawn as computed, and its money form reaches from the end
// date on, as it always has.
ListTableDescription oldExpertCosts()
{
    const auto money = [](ListTableColumn c) {
        c.lineForm = Form::Money;
        return c;
    };
    const auto totalled = [](ListTableColumn c) {
        c.totalForm = Form::Money;
        return c;
    };
    ListTableColumn begin = date("专家来华起止时间", "dateBegin", 100);
    ListTableColumn end = date("", "dateEnd", 120);
    for (ListTableColumn *c : {&begin, &end})
        c->showsEmptyDate = true;
    ListTableColumn experts = count("专家人数", "nExpertNumber", 100, edNormal, Form::Money, Form::Money);
    QList<ListTableColumn> columns{lineNumber(),
                                   projectNumber("sProjectID", 100),
                                   text("项目名称", "sProjectName", 160),
                                   projectType(120, projectTypes2010()),
                                   text("专家组织专家", "sOrganizeExpert", 100, Align::Center),
                                   text("独联体专家", "sDLTExpert", 100, Align::Center),
                                   begin,
                                   money(end),
                                   experts,
                                   money(text("专家姓名", "sExpertName", 100)),
                                   money(totalled(text("专家国别", "sExpertCountry", 120)))};
    const std::pair<const char *, const char *> costs[] = {
        {"专家工薪", "dExpertPay"},      {"国际旅费", "dIntViaticum"},      {"专家零用费", "dExpertPocketMoney"},
        {"食宿交通费", "dRBTraffic"},    {"城市间交通费", "dCityTraffic"}, {"突出贡献奖励费", "dOfferupEnc"},
        {"其他费用", "dOtherOutlay"}};
    for (const auto &[caption, stored] : costs)
        columns << totalled(amount(caption, stored));
    columns << lineTotal("合计", "dTotal", Form::Money);
    for (ListTableColumn &c : columns)
        c.sum = Sum::None;
    return {
        .columns = columns,
        .fixedRows = 2,
        .fixedColumns = 3,
        .merges = {QRect(6, 0, 2, 1), QRect(6, 1, 2, 1)},
        .totalsDrawnComputed = {8, 10, 11, 12, 13, 14, 15, 16, 17, 18},
        .totalsPlacedAsTyped = true,
        .freezesProjectColumns = true,
        .grid = {.rowSizing = RowSizing::On, .rowsGrowWithText = true},
    };
}

} // namespace

// 表三 (tbl3) through 2010: the later 表三 without its days column, the head count headed "专家人数", the project
// types of those years, in the grid's font and without the project-list import. The total line's sums are drawn as
// money where their text as it is would stand, and each line's head count is read with its line total.
ListTableDescription TableDescriptions::expertCosts2010(const ReportVariantTraits &traits)
{
    if (traits.variant == ReportVariant::OldVersionData)
        return oldExpertCosts();
    ListTableDescription table = expertCosts(traits);
    table.columns.removeIf([](const ListTableColumn &c) { return c.stored == QLatin1String("ddateNum"); });
    for (ListTableColumn &c : table.columns) {
        c.importHeading.clear();
        if (c.stored == QLatin1String("nExpertNumber"))
            c.captions = {QStringLiteral("专家人数")};
        if (c.stored == QLatin1String("sProjectType"))
            c.choices = projectTypes2010();
    }
    table.fontFamily.clear();
    table.projectList.reset();
    table.totalsPlacedAsTyped = true;
    table.countsReadWithLineTotals = true;
    table.grid.scrollBarsAlwaysShown = false;
    return table;
}

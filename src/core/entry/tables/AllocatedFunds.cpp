#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表八 (tbl7; 表七 through 2010), the funds passed on to other units: the receiving unit and the account's balance
// at the beginning and at the end of the year. The same in every year; only the 2011-onward window takes its lines
// from a project list.
ListTableDescription TableDescriptions::allocatedFunds(const ReportVariantTraits &traits)
{
    ListTableColumn name = text("项目名称", "sProjectName", 200);
    // A line without a project name keeps a single blank as its name.
    name.storedAs = [](const QString &text) { return QVariant(text.isEmpty() ? QStringLiteral(" ") : text); };
    return {
        .columns = {lineNumber(), imported("项目号", projectNumber("sProjectID", 160)), imported("项目名称", name),
                    imported("单位名称", text("单位名称", "sUnitName", 200)),
                    imported("年初数", amount("年初数", "dYearBeginMoney")),
                    imported("年末数", amount("年末数", "dYearEndMoney"))},
        .projectList = traits.layout == ReportLayout::Layout2011 ? std::optional(ProjectListTemplate{8}) : std::nullopt,
        // Rows size only through 2010, and not for old-version data, which keeps the grid's own options.
        .grid = {.rowSizing = traits.layout == ReportLayout::Layout2010 && traits.variant != ReportVariant::OldVersionData
                                  ? RowSizing::On
                                  : RowSizing::Off},
    };
}

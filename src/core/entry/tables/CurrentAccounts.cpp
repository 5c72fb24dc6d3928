#include "core/entry/TableDescriptions.h"
#include "core/entry/tables/ListColumns.h"

using namespace ListColumns;

// 表九 (tbl8; 表八 through 2010): other payables and other receivables side by side, each half with its 行次, unit or
// person, reason, opening and closing amount under a heading that spans the half. Its header takes one row more
// than the other lists; the right half's 行次 is never stored. Through 2010 the halves are headed 暂付款 and 暂存款,
// the 行次 are drawn as entry cells and the left half's closing amount takes plain typing, as they always have.
ListTableDescription TableDescriptions::currentAccounts(const ReportVariantTraits &traits)
{
    const bool legacy = traits.layout == ReportLayout::Layout2010;
    const auto half = [](const char *heading, const char *name, const char *reason, const char *reasonStored,
                         const char *begin, const char *end) {
        ListTableColumn who = projectNumber(name, 120);
        who.captions = {QString::fromUtf8(heading), QStringLiteral("单位或个人"), QStringLiteral("栏次")};
        ListTableColumn why = text(reason, reasonStored, 120);
        ListTableColumn opening = amount("年初数", begin);
        ListTableColumn closing = amount("年末数", end);
        for (ListTableColumn *c : {&why, &opening, &closing})
            c->captions.prepend(QString());
        for (ListTableColumn *c : {&opening, &closing})
            c->totalForm = Form::Money;
        return QList<ListTableColumn>{who, why, opening, closing};
    };
    QList<ListTableColumn> left = legacy ? half("暂付款部分", "sName1", "暂付款理由", "sReason1", "dYearBeginMoney1",
                                                "dYearEndMoney1")
                                         : half("其他应付款部分", "sName1", "其他应付款理由", "sReason1",
                                                "dYearBeginMoney1", "dYearEndMoney1");
    if (legacy)
        left[3].editor = edNormal;
    const QList<ListTableColumn> right = legacy ? half("暂存款部分", "sName2", "暂存款理由", "sReason2",
                                                       "dYearBeginMoney2", "dYearEndMoney2")
                                                : half("其他款应收款部分", "sName2", "其他款应收款理由", "sReason2",
                                                       "dYearBeginMoney2", "dYearEndMoney2");
    const QStringList lineCaptions{QStringLiteral("行"), QStringLiteral("次"), QStringLiteral("1")};
    // The right half's 行次 takes no typing: the save never stores it.
    ListTableColumn rightLine = lineNumber(lineCaptions);
    return {
        .columns = QList<ListTableColumn>{lineNumber(lineCaptions)} + left + QList<ListTableColumn>{rightLine} + right,
        .totalRow = 3,
        .merges = {QRect(1, 0, 4, 1), QRect(6, 0, 4, 1)},
        .totalFill = CellColors::White,
        .lineNumberFill = legacy ? std::optional<quint32>(CellColors::White) : std::nullopt,
        .sortable = false,
        // Through 2010 rows size where a cell can be typed into (not on the line numbers); old-version data keeps
        // the grid's own options.
        .grid = {.rowSizing = legacy && traits.variant != ReportVariant::OldVersionData ? RowSizing::OnEditableCells
                                                                                         : RowSizing::Off},
    };
}

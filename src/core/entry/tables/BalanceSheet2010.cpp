#include "core/entry/TableDescriptions.h"

#include "core/data/ReportVariantTraits.h"

namespace {
using Role = FixedFormDescription::Role;

FixedFormDescription::Term at(int column, int row)
{
    return {column, row, 1, Currency::DashMode::DashIsZero};
}
} // namespace

// 表一 资产负债简表 through 2010 (tbl1): the cells, header rows and 行次 of the later 表一 with the earlier captions
// and widths. Only the totals (A0-A9) are computed: the 拨入经费结余 line (E10, E13) is typed, and the lines 14 and
// 15 below it (E11, E12, E14, E15) are loaded and stored as they stand; old-version data names those two lines.
// Every operand reads a lone "-" as 0. Old-version data is shown only: plain typing everywhere, nothing computed.
FixedFormDescription TableDescriptions::balanceSheet2010(const ReportVariantTraits &traits)
{
    const bool oldVersion = traits.variant == ReportVariant::OldVersionData;
    FixedFormDescription form = balanceSheet();
    form.widths = {200, 40, 160, 160, 200, 40, 160, 160};

    form.texts.removeIf([](const FixedFormDescription::Text &t) { return t.row >= 2 && (t.column == 0 || t.column == 4); });
    const QStringList assets{"一、资产合计", "    现金", "    银行存款", "    暂付款", "", "二、拨出经费", "",
                             "  资产部类总计"};
    const QStringList liabilities{"三、负债合计",
                                  "    暂存款",
                                  "",
                                  "四、净资产合计",
                                  "     拨入经费结余",
                                  oldVersion ? "   其中：软件专项结余" : "",
                                  oldVersion ? "           独联体专项结余" : "",
                                  "  负债部类总计"};
    for (int i = 0; i < 8; ++i)
        form.texts << FixedFormDescription::Text{0, i + 2, assets[i]}
                   << FixedFormDescription::Text{4, i + 2, liabilities[i]};

    for (FixedFormDescription::Cell &cell : form.cells) {
        if (cell.stored == QLatin1String("E10") || cell.stored == QLatin1String("E13"))
            cell.role = Role::Entered;
        else if (cell.stored == QLatin1String("E11") || cell.stored == QLatin1String("E12") ||
                 cell.stored == QLatin1String("E14") || cell.stored == QLatin1String("E15"))
            cell.role = Role::Shown;
    }

    form.formulas.clear();
    if (!oldVersion) {
        // Opening before closing column, each total after the cells it sums.
        for (int c : {2, 3})
            form.formulas << FixedFormDescription::Formula{c, 2, {at(c, 3), at(c, 4), at(c, 5)}}; // A0, A1
        for (int c : {2, 3})
            form.formulas << FixedFormDescription::Formula{c, 9, {at(c, 2), at(c, 7)}}; // A2, A3
        for (int c : {6, 7})
            form.formulas << FixedFormDescription::Formula{c, 2, {at(c, 3), at(c, 4)}}; // A4, A5: line 11 is empty
        for (int c : {6, 7})
            form.formulas << FixedFormDescription::Formula{c, 5, {at(c, 6), at(c, 7), at(c, 8)}}; // A6, A7
        for (int c : {6, 7})
            form.formulas << FixedFormDescription::Formula{c, 9, {at(c, 2), at(c, 5)}}; // A8, A9
    }

    form.plainTypingEverywhere = oldVersion;
    form.grid = {.rowSizing = RowSizing::On};
    return form;
}

#include "core/entry/TableDescriptions.h"

namespace {
using Role = FixedFormDescription::Role;
using Align = CellStyle::Align;
constexpr auto Lenient = Currency::DashMode::DashIsZero;

FixedFormDescription::Term at(int column, int row)
{
    return {column, row, 1, Lenient};
}
} // namespace

// 表一 资产负债简表 (tbl1), the same in every year: the asset side in columns 0 to 3, the liability side in
// columns 4 to 7, each with its 行次, opening and closing amounts; the lines in rows 2 to 9. The totals (A0-A9)
// and the two 净资产 carry-over lines (E10, E13) are computed, every other E column is typed; lines 5, 7 and 11
// have no amounts. Every operand reads a lone "-" as 0.
FixedFormDescription TableDescriptions::balanceSheet()
{
    FixedFormDescription form{.columns = 8, .rows = 10, .widths = {220, 40, 160, 160, 220, 40, 160, 160}};
    const QStringList header{"资产部类", "行次", "年初数", "年末数", "负债部类", "行次", "年初数", "年末数"};
    const QStringList numbers{"栏次", "", "1", "2", "栏次", "", "3", "4"};
    for (int c = 0; c < 8; ++c)
        form.texts << FixedFormDescription::Text{c, 0, header[c]} << FixedFormDescription::Text{c, 1, numbers[c]};
    const QStringList assets{"一、资产合计", "    现金", "    银行存款", "    其他应付款", "", "二、拨出经费", "",
                             "  资产部类总计"};
    const QStringList liabilities{"三、负债合计", "    其他应收款", "", "四、净资产合计", "    拨入经费结转",
                                  "    “千人计划”配套引智经费结转", "     其他引智专项经费结转", "  负债部类总计"};
    for (int i = 0; i < 8; ++i) {
        form.texts << FixedFormDescription::Text{0, i + 2, assets[i]} << FixedFormDescription::Text{1, i + 2, QString::number(i + 1)}
                   << FixedFormDescription::Text{4, i + 2, liabilities[i]}
                   << FixedFormDescription::Text{5, i + 2, QString::number(i + 9)};
    }

    // Stored column, cell and role, in storing order.
    const struct
    {
        const char *stored;
        int column;
        int row;
        Role role;
    } cells[] = {
        {"E0", 2, 3, Role::Entered},   {"E1", 2, 4, Role::Entered},   {"E2", 2, 5, Role::Entered},
        {"E3", 3, 3, Role::Entered},   {"E4", 3, 4, Role::Entered},   {"E5", 3, 5, Role::Entered},
        {"E6", 2, 7, Role::Entered},   {"E7", 3, 7, Role::Entered},   {"E8", 6, 3, Role::Entered},
        {"E9", 7, 3, Role::Entered},   {"E10", 6, 6, Role::Computed}, {"E11", 6, 7, Role::Entered},
        {"E12", 6, 8, Role::Entered},  {"E13", 7, 6, Role::Computed}, {"E14", 7, 7, Role::Entered},
        {"E15", 7, 8, Role::Entered},  {"A0", 2, 2, Role::Computed},  {"A1", 3, 2, Role::Computed},
        {"A2", 2, 9, Role::Computed},  {"A3", 3, 9, Role::Computed},  {"A4", 6, 2, Role::Computed},
        {"A5", 7, 2, Role::Computed},  {"A6", 6, 5, Role::Computed},  {"A7", 7, 5, Role::Computed},
        {"A8", 6, 9, Role::Computed},  {"A9", 7, 9, Role::Computed},
    };
    for (const auto &c : cells)
        form.cells << FixedFormDescription::Cell{.column = c.column,
                                          .row = c.row,
                                          .stored = QString::fromLatin1(c.stored),
                                          .role = c.role,
                                          .form = CellStyle::Form::Money};

    // Opening column before closing column, each total after the cells it sums.
    for (int c : {2, 3})
        form.formulas << FixedFormDescription::Formula{c, 2, {at(c, 3), at(c, 4), at(c, 5)}}; // A0, A1
    for (int c : {2, 3})
        form.formulas << FixedFormDescription::Formula{c, 9, {at(c, 2), at(c, 7)}}; // A2, A3
    for (int c : {6, 7})
        form.formulas << FixedFormDescription::Formula{c, 2, {at(c, 3), at(c, 4)}}; // A4, A5: line 11 is always empty
    for (int c : {6, 7})
        form.formulas << FixedFormDescription::Formula{c, 6, {at(c, 7), at(c, 8)}}; // E10, E13
    for (int c : {6, 7})
        form.formulas << FixedFormDescription::Formula{c, 5, {at(c, 6)}}; // A6, A7
    for (int c : {6, 7})
        form.formulas << FixedFormDescription::Formula{c, 9, {at(c, 2), at(c, 5)}}; // A8, A9

    form.centredRows = 2;
    // Rows can be sized, and grow to show a long caption whole.
    form.grid = {.rowSizing = RowSizing::On, .rowsGrowWithText = true};
    form.columnAlign = {Align::Left, Align::Center, Align::Right, Align::Right,
                        Align::Left, Align::Center, Align::Right, Align::Right};
    return form;
}

#include "core/entry/TableDescriptions.h"

#include "core/data/ReportVariantTraits.h"

namespace {

using Role = FixedFormDescription::Role;
using Align = CellStyle::Align;

struct Line
{
    int number;
    int indent; // leading blanks of the caption
    const char *caption;
    const char *column; // the tbl2 column of the amount
    Role role;
};

constexpr Role Entered = Role::Entered;
constexpr Role Computed = Role::Computed;

// 2011 and 2012: balances (结余). Lines 4 and 8 to 11 are blank.
const Line kBalanceLines[] = {
    {1, 0, "一、上年拨入经费结余", "E0", Entered},
    {2, 4, "拨入经费结余调整数（调减用-号）", "E1", Entered},
    {3, 4, "调整后的拨入经费结余年初数", "A0", Computed},
    {5, 0, "二、本年收入合计", "A1", Computed},
    {6, 4, "本年拨入经费", "E2", Entered},
    {7, 4, "本年其他收入", "E3", Entered},
    {12, 0, "三、本年收入合计数", "A2", Computed},
    {13, 0, "四、本年支出合计", "A3", Computed},
    {14, 4, "1.专家经费支出", "E4", Entered},
    {15, 4, "2.软件及集成电路引智专项经费支出", "E5", Entered},
    {16, 4, "3.对独联体及东欧国家引智专项经费支出", "E6", Entered},
    {17, 4, "4.引智成果推广费支出", "E7", Entered},
    {18, 4, "5.千人计划配套引智经费支出", "E12", Entered},
    {19, 4, "6.引智活动经费支出", "A4", Computed},
    {20, 6, "专家招待费", "E8", Entered},
    {21, 6, "宣传费", "E9", Entered},
    {22, 6, "其他", "E10", Entered},
    {23, 4, "7.其他费用支出", "E11", Entered},
    {24, 0, "五、本年拨入经费结余", "A5", Computed},
};

// From 2013: carry-overs (结转), split into 千人计划 funds and other funds. Lines 11 and 21 have no caption and
// keep whatever E7 and E15 hold.
const Line kCarryOverLines[] = {
    {1, 0, "一、上年拨入经费结转", "A0", Computed},
    {2, 4, "1、上年拨入“千人计划”配套引智经费结转", "E0", Entered},
    {3, 4, "2、上年拨入其他引智专项经费结转", "E1", Entered},
    {4, 4, "拨入“千人计划”配套引智经费结转调整数（调减用-号）", "E2", Entered},
    {5, 4, "拨入其他引智专项经费结转调整数（调减用-号）", "E3", Entered},
    {6, 2, "调整后的拨入经费结转年初数", "A1", Computed},
    {7, 0, "二、本年拨入合计", "A2", Computed},
    {8, 3, "本年拨入“千人计划”配套引智经费", "E4", Entered},
    {9, 3, "本年其他引智专项经费收入", "E5", Entered},
    {10, 3, "本年其他收入", "E6", Entered},
    {11, 0, "", "E7", Role::Shown},
    {12, 0, "三、本年收入合计数", "A3", Computed},
    {13, 0, "四、本年支出合计", "A4", Computed},
    {14, 4, "1.专家经费支出", "E8", Entered},
    {15, 4, "2.软件及集成电路引智专项经费支出", "E9", Entered},
    {16, 4, "3.对独联体及东欧国家引智专项经费支出", "E10", Entered},
    {17, 4, "4.引智成果推广费支出", "E11", Entered},
    {18, 4, "5.千人计划配套引智经费支出", "E12", Entered},
    {19, 4, "6.引智活动经费支出", "E13", Entered},
    {20, 4, "7.其他费用支出", "E14", Entered},
    {21, 5, "", "E15", Role::Shown},
    {22, 0, "五、本年拨入经费结转", "A5", Computed},
    {23, 4, "本年拨入“千人计划”配套引智经费结转", "E16", Computed},
    {24, 4, "本年拨入其他引智专项经费结转", "E17", Computed},
};

// Line n (1-12) stands in row n of columns 0 to 2 (caption, 行次, amount), line n + 12 in row n of columns 3 to 5.
int amountColumn(int line)
{
    return line <= 12 ? 2 : 5;
}
int rowOf(int line)
{
    return line <= 12 ? line : line - 12;
}

// A single line reads a lone "-" as 0; a summed range does not.
FixedFormDescription::Term single(int line, int sign = 1)
{
    return {amountColumn(line), rowOf(line), sign, Currency::DashMode::DashIsZero};
}
QList<FixedFormDescription::Term> range(int first, int last)
{
    QList<FixedFormDescription::Term> terms;
    for (int line = first; line <= last; ++line)
        terms << FixedFormDescription::Term{amountColumn(line), rowOf(line)};
    return terms;
}
FixedFormDescription::Formula put(int line, QList<FixedFormDescription::Term> terms)
{
    return {amountColumn(line), rowOf(line), std::move(terms)};
}

} // namespace

// 表二 收入支出决算表 (tbl2): 24 lines in two halves side by side under the header row. Two sets of lines: the 结余
// lines of 2011 and 2012 and the 结转 lines from 2013, which give most columns other lines and compute E16 and E17.
FixedFormDescription TableDescriptions::incomeExpenditure(const ReportVariantTraits &traits)
{
    const bool carryOvers = traits.newTbl2Lines;
    const int captionWidth = carryOvers ? 220 : 200;
    FixedFormDescription form{.columns = 6, .rows = 13, .widths = {captionWidth, 40, 160, captionWidth, 40, 160}};
    const QStringList header{"科目名称", "行次", "金额", "科目名称", "行次", "金额"};
    for (int c = 0; c < 6; ++c)
        form.texts << FixedFormDescription::Text{c, 0, header[c]};
    for (int number = 1; number <= 24; ++number)
        form.texts << FixedFormDescription::Text{amountColumn(number) - 1, rowOf(number), QString::number(number)};

    QList<Line> lines;
    if (carryOvers)
        lines = QList<Line>(std::begin(kCarryOverLines), std::end(kCarryOverLines));
    else
        lines = QList<Line>(std::begin(kBalanceLines), std::end(kBalanceLines));
    for (const Line &line : lines)
        form.texts << FixedFormDescription::Text{amountColumn(line.number) - 2, rowOf(line.number),
                                          QString(line.indent, QLatin1Char(' ')) + QString::fromUtf8(line.caption)};

    // Stored in column order, E0 ... A5. Through 2012 E13 means nothing: it is not shown and is stored as 0, and
    // E14-E17 are left alone.
    const int lastE = carryOvers ? 17 : 13;
    QStringList order;
    for (int i = 0; i <= lastE; ++i)
        order << QStringLiteral("E%1").arg(i);
    for (int i = 0; i <= 5; ++i)
        order << QStringLiteral("A%1").arg(i);
    for (const QString &column : order) {
        const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                       [&column](const Line &l) { return column == QLatin1String(l.column); });
        if (line == lines.cend())
            form.cells << FixedFormDescription::Cell{.column = FixedFormDescription::NoCell, .row = 0, .stored = column};
        else
            form.cells << FixedFormDescription::Cell{.column = amountColumn(line->number),
                                              .row = rowOf(line->number),
                                              .stored = column,
                                              .role = line->role,
                                              .form = CellStyle::Form::Money};
    }

    // Each formula writes its line before the next reads it.
    if (carryOvers) {
        form.formulas = {
            put(1, {single(2), single(3)}),
            put(6, {single(1), single(4), single(5)}),
            put(7, {single(8), single(9), single(10)}),
            put(12, {single(6), single(7)}),
            put(13, range(14, 20)),
            // 千人计划 funds carried over: opening, adjustment and this year's allocation, less their expenditure.
            put(23, {single(2), single(4), single(8), single(18, -1)}),
            put(22, {single(12), single(13, -1)}),
            put(24, {single(22), single(23, -1)}),
        };
    } else {
        form.formulas = {
            put(3, {single(1), single(2)}),
            put(5, {single(6), single(7)}),
            put(12, {single(3), single(5)}),
            put(19, range(20, 22)),
            put(13, range(14, 19) + range(23, 23)),
            put(24, {single(12), single(13, -1)}),
        };
    }

    form.columnAlign = {Align::Left, Align::Center, Align::Right, Align::Left, Align::Center, Align::Right};
    form.grid = {.rowSizing = true};
    return form;
}

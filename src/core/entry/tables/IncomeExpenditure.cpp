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

// The balance (结余) lines through 2012 begin alike: the opening balance and this year's income.
const QList<Line> kOpeningLines{
    {1, 0, "一、上年拨入经费结余", "E0", Entered},
    {2, 4, "拨入经费结余调整数（调减用-号）", "E1", Entered},
    {3, 4, "调整后的拨入经费结余年初数", "A0", Computed},
    {5, 0, "二、本年收入合计", "A1", Computed},
    {6, 4, "本年拨入经费", "E2", Entered},
    {7, 4, "本年其他收入", "E3", Entered},
};

// The totals and the first expenditure lines of 2012 and earlier new-version data.
const QList<Line> kExpenditureLines{
    {12, 0, "三、本年收入合计数", "A2", Computed},
    {13, 0, "四、本年支出合计", "A3", Computed},
    {14, 4, "1.专家经费支出", "E4", Entered},
    {15, 4, "2.软件及集成电路引智专项经费支出", "E5", Entered},
    {16, 4, "3.对独联体及东欧国家引智专项经费支出", "E6", Entered},
    {17, 4, "4.引智成果推广费支出", "E7", Entered},
};

// 2011 and 2012: balances (结余). Lines 4 and 8 to 11 are blank.
const QList<Line> kBalanceLines = kOpeningLines + kExpenditureLines + QList<Line>{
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
const QList<Line> kCarryOverLines{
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

// Through 2010: the 结余 lines without 千人计划, 其他 (E9) below 宣传费 (E10).
const QList<Line> kLines2010 = kOpeningLines + kExpenditureLines + QList<Line>{
    {18, 4, "5.引智活动经费支出", "A4", Computed},
    {19, 6, "专家招待费", "E8", Entered},
    {20, 6, "宣传费", "E10", Entered},
    {21, 6, "其他", "E9", Entered},
    {22, 4, "6.其他费用支出", "E11", Entered},
    {24, 0, "五、本年拨入经费结余", "A5", Computed},
};

// Old-version data: 14 lines a half, E12 and E13 shown; 资助费 (E9) above 宣传费 (E10).
const QList<Line> kOldLines = kOpeningLines + QList<Line>{
    {14, 0, "本年收入总计", "A2", Computed},
    {15, 0, "三、本年支出合计", "A3", Computed},
    {16, 4, "1.专家经费支出", "E4", Entered},
    {17, 4, "2.软件及集成电路引智专项经费支出", "E5", Entered},
    {18, 4, "3.对独联体及东欧国家引智专项经费支出", "E6", Entered},
    {19, 4, "4.引智成果推广费支出", "E7", Entered},
    {20, 4, "5.引智活动经费支出", "A4", Computed},
    {21, 6, "专家招待费", "E8", Entered},
    {22, 6, "资助费", "E9", Entered},
    {23, 6, "宣传费", "E10", Entered},
    {24, 4, "6.其他费用支出", "E11", Entered},
    {26, 0, "四、本年拨入经费结余", "A5", Computed},
    {27, 4, "其中：拨入经费", "E12", Entered},
    {28, 10, "银行存款和现金", "E13", Entered},
};

// Line n (1 to perHalf) stands in row n of columns 0 to 2 (caption, 行次, amount), line n + perHalf in row n of
// columns 3 to 5.
struct Halves
{
    int perHalf;

    int amountColumn(int line) const { return line <= perHalf ? 2 : 5; }
    int rowOf(int line) const { return line <= perHalf ? line : line - perHalf; }

    // A single line reads a lone "-" as 0; a summed range does not.
    FixedFormDescription::Term single(int line, int sign = 1) const
    {
        return {amountColumn(line), rowOf(line), sign, Currency::DashMode::DashIsZero};
    }
    QList<FixedFormDescription::Term> range(int first, int last) const
    {
        QList<FixedFormDescription::Term> terms;
        for (int line = first; line <= last; ++line)
            terms << FixedFormDescription::Term{amountColumn(line), rowOf(line)};
        return terms;
    }
    FixedFormDescription::Formula put(int line, QList<FixedFormDescription::Term> terms) const
    {
        return {amountColumn(line), rowOf(line), std::move(terms)};
    }
};

// The form of a set of lines: header row, 行次 and captions of both halves, and the amounts stored in column order
// E0 ... E(lastE), A0 ... A5, a column that no line shows stored as 0.
FixedFormDescription linesForm(const QList<Line> &lines, Halves halves, int captionWidth, int lastE)
{
    FixedFormDescription form{.columns = 6,
                              .rows = halves.perHalf + 1,
                              .widths = {captionWidth, 40, 160, captionWidth, 40, 160}};
    const QStringList header{"科目名称", "行次", "金额", "科目名称", "行次", "金额"};
    for (int c = 0; c < 6; ++c)
        form.texts << FixedFormDescription::Text{c, 0, header[c]};
    for (int number = 1; number <= 2 * halves.perHalf; ++number)
        form.texts << FixedFormDescription::Text{halves.amountColumn(number) - 1, halves.rowOf(number),
                                                 QString::number(number)};
    for (const Line &line : lines)
        form.texts << FixedFormDescription::Text{halves.amountColumn(line.number) - 2, halves.rowOf(line.number),
                                                 QString(line.indent, QLatin1Char(' ')) + QString::fromUtf8(line.caption)};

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
            form.cells << FixedFormDescription::Cell{.column = halves.amountColumn(line->number),
                                                     .row = halves.rowOf(line->number),
                                                     .stored = column,
                                                     .role = line->role,
                                                     .form = CellStyle::Form::Money};
    }
    form.columnAlign = {Align::Left, Align::Center, Align::Right, Align::Left, Align::Center, Align::Right};
    // A caption longer than its column wraps in a row that grows to show it whole.
    form.grid = {.rowSizing = RowSizing::On, .rowsGrowWithText = true};
    return form;
}

} // namespace

// 表二 收入支出决算表 (tbl2): 24 lines in two halves side by side under the header row. Two sets of lines: the 结余
// lines of 2011 and 2012 and the 结转 lines from 2013, which give most columns other lines and compute E16 and E17.
FixedFormDescription TableDescriptions::incomeExpenditure(const ReportVariantTraits &traits)
{
    const bool carryOvers = traits.newTbl2Lines;
    const Halves h{12};
    // Through 2012 E13 means nothing: it is not shown and is stored as 0, and E14-E17 are left alone.
    FixedFormDescription form = carryOvers ? linesForm(kCarryOverLines, h, 220, 17) : linesForm(kBalanceLines, h, 200, 13);

    // Each formula writes its line before the next reads it.
    if (carryOvers) {
        form.formulas = {
            h.put(1, {h.single(2), h.single(3)}),
            h.put(6, {h.single(1), h.single(4), h.single(5)}),
            h.put(7, {h.single(8), h.single(9), h.single(10)}),
            h.put(12, {h.single(6), h.single(7)}),
            h.put(13, h.range(14, 20)),
            // 千人计划 funds carried over: opening, adjustment and this year's allocation, less their expenditure.
            h.put(23, {h.single(2), h.single(4), h.single(8), h.single(18, -1)}),
            h.put(22, {h.single(12), h.single(13, -1)}),
            h.put(24, {h.single(22), h.single(23, -1)}),
        };
    } else {
        form.formulas = {
            h.put(3, {h.single(1), h.single(2)}),
            h.put(5, {h.single(6), h.single(7)}),
            h.put(12, {h.single(3), h.single(5)}),
            h.put(19, h.range(20, 22)),
            h.put(13, h.range(14, 19) + h.range(23, 23)),
            h.put(24, {h.single(12), h.single(13, -1)}),
        };
    }
    return form;
}

// 表二 through 2010: 24 lines, and for old-version data 28 lines, which also show E12 and E13 (其中：拨入经费,
// 银行存款和现金). The new lines store E12 and E13 as 0. E9 (其他) stands below E10 (宣传费) in the new lines; in the
// old ones E9 is 资助费, above 宣传费. Old-version data is shown only: plain typing everywhere, nothing computed.
FixedFormDescription TableDescriptions::incomeExpenditure2010(const ReportVariantTraits &traits)
{
    if (traits.variant == ReportVariant::OldVersionData) {
        FixedFormDescription form = linesForm(kOldLines, Halves{14}, 200, 13);
        form.plainTypingEverywhere = true;
        return form;
    }
    const Halves h{12};
    FixedFormDescription form = linesForm(kLines2010, h, 200, 13);
    form.formulas = {
        h.put(3, {h.single(1), h.single(2)}),
        h.put(5, {h.single(6), h.single(7)}),
        h.put(12, {h.single(3), h.single(5)}),
        h.put(18, h.range(19, 21)),
        h.put(13, h.range(14, 18) + h.range(22, 22)),
        h.put(24, {h.single(12), h.single(13, -1)}),
    };
    return form;
}

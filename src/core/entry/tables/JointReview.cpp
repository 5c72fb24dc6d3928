#include "core/entry/TableDescriptions.h"

#include "core/entry/JointReviewComputation.h"

namespace {

using Role = FixedFormDescription::Role;
using Align = CellStyle::Align;
using Form = CellStyle::Form;

// Rows 0 to 11 (the plans) and 18 to 30 (the expenditure): a caption over columns 1 to 3, an amount over
// columns 4 and 5, named by column 4.
const char *const kPlanCaptions[] = {
    "1、澜岳司普通专家经费计划数",
    "2、澜岳司特殊专家经费计划数",
    "3、国家重点项目计划数",
    "4、文教项目计划数",
    "5、高端外国专家项目计划数（经技类）",
    "6、高端外国专家项目计划数（文教类）",
    "7、“青禾千人计划”工薪补助计划数",
    "8、软件专项计划数",
    "9、独联体专项计划数",
    "10、引智成果推广费计划数",
    "11、引智活动费计划数",
    "批准经费计划数合计",
};
const char *const kExpenditureCaptions[] = {
    "1、澜岳司普通专家经费支出数",
    "2、澜岳司特殊专家经费支出数",
    "3、国家重点项目支出数",
    "4、文教项目支出数",
    "5、高端外国专家项目（经技类）支出数",
    "6、高端外国专家项目（文教类）支出数",
    "7、“青禾千人计划”工薪补助支出数",
    "8、软件专项支出数",
    "9、独联体专项支出数",
    "10、引智成果推广费支出数",
    "11、引智活动费支出数",
    "12、其他费用出数",
    "支  出  合  计",
};
constexpr int FirstExpenditureRow = 18;

// Rows 12 to 17 and 31 to 33: captions in columns 0, 2 and 4, each with its amount to the right; an empty caption
// stands where a merged cell above covers the pair, or where the row has no pair.
struct PairRow
{
    int row;
    const char *captions[3];
    const char *stored[3];
};
const PairRow kPairRows[] = {
    {12, {"年初数", "年初调整数", "调整后年初数"}, {"E12", "E13", "E14"}},
    {13,
     {"“千人计划”专项经费年初数", "“千人计划”专项经费年初调整数", "“千人计划”专项经费调整后年初数"},
     {"E15", "E16", "E17"}},
    {14, {"其他引智专项年初数", "其他引智专项年初调整数", "其他引智专调整后项年初数"}, {"E18", "E19", "E20"}},
    {15, {"本年拨入经费经费", "其他收入（利息）", "本年收入合计"}, {"E21", "E22", "E23"}},
    {16, {"“千人计划”专项经费", "", "“千人计划”专项经费"}, {"E24", "", "E25"}},
    {17, {"其他引智专项经费", "", "其他引智专项经费"}, {"E26", "", "E27"}},
    {31, {"本年结转", "其中：", ""}, {"E41", "", ""}}, // the remark beside 其中： comes last
    {32, {"“千人计划”专项经费结转", "", ""}, {"E42", "", ""}},
    {33, {"其他引智专项经费结转", "", ""}, {"E43", "", ""}},
};

} // namespace

// 表十一 单位决算汇审表 (tbl11): the eleven plans the user types beside what the unit held, received and spent, and
// a remark on the categories spent over their plan. No header row and no frozen part. Only the plans are typed;
// their total and the three opening totals of row 12 are recomputed as they are typed, and every other amount and
// the remark are filled by the computation at each save, reading 表二, 表三 and 表七 as just stored. The grid keeps
// its own fill for everything but the plans (white) and the recomputed totals (aqua).
FixedFormDescription TableDescriptions::jointReview()
{
    FixedFormDescription form{.columns = 6, .rows = 34, .fixedRows = 0, .widths = {120, 140, 120, 140, 120, 240}};
    const QString budget = QStringLiteral("经费预算及计划数");
    form.texts << FixedFormDescription::Text{0, 0, budget} << FixedFormDescription::Text{0, FirstExpenditureRow, budget};
    form.merges << QRect(0, 0, 1, 12) << QRect(0, FirstExpenditureRow, 1, 13);

    QList<FixedFormDescription::Cell> byStored; // put into storing order below
    const auto amount = [&byStored](int column, int row, const QString &stored, Role role, bool coloured) {
        byStored << FixedFormDescription::Cell{.column = column,
                                        .row = row,
                                        .stored = stored,
                                        .role = role,
                                        .form = Form::Money,
                                        .coloured = coloured};
    };
    for (int i = 0; i < 12; ++i) {
        form.texts << FixedFormDescription::Text{1, i, QString::fromUtf8(kPlanCaptions[i])};
        form.merges << QRect(1, i, 3, 1) << QRect(4, i, 2, 1);
        if (i < 11)
            amount(4, i, QStringLiteral("E%1").arg(i), Role::Entered, true);
        else
            amount(4, i, QStringLiteral("E11"), Role::Computed, true);
    }
    for (int i = 0; i < 13; ++i) {
        const int row = FirstExpenditureRow + i;
        form.texts << FixedFormDescription::Text{1, row, QString::fromUtf8(kExpenditureCaptions[i])};
        form.merges << QRect(1, row, 3, 1) << QRect(4, row, 2, 1);
        amount(4, row, QStringLiteral("E%1").arg(28 + i), Role::Computed, false);
    }
    for (const PairRow &pairs : kPairRows) {
        for (int k = 0; k < 3; ++k) {
            const int column = 2 * k;
            if (*pairs.captions[k])
                form.texts << FixedFormDescription::Text{column, pairs.row, QString::fromUtf8(pairs.captions[k])};
            const QString stored = QString::fromLatin1(pairs.stored[k]);
            if (stored.isEmpty())
                continue;
            amount(column + 1, pairs.row, stored, Role::Computed, pairs.row == 12);
        }
    }
    // 其他收入（利息） and its amount over rows 15 to 17; 其中： and the remark over rows 31 to 33.
    form.merges << QRect(2, 15, 1, 3) << QRect(3, 15, 1, 3) << QRect(2, 31, 1, 3) << QRect(3, 31, 3, 3);

    // E0 ... E43, then the remark.
    for (int i = 0; i <= 43; ++i) {
        const QString stored = QStringLiteral("E%1").arg(i);
        const auto cell = std::find_if(byStored.cbegin(), byStored.cend(),
                                       [&stored](const FixedFormDescription::Cell &c) { return c.stored == stored; });
        form.cells << *cell;
    }
    form.cells << FixedFormDescription::Cell{.column = JointReviewComputation::RemarkColumn,
                                      .row = JointReviewComputation::RemarkRow,
                                      .stored = QStringLiteral("M1"),
                                      // Every save writes the remark it computes: nothing typed there would stay.
                                      .role = Role::Shown,
                                      .editor = edNormal,
                                      .coloured = false};
    form.fillFromStoredTables = JointReviewComputation::run;

    // The plan total reads all eleven plans before it is written; row 12 sums rows 13 and 14.
    QList<FixedFormDescription::Term> plans;
    for (int row = 0; row <= 10; ++row)
        plans << FixedFormDescription::Term{4, row};
    form.formulas << FixedFormDescription::Formula{4, 11, plans};
    for (int column : {1, 3, 5})
        form.formulas << FixedFormDescription::Formula{column, 12, {{column, 13}, {column, 14}}};

    form.centredRows = 0;
    form.columnAlign = QList<Align>(6, Align::Left);
    form.blocks = {
        {QRect(4, 0, 2, 12), Align::Right, Form::Money},
        {QRect(4, FirstExpenditureRow, 2, 13), Align::Right, Form::Money},
        {QRect(1, 12, 1, 6), Align::Right, Form::Money},
        {QRect(3, 12, 1, 6), Align::Right, Form::Money},
        {QRect(5, 12, 1, 6), Align::Right, Form::Money},
        {QRect(1, 31, 1, 3), Align::Right, Form::Money},
        {QRect(2, 15, 1, 3), Align::Center},
        {QRect(2, 31, 1, 3), Align::Center},
    };
    // Captions longer than their columns wrap in rows that grow to show them whole.
    form.grid = {.rowSizing = RowSizing::OnReadOnlyCells, .rowsGrowWithText = true};
    return form;
}

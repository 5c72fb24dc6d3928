#include "core/entry/TableDescriptions.h"

#include "core/data/ReportVariantTraits.h"

namespace {

struct FigureLine
{
    const char *heading; // on the first line of its group only
    const char *item;
    const char *unit;
    const char *figure;
    const char *remark;
    Currency::Format shownAs;
};

constexpr auto Count = Currency::Format::Count;
constexpr auto Money = Currency::Format::Money;

// Grid row n shows line n.
const QList<FigureLine> kLines{
    {"一、专家经费", "（1）资助单位数", "个", "E0", "E17", Count},
    {"", "（2）资助专家人次", "人", "E1", "E18", Count},
    {"二、软件及集成电路引智专项经费", "（1）资助单位数", "个", "E2", "E19", Count},
    {"", "（2）资助专家人次", "人", "E3", "E20", Count},
    {"三、对独联体及东欧国家引智专项经费", "（1）资助单位数", "个", "E4", "E21", Count},
    {"", "（2）资助专家人次", "人", "E5", "E22", Count},
    {"四、千人计划配套引智经费", "（1）资助单位数", "个", "E6", "E23", Count},
    {"", "（2）资助专家人数", "人", "E7", "E24", Count},
    {"五、引智经费筹集情况", "（1）一级引智归口管理部门投入经费", "万元", "E14", "E31", Money},
    {"", "（2）项目承担单位投入经费", "万元", "E15", "E32", Money},
    {"", "（3）国外捐款", "万元", "E16", "E33", Money},
    {"", "（4）引智归口管理部门人员数", "人", "E34", "E35", Money},
};

// Through 2010: nine lines, the 万元 ones drawn as money.
const QList<FigureLine> kLines2010{
    {"一、专家经费", "（1）资助单位数", "个", "E0", "E17", Count},
    {"", "（2）资助专家人数", "人", "E1", "E18", Count},
    {"二、软件及集成电路引智专项经费", "（1）资助单位数", "个", "E3", "E20", Count},
    {"", "（2）资助专家人数", "人", "E4", "E21", Count},
    {"三、对独联体及东欧国家引智专项经费", "（1）资助单位数", "个", "E5", "E22", Count},
    {"", "（2）资助专家人数", "人", "E6", "E23", Count},
    {"四、引智经费筹集情况", "（1）本地区、本部门引智经费拨款数", "万元", "E14", "E31", Money},
    {"", "（2）项目承担单位投入经费", "万元", "E15", "E32", Money},
    {"", "（3）国外捐款", "万元", "E16", "E33", Money},
};

// Old-version data: seventeen lines, figure E k and remark E (k + 17) on line k + 1.
const QList<FigureLine> kOldLines{
    {"一、专家经费", "（1）资助单位数", "个", "E0", "E17", Count},
    {"", "（2）资助专家人数", "人", "E1", "E18", Count},
    {"", "其中：独联体专家人数", "人", "E2", "E19", Count},
    {"二、软件及集成电路引智专项经费", "（1）资助单位数", "个", "E3", "E20", Count},
    {"", "（2）资助专家人数", "人", "E4", "E21", Count},
    {"三、对独联体及东欧国家引智专项经费", "（1）资助单位数", "个", "E5", "E22", Count},
    {"", "（2）资助专家人数", "人", "E6", "E23", Count},
    {"四、引智活动经费", "（1）接待代表团、组数", "个", "E7", "E24", Count},
    {"", "其中：我方提供住宿等费用的团、组数", "个", "E8", "E25", Count},
    {"", "（2）接待外宾人数", "人次", "E9", "E26", Count},
    {"", "其中：我方提供食宿等费用的人数", "人次", "E10", "E27", Count},
    {"", "（3）资助国外民间组织数", "个", "E11", "E28", Count},
    {"五、突出贡献奖励费", "（1）获奖专家人数", "人", "E12", "E29", Count},
    {"", "（2）奖励专家人数", "人", "E13", "E30", Count},
    {"六、引智经费筹集情况", "（1）本地区、本部门引智经费拨款数", "万元", "E14", "E31", Money},
    {"", "（2）项目承担单位投入经费", "万元", "E15", "E32", Money},
    {"", "（3）国外捐款", "万元", "E16", "E33", Money},
};

constexpr int FigureColumn = 4;
constexpr int RemarkColumn = 5;

// Grid row n shows line n. Figures the lines leave out (figure column k, remark column k + 17) are stored as 0 and
// empty texts. Nothing is computed; each cell keeps the grid's font, the header's bold one included.
FixedFormDescription figuresForm(const QList<FigureLine> &lines, const QList<int> &unused)
{
    using Align = CellStyle::Align;
    FixedFormDescription form{.columns = 6, .rows = int(lines.size()) + 1, .widths = {40, 200, 200, 40, 120, 240}};
    const QStringList headers{"行次", "科目名称", "项目名称", "单位", "全年累计数", "备注"};
    for (int c = 0; c < headers.size(); ++c)
        form.texts << FixedFormDescription::Text{c, 0, headers[c]};
    int row = 0;
    for (const FigureLine &line : lines) {
        ++row;
        form.texts << FixedFormDescription::Text{0, row, QString::number(row)}
                   << FixedFormDescription::Text{1, row, QString::fromUtf8(line.heading)}
                   << FixedFormDescription::Text{2, row, QString::fromUtf8(line.item)}
                   << FixedFormDescription::Text{3, row, QString::fromUtf8(line.unit)};
        form.cells << FixedFormDescription::Cell{.column = FigureColumn,
                                                 .row = row,
                                                 .stored = QString::fromLatin1(line.figure),
                                                 .shownAs = line.shownAs}
                   << FixedFormDescription::Cell{.column = RemarkColumn,
                                                 .row = row,
                                                 .stored = QString::fromLatin1(line.remark),
                                                 .editor = edNormal};
    }
    for (int k : unused)
        form.cells << FixedFormDescription::Cell{.column = FixedFormDescription::NoCell, .row = 0, .stored = QStringLiteral("E%1").arg(k)}
                   << FixedFormDescription::Cell{.column = FixedFormDescription::NoCell,
                                                 .row = 0,
                                                 .stored = QStringLiteral("E%1").arg(k + 17)};
    form.columnAlign = {Align::Center, Align::Left, Align::Left, Align::Center, Align::Right, Align::Left};
    form.plainFont = false;
    // A heading longer than its column wraps in a row that grows to show it whole.
    form.grid.rowsGrowWithText = true;
    return form;
}

} // namespace

// 表十 引进人才专项费用基本数字表 (tbl9): twelve lines of one figure and its remark each. The figures are amounts:
// lines 1 to 8 count units and experts and show without decimals. The record also keeps the columns of the
// through-2010 lines (E8-E13, their remarks E25-E30), stored as 0 and empty texts. Each figure is drawn as typed.
FixedFormDescription TableDescriptions::basicFigures()
{
    FixedFormDescription form = figuresForm(kLines, {8, 9, 10, 11, 12, 13});
    form.grid.rowSizing = RowSizing::OnReadOnlyCells;
    return form;
}

// 表九 引进人才专项费用基本数字表 through 2010 (tbl9): nine lines, seventeen for old-version data; counts show as
// "#,##0", the 万元 amounts as money, and a plain number typed there is drawn as money too. The new lines store E2
// and E7-E13 (and their remarks) as 0 and empty texts; the later E34 and E35 are not written. Old-version data is
// shown only: plain typing everywhere.
FixedFormDescription TableDescriptions::basicFigures2010(const ReportVariantTraits &traits)
{
    const bool oldVersion = traits.variant == ReportVariant::OldVersionData;
    FixedFormDescription form = oldVersion ? figuresForm(kOldLines, {}) : figuresForm(kLines2010, {2, 7, 8, 9, 10, 11, 12, 13});
    for (FixedFormDescription::Cell &cell : form.cells)
        if (cell.column == FigureColumn && cell.shownAs == Money)
            cell.form = CellStyle::Form::Money;
    form.plainTypingEverywhere = oldVersion;
    // Old-version data keeps the grid's own options, without row sizing.
    form.grid.rowSizing = oldVersion ? RowSizing::Off : RowSizing::OnReadOnlyCells;
    return form;
}

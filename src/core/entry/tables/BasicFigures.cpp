#include "core/entry/TableDescriptions.h"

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
const FigureLine kLines[] = {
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

constexpr int FigureColumn = 4;
constexpr int RemarkColumn = 5;

} // namespace

// 表十 引进人才专项费用基本数字表 (tbl9): twelve lines of one figure and its remark each. The figures are amounts:
// lines 1 to 8 count units and experts and show without decimals. The record also keeps the columns of the
// through-2010 lines (E8-E13, their remarks E25-E30), stored as 0 and empty texts. Nothing is computed; each cell
// keeps the grid's font, the header's bold one included, and its text is drawn as typed.
FixedFormDescription TableDescriptions::basicFigures()
{
    using Align = CellStyle::Align;
    FixedFormDescription form{.columns = 6, .rows = 13, .widths = {40, 200, 200, 40, 120, 240}};
    const QStringList headers{"行次", "科目名称", "项目名称", "单位", "全年累计数", "备注"};
    for (int c = 0; c < headers.size(); ++c)
        form.texts << FixedFormDescription::Text{c, 0, headers[c]};
    int row = 0;
    for (const FigureLine &line : kLines) {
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
    for (int k = 8; k <= 13; ++k)
        form.cells << FixedFormDescription::Cell{.column = FixedFormDescription::NoCell, .row = 0, .stored = QStringLiteral("E%1").arg(k)}
                   << FixedFormDescription::Cell{.column = FixedFormDescription::NoCell,
                                          .row = 0,
                                          .stored = QStringLiteral("E%1").arg(k + 17)};
    form.columnAlign = {Align::Center, Align::Left, Align::Left, Align::Center, Align::Right, Align::Left};
    form.plainFont = false;
    return form;
}

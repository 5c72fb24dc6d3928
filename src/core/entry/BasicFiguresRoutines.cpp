/*
 * Shows one stored record as a list of lines, each with a typed figure and a remark. The line
 * table drives everything: the constructor derives the stored fields from it, layout writes its
 * captions, and load builds its select from it and formats each figure by the line's form. Saving
 * goes through the shared fixed-form store, but loading is done here because the format differs
 * from line to line. Nothing is summed.
 */
#include "core/entry/BasicFiguresRoutines.h"

#include "core/common/Currency.h"
#include "core/data/Query.h"
#include "core/entry/CellValues.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ReportGridModel.h"

#include <QStringList>

namespace {

// Ties the captions of one line to the two stored columns behind it. The column names go straight
// into the select text, so they must be real columns of the table.
struct FigureLine
{
    const char *heading; // on the first line of its group only
    const char *item;
    const char *unit;
    const char *figure;
    const char *remark;
    // Applied by load only; style shows text as typed, so a figure the user enters is not
    // reformatted on display.
    Currency::Format form;
};

constexpr auto Count = Currency::Format::Count;
constexpr auto Money = Currency::Format::Money;

// Grid row n shows line n.
const FigureLine kLines[BasicFiguresRoutines::LineCount] = {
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

const char *const kHeaders[] = {"行次", "科目名称", "项目名称", "单位", "全年累计数", "备注"};
constexpr int kWidths[] = {40, 200, 200, 40, 120, 240};
constexpr int kColumns = 6;

// The only cells that are typed: editor opens them and style paints them white.
bool isLineCell(int column, int row)
{
    return row >= 1 && row <= BasicFiguresRoutines::LineCount
           && (column == BasicFiguresRoutines::FigureColumn || column == BasicFiguresRoutines::RemarkColumn);
}

} // namespace

BasicFiguresRoutines::BasicFiguresRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    // Row i + 1 because row 0 is the header; the first line, i = 0, puts E0 and E17 in row 1.
    for (int i = 0; i < LineCount; ++i) {
        m_fields << StoredField{QString::fromLatin1(kLines[i].figure), ColumnKind::Money, FigureColumn, i + 1};
        m_fields << StoredField{QString::fromLatin1(kLines[i].remark), ColumnKind::Text, RemarkColumn, i + 1};
    }
    // E8 to E13 and their remarks E25 to E30 belong to the record but have no line in the grid.
    // With the 24 columns of the visible lines they complete E0 to E35. The offset of 17 between
    // figure and remark holds for the visible lines too, except the last, which pairs E34 with
    // E35.
    for (int k = 8; k <= 13; ++k) {
        m_fields << StoredField{QStringLiteral("E%1").arg(k), ColumnKind::Money, StoredField::NoCell};
        m_fields << StoredField{QStringLiteral("E%1").arg(k + 17), ColumnKind::Text, StoredField::NoCell};
    }
}

void BasicFiguresRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(kColumns);
    // The extra row is the header, which lets the row number serve as the line number.
    grid.setRowCount(LineCount + 1);
    grid.setFixedRows(1);
    grid.setFixedColumns(0);
    for (int c = 0; c < kColumns; ++c)
        grid.setColumnWidth(c, kWidths[c]);
    ColumnWidths::read(db(), table().gridNumber(), grid);
    for (int c = 0; c < kColumns; ++c)
        grid.setCellText(c, 0, QString::fromUtf8(kHeaders[c]));
    // Figures and remarks are blanked too, and they stay blank when load finds no record.
    for (int i = 0; i < LineCount; ++i) {
        const int row = i + 1;
        grid.setCellText(0, row, QString::number(row));
        grid.setCellText(1, row, QString::fromUtf8(kLines[i].heading));
        grid.setCellText(2, row, QString::fromUtf8(kLines[i].item));
        grid.setCellText(3, row, QString::fromUtf8(kLines[i].unit));
        grid.setCellText(FigureColumn, row, QString());
        grid.setCellText(RemarkColumn, row, QString());
    }
}

void BasicFiguresRoutines::load(ReportGridModel &grid)
{
    // Counts and amounts are the same kind of stored value and differ only in how they show, so the cells are
    // filled here rather than by kind. The record saving writes comes first.
    QStringList columns;
    // Figure and remark alternate, so line i is read back from values 2 * i and 2 * i + 1: for i =
    // 8 these are 16 and 17, holding E14 and E31. Changing the order here means changing both
    // reads below.
    for (const FigureLine &line : kLines)
        columns << QString::fromLatin1(line.figure) << QString::fromLatin1(line.remark);
    // The case expression sorts the record with nLineID 1 to the front, and only the first row is
    // read. Another record is shown only when there is none with that number.
    Query q(db(), QStringLiteral("select %1 from %2 order by case when nLineID = 1 then 0 else 1 end")
                      .arg(columns.join(QLatin1Char(',')), table().dbTable()));
    if (!q.next())
        return;
    for (int i = 0; i < LineCount; ++i) {
        const Currency figure = Currency::fromVariant(q.value(2 * i));
        // A zero figure is shown as an empty cell, so the grid does not tell a stored 0 from a
        // figure never entered.
        grid.setCellText(FigureColumn, i + 1, figure.isZero() ? QString() : figure.format(kLines[i].form));
        grid.setCellText(RemarkColumn, i + 1, CellValues::shown(ColumnKind::Text, q.value(2 * i + 1)));
    }
}

void BasicFiguresRoutines::recompute(ReportGridModel &)
{
    // No computed cells.
}

CellEditor BasicFiguresRoutines::editor(const ReportGridModel &, int column, int row) const
{
    if (!isLineCell(column, row))
        return CellEditor::readOnly();
    return CellEditor::of(column == FigureColumn ? edFloatEditBtn : edNormal);
}

void BasicFiguresRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    // Each cell keeps the grid's font, the header's bold one included, and its text is drawn exactly as typed.
    if (isLineCell(column, row))
        style.fill = CellColors::White;
    // Column 0 holds the line number and column 3 the unit; both are centred like the header.
    if (row == 0 || column == 0 || column == 3)
        style.align = CellStyle::Align::Center;
    else if (column == FigureColumn)
        style.align = CellStyle::Align::Right;
    else
        style.align = CellStyle::Align::Left;
    style.form = CellStyle::Form::AsTyped;
}

void BasicFiguresRoutines::save(ReportGridModel &grid)
{
    // Passes the full field list, including the twelve columns without a cell, which the grid
    // cannot supply.
    TableStore::saveFixedForm(db(), table(), m_fields, grid);
}

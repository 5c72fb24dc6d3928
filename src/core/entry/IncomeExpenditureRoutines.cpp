/*
 * Lays out, loads, recomputes, styles and stores the 24 lines of 表二, driven by a list of lines
 * picked once from the year's traits. The constructor turns that list into fields, which load and
 * save use to move amounts between record columns and grid cells. The grid holds the working
 * amounts: recompute reads its operands from cells and writes the results back. layout clears
 * those cells, so it has to come before load. lineAt leads from a cell back to its line, and
 * through it editor and style agree on which cells take typing.
 */
#include "core/entry/IncomeExpenditureRoutines.h"

#include "core/entry/CellAmount.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ReportGridModel.h"

namespace {

using Line = IncomeExpenditureRoutines::Line;
using Kind = IncomeExpenditureRoutines::LineKind;

constexpr int kColumns = 6;
constexpr int kRows = 13;
constexpr int kLines = 24;

// 2011 and 2012: balances (结余). Lines 4 and 8 to 11 are blank.
const QList<Line> kBalanceLines{
    {1, 0, "一、上年拨入经费结余", "E0", Kind::Entered},
    {2, 4, "拨入经费结余调整数（调减用-号）", "E1", Kind::Entered},
    {3, 4, "调整后的拨入经费结余年初数", "A0", Kind::Computed},
    {5, 0, "二、本年收入合计", "A1", Kind::Computed},
    {6, 4, "本年拨入经费", "E2", Kind::Entered},
    {7, 4, "本年其他收入", "E3", Kind::Entered},
    {12, 0, "三、本年收入合计数", "A2", Kind::Computed},
    {13, 0, "四、本年支出合计", "A3", Kind::Computed},
    {14, 4, "1.专家经费支出", "E4", Kind::Entered},
    {15, 4, "2.软件及集成电路引智专项经费支出", "E5", Kind::Entered},
    {16, 4, "3.对独联体及东欧国家引智专项经费支出", "E6", Kind::Entered},
    {17, 4, "4.引智成果推广费支出", "E7", Kind::Entered},
    {18, 4, "5.千人计划配套引智经费支出", "E12", Kind::Entered},
    {19, 4, "6.引智活动经费支出", "A4", Kind::Computed},
    {20, 6, "专家招待费", "E8", Kind::Entered},
    {21, 6, "宣传费", "E9", Kind::Entered},
    {22, 6, "其他", "E10", Kind::Entered},
    {23, 4, "7.其他费用支出", "E11", Kind::Entered},
    {24, 0, "五、本年拨入经费结余", "A5", Kind::Computed},
};

// From 2013: carry-overs (结转), split into 千人计划 funds and other funds. Lines 11 and 21 have no caption and
// keep whatever E7 and E15 hold.
const QList<Line> kCarryOverLines{
    {1, 0, "一、上年拨入经费结转", "A0", Kind::Computed},
    {2, 4, "1、上年拨入“千人计划”配套引智经费结转", "E0", Kind::Entered},
    {3, 4, "2、上年拨入其他引智专项经费结转", "E1", Kind::Entered},
    {4, 4, "拨入“千人计划”配套引智经费结转调整数（调减用-号）", "E2", Kind::Entered},
    {5, 4, "拨入其他引智专项经费结转调整数（调减用-号）", "E3", Kind::Entered},
    {6, 2, "调整后的拨入经费结转年初数", "A1", Kind::Computed},
    {7, 0, "二、本年拨入合计", "A2", Kind::Computed},
    {8, 3, "本年拨入“千人计划”配套引智经费", "E4", Kind::Entered},
    {9, 3, "本年其他引智专项经费收入", "E5", Kind::Entered},
    {10, 3, "本年其他收入", "E6", Kind::Entered},
    {11, 0, "", "E7", Kind::Shown},
    {12, 0, "三、本年收入合计数", "A3", Kind::Computed},
    {13, 0, "四、本年支出合计", "A4", Kind::Computed},
    {14, 4, "1.专家经费支出", "E8", Kind::Entered},
    {15, 4, "2.软件及集成电路引智专项经费支出", "E9", Kind::Entered},
    {16, 4, "3.对独联体及东欧国家引智专项经费支出", "E10", Kind::Entered},
    {17, 4, "4.引智成果推广费支出", "E11", Kind::Entered},
    {18, 4, "5.千人计划配套引智经费支出", "E12", Kind::Entered},
    {19, 4, "6.引智活动经费支出", "E13", Kind::Entered},
    {20, 4, "7.其他费用支出", "E14", Kind::Entered},
    {21, 5, "", "E15", Kind::Shown},
    {22, 0, "五、本年拨入经费结转", "A5", Kind::Computed},
    {23, 4, "本年拨入“千人计划”配套引智经费结转", "E16", Kind::Computed},
    {24, 4, "本年拨入其他引智专项经费结转", "E17", Kind::Computed},
};

// Line 4 of the balance lines: it never holds a text, so what is stored from it is 0.
constexpr int kAlwaysEmptyLine = 4;

StoredField fieldOf(const Line &line)
{
    return StoredField{QString::fromLatin1(line.column), ColumnKind::Money,
                       IncomeExpenditureRoutines::amountColumn(line.number),
                       IncomeExpenditureRoutines::rowOf(line.number)};
}

// The lines' columns in storing order (E0 ... A5).
QList<StoredField> fieldsOf(const QList<Line> &lines, int lastE)
{
    QStringList order;
    for (int i = 0; i <= lastE; ++i)
        order << QStringLiteral("E%1").arg(i);
    for (int i = 0; i <= 5; ++i)
        order << QStringLiteral("A%1").arg(i);
    QList<StoredField> fields;
    for (const QString &column : order)
        for (const Line &line : lines)
            if (column == QLatin1String(line.column))
                fields << fieldOf(line);
    return fields;
}

// A single cell reads a lone "-" as 0; a summed range does not.
Currency single(const ReportGridModel &grid, int line)
{
    using IE = IncomeExpenditureRoutines;
    return CellAmount::read(grid, IE::amountColumn(line), IE::rowOf(line), Currency::DashMode::DashIsZero);
}

// Adds the lines from first to last, both included; equal bounds read one line, still by the
// range's rule for a dash.
Currency range(const ReportGridModel &grid, int first, int last)
{
    using IE = IncomeExpenditureRoutines;
    Currency sum;
    for (int line = first; line <= last; ++line)
        sum += CellAmount::read(grid, IE::amountColumn(line), IE::rowOf(line));
    return sum;
}

void put(ReportGridModel &grid, int line, Currency value)
{
    using IE = IncomeExpenditureRoutines;
    CellAmount::write(grid, IE::amountColumn(line), IE::rowOf(line), value);
}

} // namespace

// The condition picks between two lists of the same type, so m_lines refers to the chosen list
// itself and not to a temporary copy. lineAt can therefore hand out pointers into it.
IncomeExpenditureRoutines::IncomeExpenditureRoutines(const EntryTableContext &context)
    : ReportTableRoutines(context), m_lines(context.traits.newTbl2Lines ? kCarryOverLines : kBalanceLines)
{
    if (traits().newTbl2Lines) {
        m_loaded = fieldsOf(m_lines, 17);
        m_stored = m_loaded;
    } else {
        // E13 means nothing in these years: it is not shown and is stored as 0; E14-E17 are left alone.
        m_loaded = fieldsOf(m_lines, 12);
        // Copied before E13 joins, so that load does not put a stored E13 into the blank line.
        m_stored = m_loaded;
        // Index 13 falls between E12 and A0, because E0 to E12 all have a line here and fill
        // positions 0 to 12. Removing one of those lines would shift the place.
        m_stored.insert(13, StoredField{QStringLiteral("E13"), ColumnKind::Money, amountColumn(kAlwaysEmptyLine),
                                        rowOf(kAlwaysEmptyLine)});
    }
}

const IncomeExpenditureRoutines::Line *IncomeExpenditureRoutines::lineAt(int column, int row) const
{
    if (row < 1 || row > 12 || (column != 2 && column != 5))
        return nullptr;
    const int number = column == 2 ? row : row + 12;
    for (const Line &line : m_lines)
        if (line.number == number)
            return &line;
    return nullptr;
}

void IncomeExpenditureRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(kColumns);
    grid.setRowCount(kRows);
    grid.setFixedRows(1);
    grid.setFixedColumns(0);
    const int captionWidth = traits().newTbl2Lines ? 220 : 200;
    const int widths[kColumns] = {captionWidth, 40, 160, captionWidth, 40, 160};
    for (int c = 0; c < kColumns; ++c)
        grid.setColumnWidth(c, widths[c]);
    // Comes after the default widths, which would otherwise overwrite what it sets.
    ColumnWidths::read(db(), table().gridNumber(), grid);

    const QStringList header{"科目名称", "行次", "金额", "科目名称", "行次", "金额"};
    for (int c = 0; c < kColumns; ++c)
        grid.setCellText(c, 0, header[c]);
    // All 24 lines get their number and lose their old texts here, since a blank line has no entry
    // in m_lines and the loop below does not reach it.
    for (int number = 1; number <= kLines; ++number) {
        const int amount = amountColumn(number);
        const int row = rowOf(number);
        grid.setCellText(amount - 2, row, QString());
        grid.setCellText(amount - 1, row, QString::number(number));
        grid.setCellText(amount, row, QString());
    }
    for (const Line &line : m_lines)
        grid.setCellText(amountColumn(line.number) - 2, rowOf(line.number),
                         QString(line.indent, QLatin1Char(' ')) + QString::fromUtf8(line.caption));
}

void IncomeExpenditureRoutines::load(ReportGridModel &grid)
{
    TableStore::loadFixedForm(db(), table().dbTable(), m_loaded, grid);
}

void IncomeExpenditureRoutines::recompute(ReportGridModel &grid)
{
    if (traits().newTbl2Lines)
        recomputeCarryOvers(grid);
    else
        recomputeBalances(grid);
}

// Each step writes its line before the next reads it; an unreadable operand leaves the later lines as they were.
void IncomeExpenditureRoutines::recomputeBalances(ReportGridModel &grid) const
{
    put(grid, 3, single(grid, 1) + single(grid, 2));
    put(grid, 5, single(grid, 6) + single(grid, 7));
    put(grid, 12, single(grid, 3) + single(grid, 5));
    put(grid, 19, range(grid, 20, 22));
    put(grid, 13, range(grid, 14, 19) + range(grid, 23, 23));
    put(grid, 24, single(grid, 12) - single(grid, 13));
}

void IncomeExpenditureRoutines::recomputeCarryOvers(ReportGridModel &grid) const
{
    put(grid, 1, single(grid, 2) + single(grid, 3));
    put(grid, 6, single(grid, 1) + single(grid, 4) + single(grid, 5));
    put(grid, 7, single(grid, 8) + single(grid, 9) + single(grid, 10));
    put(grid, 12, single(grid, 6) + single(grid, 7));
    put(grid, 13, range(grid, 14, 20));
    // 千人计划 funds carried over: opening, adjustment and this year's allocation, less their expenditure.
    put(grid, 23, single(grid, 2) + single(grid, 4) + single(grid, 8) - single(grid, 18));
    put(grid, 22, single(grid, 12) - single(grid, 13));
    put(grid, 24, single(grid, 22) - single(grid, 23));
}

// Computed lines stay closed because recompute overwrites them. Shown lines and cells without a
// line are read-only too.
CellEditor IncomeExpenditureRoutines::editor(const ReportGridModel &, int column, int row) const
{
    const Line *line = lineAt(column, row);
    return line && line->kind == LineKind::Entered ? CellEditor::of(edFloatEditBtn) : CellEditor::readOnly();
}

// Colour, weight and alignment are set for any cell, fill and form only where a line calls for
// them. Shown lines and cells that are no line's amount keep the fill and form passed in.
void IncomeExpenditureRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    style.textColor = CellColors::Black;
    style.bold = false;
    // Row 0 is tested first, so the headings over the amounts are centred and not set right.
    if (row == 0 || column == 1 || column == 4)
        style.align = CellStyle::Align::Center;
    else
        style.align = column == 2 || column == 5 ? CellStyle::Align::Right : CellStyle::Align::Left;
    const Line *line = lineAt(column, row);
    if (!line)
        return;
    if (line->kind == LineKind::Entered) {
        style.fill = CellColors::White;
        style.form = CellStyle::Form::Money;
    } else if (line->kind == LineKind::Computed) {
        style.fill = CellColors::Aqua;
    }
}

// Stores the cells as they stand, without recomputing, so computed lines go out as recompute last
// left them.
void IncomeExpenditureRoutines::save(ReportGridModel &grid)
{
    TableStore::saveFixedForm(db(), table(), m_stored, grid);
}

/*
 * Runs the expert cost list as a grid with two header rows, a total row and one row per project
 * from row 3. The constructor builds one column list, and layout, load, save, editing rules and
 * drawing all read it, so a column added for some years moves everything after it without separate
 * index tables. Layout must come first, because it sizes the grid that loading then fills.
 * Recompute derives the line totals and the total row from the cell texts, which are the only
 * working copy of the figures.
 */
#include "core/entry/ExpertCostsRoutines.h"

#include "core/entry/CellAmount.h"

#include "core/common/Currency.h"
#include "core/common/QzError.h"
#include "core/data/ProjectTypes.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/ReportGridModel.h"

namespace {

// Rows 0 and 1 hold the headers, so the sums stand above the data lines and keep their place as
// lines are added or removed.
constexpr int TotalRow = 2;
constexpr int FirstLine = 3;
// These three columns stand left of the optional days column, so their indexes hold in every
// layout; columns further right are found by kind or by counting back from the last one.
constexpr int TypeColumn = 3;
constexpr int BeginColumn = 4;
constexpr int EndColumn = 5;

using K = ColumnKind;
} // namespace

ExpertCostsRoutines::ExpertCostsRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    // The grid column is the list's size at the moment of the call, so the order of the calls
    // below fixes both the screen order and the index each field is stored under.
    const auto add = [this](const char *header, const char *number, const char *name, ColumnKind kind, int width) {
        const int column = int(m_columns.size());
        StoredField field{QString::fromLatin1(name), kind, column};
        // The decimal editor of the counts lets decimals through: they are stored rounded.
        field.countDecimals = CellValues::CountDecimals::Rounded;
        m_columns << Column{header, number, field, width};
    };
    add("行次", "1", "nLineID", K::Integer, 40);
    add("项目号", "栏次", "sProjectID", K::Text, 160);
    add("项目名称", "1", "sProjectName", K::Text, 100);
    add("项目类别", "2", "sProjectType", K::Text, 120);
    add("专家来华起止时间", "3", "dateBegin", K::Date, 120);
    add("", "", "dateEnd", K::Date, 100);
    const bool days = traits().daysColumns;
    if (days)
        add("专家来天数", "4", "ddateNum", K::Days, 100);
    // From 2014 every column from here on carries the next 栏次 number.
    const char *const numbers[] = {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
    // With the days column the expert count takes numbers[1], "5", and the total numbers[10],
    // "14"; without it they take "4" and "13".
    const int shift = days ? 1 : 0;
    add("专家人次", numbers[0 + shift], "nExpertNumber", K::Count, 100);
    add("专家姓名", numbers[1 + shift], "sExpertName", K::Text, 120);
    add("专家国别", numbers[2 + shift], "sExpertCountry", K::Text, 100);
    add("专家工薪", numbers[3 + shift], "dExpertPay", K::Money, days ? 120 : 100);
    add("国际旅费", numbers[4 + shift], "dIntViaticum", K::Money, 120);
    add("专家零用费", numbers[5 + shift], "dExpertPocketMoney", K::Money, 120);
    add("专家生活费", numbers[6 + shift], "dRBTraffic", K::Money, 120);
    add("城市间交通费", numbers[7 + shift], "dCityTraffic", K::Money, 120);
    add("其他费用", numbers[8 + shift], "dOtherOutlay", K::Money, 120);
    add("合计", numbers[9 + shift], "dTotal", K::Money, 120);
}

// Goes by the field's kind, so the days column is summed and edited as a count in the layouts that
// have it, with no index of its own.
bool ExpertCostsRoutines::isCountColumn(int column) const
{
    const ColumnKind kind = m_columns.value(column).field.kind;
    return column > 0 && (kind == K::Count || kind == K::Days);
}

// Leaves out column 0, the line number: load puts that field in front again, while save passes the
// list as it is.
QList<StoredField> ExpertCostsRoutines::fields() const
{
    QList<StoredField> stored;
    for (int c = 1; c < m_columns.size(); ++c)
        stored << m_columns[c].field;
    return stored;
}

// Leaves the grid with its two header rows and the total row only; data rows come later. Merges of
// an earlier layout are cleared before the new size is set.
void ExpertCostsRoutines::layout(ReportGridModel &grid)
{
    grid.clearMerges();
    grid.setColumnCount(int(m_columns.size()));
    grid.setRowCount(FirstLine);
    grid.setFixedRows(2);
    grid.setFixedColumns(3);
    for (int c = 0; c < m_columns.size(); ++c)
        grid.setColumnWidth(c, m_columns[c].width);
    // Read after the default widths, so that a saved width replaces the default of its column.
    ColumnWidths::read(db(), table().gridNumber(), grid);
    for (int c = 0; c < m_columns.size(); ++c) {
        grid.setCellText(c, 0, QString::fromUtf8(m_columns[c].header));
        grid.setCellText(c, 1, QString::fromUtf8(m_columns[c].number));
        grid.setCellText(c, TotalRow, QString());
    }
    grid.setCellText(1, TotalRow, QStringLiteral("合计"));
    // The two dates share one header and one 栏次.
    grid.mergeCells(BeginColumn, 0, 2, 1);
    grid.mergeCells(BeginColumn, 1, 2, 1);
    ListTableRows(table(), grid).numberLines();
}

void ExpertCostsRoutines::load(ReportGridModel &grid)
{
    // Column 0 shows the stored line number, so a row that no record holds stays empty.
    TableStore::loadListTable(db(), table().dbTable(), QList<StoredField>{m_columns[0].field} + fields(), 0, grid);
}

// Works in two passes: the first writes each line's total and gathers the counts, the second sums
// the money columns. A cell that cannot be read ends it by an exception, with the line totals
// already written left in place.
void ExpertCostsRoutines::recompute(ReportGridModel &grid)
{
    const int last = lastColumn();
    // Without data lines the sums are emptied instead of showing zeros; column 1 is skipped so
    // that its caption stays.
    if (grid.rowCount() <= FirstLine) {
        for (int c = 2; c <= last; ++c)
            grid.setCellText(c, TotalRow, QString());
        return;
    }
    QList<int> countColumns;
    for (int c = 1; c < last; ++c)
        if (isCountColumn(c))
            countColumns << c;
    QList<Currency> countSums(countColumns.size());
    for (int r = FirstLine; r < grid.rowCount(); ++r) {
        Currency lineTotal;
        // The last column is excluded because it is the result: costs of 100, 50 and 25 with the
        // others at zero give 175, whatever total stood there before.
        for (int c = firstMoneyColumn(); c < last; ++c)
            lineTotal += CellAmount::read(grid, c, r);
        grid.setCellText(last, r, lineTotal.format(Currency::Format::Money));
        for (int i = 0; i < countColumns.size(); ++i)
            countSums[i] += CellAmount::readCount(grid, countColumns[i], r);
    }
    for (int i = 0; i < countColumns.size(); ++i)
        grid.setCellText(countColumns[i], TotalRow, countSums[i].format(Currency::Format::Count));
    // This must follow the loop over the lines: it includes the last column, whose cells are the
    // line totals just written there.
    for (int c = firstMoneyColumn(); c <= last; ++c) {
        Currency sum;
        for (int r = FirstLine; r < grid.rowCount(); ++r)
            sum += CellAmount::read(grid, c, r);
        grid.setCellText(c, TotalRow, sum.format(Currency::Format::Money));
    }
}

// The first test shuts out the headers, the total row, the line number and the line total. The
// money test further down also matches the last column, but that one has already been answered as
// read-only.
CellEditor ExpertCostsRoutines::editor(const ReportGridModel &, int column, int row) const
{
    if (row < FirstLine || column < 1 || column >= lastColumn())
        return CellEditor::readOnly();
    if (column == TypeColumn)
        return CellEditor::of(edComboList, ProjectTypes::offered(table().layout, table().dbTable()));
    if (column == BeginColumn || column == EndColumn)
        return CellEditor::of(edDateEdit);
    if (isCountColumn(column) || isMoneyColumn(column))
        return CellEditor::of(edFloatEditBtn);
    return CellEditor::of(edNormal);
}

void ExpertCostsRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    style.fontFamily = QStringLiteral("宋体");
    style.textColor = CellColors::Black;
    style.bold = false;
    const bool amount = isMoneyColumn(column) || isCountColumn(column);
    if (row < TotalRow || column == 0 || column == 1 || column == TypeColumn || column == BeginColumn
        || column == EndColumn)
        style.align = CellStyle::Align::Center;
    else
        style.align = amount ? CellStyle::Align::Right : CellStyle::Align::Left;
    if (row < TotalRow || column == 0)
        return;

    // In the total row every amount is computed, in a data line only the last column. A cost cell
    // is therefore aqua in row 2 and white in row 3, while the total row's text cells keep the
    // grid's own fill.
    const bool computed = row == TotalRow ? amount : column == lastColumn();
    if (computed)
        style.fill = CellColors::Aqua;
    else if (row >= FirstLine)
        style.fill = CellColors::White;
    // The total line's count sums draw like its amounts: with two decimals while their text has no separator
    // (a loaded sum, or one below 1,000). The data lines show counts as typed.
    if ((isMoneyColumn(column) && row >= TotalRow) || (isCountColumn(column) && row == TotalRow))
        style.form = CellStyle::Form::Money;
}

void ExpertCostsRoutines::save(ReportGridModel &grid)
{
    // The caption's cell belongs to a stored column, so it is written again to hold 合计 whatever
    // the cell contained before.
    grid.setCellText(1, TotalRow, QStringLiteral("合计"));
    TableStore::replaceListTable(db(), table(), fields(), TotalRow, grid);
}

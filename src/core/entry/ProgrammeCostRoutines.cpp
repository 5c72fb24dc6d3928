/*
 * Lays out, loads, computes and stores a grid of projects whose columns depend on the year's
 * traits. The constructor turns the column list into fields, headers and the plan column's
 * position, and the other methods find their columns from these instead of from fixed numbers, the
 * two dates aside. Amounts live as text in the grid: recompute reads the project lines from there
 * and writes line totals and sums back, keeping no figures between calls. The editor and style
 * answers follow the same column kinds, so they move with an added column.
 */
#include "core/entry/ProgrammeCostRoutines.h"

#include "core/entry/CellAmount.h"

#include "core/common/Currency.h"
#include "core/common/QzError.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ReportGridModel.h"

namespace {

using K = ColumnKind;

constexpr int NoWidth = 0; // the grid's own default width

} // namespace

QList<ProgrammeCostRoutines::Column> ProgrammeCostRoutines::columnsOf(const ReportVariantTraits &traits)
{
    QList<Column> columns;
    const auto add = [&columns](const char *header, const char *field, ColumnKind kind) {
        const int gridColumn = int(columns.size()) + 1;
        columns << Column{QString::fromUtf8(header), StoredField{QString::fromLatin1(field), kind, gridColumn}};
    };
    // The order of these calls fixes the grid columns. The first four stay unconditional because
    // BeginDateColumn and EndDateColumn are constants 3 and 4.
    add("项目号", "sProjectID", K::Text);
    add("项目名称", "sProjectName", K::Text);
    add("专家来华起止时间", "dateBegin", K::Date);
    add("专家来华起止时间", "dateEnd", K::Date);
    if (traits.daysColumns)
        add("专家来华天数", "ddateNum", K::Days);
    add("专家人次", "nExpertNumber", K::Count);
    add("专家姓名", "sExpertName", K::Text);
    add("专家国别", "sExpertCountry", K::Text);
    add("经费计划数", "dPlanPay", K::Money);
    add("专家工薪", "dExpertPay", K::Money);
    add("国际旅费", "dIntViaticum", K::Money);
    add("专家生活费", "dExpertAlimony", K::Money);
    if (traits.pocketMoneyTbl4And5)
        add("专家零用费", "dExpertPocketMoney", K::Money);
    add("城市间交通费", "dCityTraffic", K::Money);
    add("其他费用", "dOtherOutlay", K::Money);
    // Has to stay the last call: lastColumn() is taken as the line total when computing, styling
    // and refusing edits.
    add("实际支出合计数", "dTotal", K::Money);
    return columns;
}

ProgrammeCostRoutines::ProgrammeCostRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    // The field of grid column c ends up at index c - 1, as column 0 has none. The plan stands in
    // column 8 without the days column and in 9 with it.
    for (const Column &c : columnsOf(traits())) {
        m_fields << c.field;
        m_headers << c.header;
        if (c.field.column == QLatin1String("dPlanPay"))
            m_planColumn = c.field.gridColumn;
    }
}

bool ProgrammeCostRoutines::isCount(int column) const
{
    // Column 0 would index m_fields at -1, so it is turned away here.
    if (column < 1 || column > lastColumn())
        return false;
    const ColumnKind kind = m_fields[column - 1].kind;
    return kind == K::Count || kind == K::Days;
}

QList<int> ProgrammeCostRoutines::defaultWidths() const
{
    // By column index, as each table has always had them; the 2015 grids keep the widths of 2014, so the column
    // that the pocket money pushes to the end gets none.
    const bool tbl5 = table().dbTableNumber == 5;
    if (!traits().daysColumns) {
        if (tbl5)
            return {40, 160, 200, 100, 120, 120, 120, 120, 120, 120};
        return {40, 160, 200, 100, 100, 100, 200, 200, 120, 120, 120, 120, 120, 120, 120};
    }
    if (tbl5)
        return {40, 160, 200, 100, 120, 120, 120, 120, 120, 120, NoWidth, NoWidth, NoWidth, NoWidth, NoWidth, 120};
    return {40, 160, 200, 100, 100, 100, 100, 200, 200, 120, 120, 120, 120, 120, 120, 120};
}

void ProgrammeCostRoutines::layout(ReportGridModel &grid)
{
    const int last = lastColumn();
    grid.setColumnCount(last + 1);
    grid.setRowCount(FirstLineRow);
    grid.setFixedRows(1);
    grid.setFixedColumns(3);

    const QList<int> widths = defaultWidths();
    // The list may be shorter than the grid: with both added columns the grid has 17 columns but
    // 16 widths, and column 16 is left alone.
    for (int c = 0; c < widths.size() && c <= last; ++c) {
        if (widths[c] != NoWidth)
            grid.setColumnWidth(c, widths[c]);
    }
    // Read after the defaults, which would otherwise overwrite the widths it sets.
    ColumnWidths::read(db(), table().gridNumber(), grid);

    // The two dates share one header and one 栏次 number, so each pair of cells becomes one and the
    // loops below skip EndDateColumn.
    grid.mergeCells(BeginDateColumn, 0, 2, 1);
    grid.mergeCells(BeginDateColumn, 1, 2, 1);

    grid.setCellText(0, 0, QStringLiteral("行次"));
    for (int c = 1; c <= last; ++c) {
        if (c != EndDateColumn)
            grid.setCellText(c, 0, m_headers[c - 1]);
    }
    grid.setCellText(0, 1, QStringLiteral("1"));
    grid.setCellText(1, 1, QStringLiteral("栏次"));
    grid.setCellText(2, 1, QStringLiteral("1"));
    grid.setCellText(BeginDateColumn, 1, QStringLiteral("2"));
    // Two less than the grid column, since numbering starts at column 2 and the dates share number
    // 2: column 5 shows 3.
    for (int c = EndDateColumn + 1; c <= last; ++c)
        grid.setCellText(c, 1, QString::number(c - 2));

    grid.setCellText(0, TotalRow, QStringLiteral("2"));
    grid.setCellText(1, TotalRow, QStringLiteral("合计"));
    for (int c = 2; c <= last; ++c)
        grid.setCellText(c, TotalRow, QString());
}

void ProgrammeCostRoutines::load(ReportGridModel &grid)
{
    // Column 0 shows the stored line number, so a row that no record holds stays empty.
    QList<StoredField> fields{StoredField{QStringLiteral("nLineID"), K::Integer, 0}};
    fields << m_fields;
    TableStore::loadListTable(db(), table().dbTable(), fields, 0, grid);
}

void ProgrammeCostRoutines::recompute(ReportGridModel &grid)
{
    const int last = lastColumn();
    // Without project lines the total line shows blanks, not zeros; its label in column 1 stays.
    if (grid.rowCount() <= FirstLineRow) {
        for (int c = BeginDateColumn; c <= last; ++c)
            grid.setCellText(c, TotalRow, QString());
        return;
    }

    // Line totals: the actual expenses, 专家工薪 up to the column before the total; the plan is no expense.
    QList<int> countColumns;
    for (int c = 1; c <= last; ++c) {
        if (isCount(c))
            countColumns << c;
    }
    QList<Currency> countSums(countColumns.size());
    for (int r = FirstLineRow; r < grid.rowCount(); ++r) {
        Currency lineTotal;
        // With the plan in column 8 and the total in 14, columns 9 to 13 are added. A plan of 100
        // with expenses of 30 and 20 gives 50.
        for (int c = m_planColumn + 1; c < last; ++c)
            lineTotal += CellAmount::read(grid, c, r);
        grid.setCellText(last, r, lineTotal.format(Currency::Format::Money));
        for (int i = 0; i < countColumns.size(); ++i)
            countSums[i] += CellAmount::readCount(grid, countColumns[i], r);
    }
    for (int i = 0; i < countColumns.size(); ++i)
        grid.setCellText(countColumns[i], TotalRow, countSums[i].format(Currency::Format::Count));

    // Runs after the line totals are written, because the last column's sum reads them back from
    // the grid. The plan is summed here too, though no line total includes it.
    for (int c = m_planColumn; c <= last; ++c) {
        Currency sum;
        for (int r = FirstLineRow; r < grid.rowCount(); ++r)
            sum += CellAmount::read(grid, c, r);
        grid.setCellText(c, TotalRow, sum.format(Currency::Format::Money));
    }
}

CellEditor ProgrammeCostRoutines::editor(const ReportGridModel &, int column, int row) const
{
    // The line total is computed, so it is read-only like the rows above the projects. This test
    // comes first because isMoney also accepts the last column.
    if (row < FirstLineRow || column < 1 || column >= lastColumn())
        return CellEditor::readOnly();
    if (column == BeginDateColumn || column == EndDateColumn)
        return CellEditor::of(edDateEdit);
    if (isCount(column))
        return CellEditor::of(edNumeric);
    if (isMoney(column))
        return CellEditor::of(edFloatEditBtn);
    return CellEditor::of(edNormal);
}

void ProgrammeCostRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    style.textColor = CellColors::Black;
    style.bold = false;

    const bool number = isCount(column) || isMoney(column);
    if (row < TotalRow || column == 0 || column == 1 || column == BeginDateColumn || column == EndDateColumn)
        style.align = CellStyle::Align::Center;
    else
        style.align = number ? CellStyle::Align::Right : CellStyle::Align::Left;

    // Cells that no branch here matches keep the fill and form the caller passed in.
    if (row >= FirstLineRow && column != 0) {
        style.fill = column == lastColumn() ? CellColors::Aqua : CellColors::White;
        if (isCount(column))
            style.form = CellStyle::Form::Count;
        else if (isMoney(column))
            style.form = CellStyle::Form::Money;
    } else if (row == TotalRow && number) {
        style.fill = CellColors::Aqua;
    }
}

void ProgrammeCostRoutines::save(ReportGridModel &grid)
{
    // Column 1 is stored as sProjectID, so the label has to be in place before the grid is written
    // from TotalRow.
    grid.setCellText(1, TotalRow, QStringLiteral("合计"));
    TableStore::replaceListTable(db(), table(), m_fields, TotalRow, grid);
}

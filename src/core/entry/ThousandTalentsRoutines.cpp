/*
 * Lays out, fills, totals, styles and stores a list grid whose columns shift by one when the
 * year's traits include a days column. The constructor builds one field list that both load and
 * save use, so its grid columns must agree with the captions set in layout and with the column
 * helpers of the class. Recompute derives the line totals from the cells and then the total line
 * from the lines. Save adds one stored value that has no cell of its own.
 */
#include "core/entry/ThousandTalentsRoutines.h"

#include "core/data/ProjectTypes.h"
#include "core/entry/CellAmount.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ListTableLines.h"
#include "core/entry/ReportGridModel.h"

namespace {
constexpr int TypeColumn = 3;
constexpr int BeginColumn = 4;
constexpr int EndColumn = 5;
constexpr int FrozenColumns = 3; // 行次, 项目号 and 项目名称; the window frees 1 and 2 while they are worked on
} // namespace

ThousandTalentsRoutines::ThousandTalentsRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    using K = ColumnKind;
    m_fields = {{QStringLiteral("sProjectID"), K::Text, 1},     {QStringLiteral("sProjectName"), K::Text, 2},
                {QStringLiteral("sProjectType"), K::Text, 3},   {QStringLiteral("dateBegin"), K::Date, 4},
                {QStringLiteral("dateEnd"), K::Date, 5}};
    // From here the grid column is counted, not fixed: with days the plan lands in 10 and the line
    // total in 16, without days in 9 and 15. The order of these appends must stay that of the
    // captions in layout and give the same indices as planColumn(), expertNameColumn() and
    // lastColumn().
    int c = 6;
    if (withDays())
        m_fields << StoredField{QStringLiteral("ddateNum"), K::Days, c++};
    m_fields << StoredField{QStringLiteral("nExpertNumber"), K::Count, c++};
    for (const char *name : {"sExpertName", "sExpertCountry"})
        m_fields << StoredField{QString::fromLatin1(name), K::Text, c++};
    for (const char *name :
         {"dPlanPay", "dExpertPay", "dIntViaticum", "dExpertAlimony", "dCityTraffic", "dOtherOutlay", "dTotal"})
        m_fields << StoredField{QString::fromLatin1(name), K::Money, c++};
}

QList<int> ThousandTalentsRoutines::countColumns() const
{
    // With days, 6 holds the days and 7 the expert count; without them the expert count moves up
    // to 6.
    return withDays() ? QList<int>{6, 7} : QList<int>{6};
}

bool ThousandTalentsRoutines::isCountColumn(int column) const
{
    return countColumns().contains(column);
}

void ThousandTalentsRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(lastColumn() + 1);
    // Leaves just the rows above the first data line: captions, column numbers and the total line.
    grid.setRowCount(ListTableLines::FirstLine);
    grid.setFixedRows(1);
    grid.setFixedColumns(FrozenColumns);

    QList<int> widths{40, 160, 200, 100, 120, 120};
    for (int c = 6; c < lastColumn(); ++c)
        widths << 120;
    if (withDays())
        widths << 120; // before 2014 the line total keeps the grid's default width
    for (int c = 0; c < widths.size(); ++c)
        grid.setColumnWidth(c, widths[c]);
    // Comes after the default widths, so that a width it sets is not overwritten by them.
    ColumnWidths::read(db(), table().gridNumber(), grid);

    // The two date columns share one caption and one number, which is why both text lists below
    // hold an empty string for column 5.
    grid.mergeCells(BeginColumn, ListTableLines::HeaderRow, 2, 1);
    grid.mergeCells(BeginColumn, ListTableLines::NumberRow, 2, 1);

    QStringList headers{QStringLiteral("行次"), QStringLiteral("项目号"), QStringLiteral("项目名称"),
                        QStringLiteral("项目类别"), QStringLiteral("专家来华起止时间"), QString()};
    if (withDays())
        headers << QStringLiteral("专家来华天数");
    headers << QStringLiteral("专家人次") << QStringLiteral("专家姓名") << QStringLiteral("专家国别")
            << QStringLiteral("经费计划数") << QStringLiteral("专家工薪") << QStringLiteral("国际旅费")
            << QStringLiteral("专家生活费") << QStringLiteral("城市间交通费") << QStringLiteral("其他费用")
            << QStringLiteral("实际支出合计数");
    // 栏次: 1 to 3 up to the merged dates, then the column index less two.
    QStringList numbers{QStringLiteral("1"), QStringLiteral("栏次"), QStringLiteral("1"), QStringLiteral("2"),
                        QStringLiteral("3"), QString()};
    for (int c = 6; c <= lastColumn(); ++c)
        numbers << QString::number(c - 2);
    ListTableLines::writeCaptions(grid, headers, numbers);
}

void ThousandTalentsRoutines::load(ReportGridModel &grid)
{
    ListTableLines::load(db(), table().dbTable(), m_fields, grid);
}

void ThousandTalentsRoutines::recompute(ReportGridModel &grid)
{
    const int last = lastColumn();
    if (!ListTableLines::hasLines(grid)) {
        ListTableLines::emptyTotals(grid, TypeColumn, last);
        return;
    }
    // Line totals come first, because the total line's last column sums them. The sum starts one
    // past the plan: a plan of 100 with 30 and 20 spent gives 50.
    for (int r = ListTableLines::FirstLine; r < grid.rowCount(); ++r) {
        Currency spent;
        for (int c = planColumn() + 1; c < last; ++c)
            spent += CellAmount::read(grid, c, r);
        CellAmount::write(grid, last, r, spent);
    }
    for (int c : countColumns())
        ListTableLines::writeCountTotal(grid, c);
    for (int c = planColumn(); c <= last; ++c)
        ListTableLines::writeAmountTotal(grid, c);
}

CellEditor ThousandTalentsRoutines::editor(const ReportGridModel &, int column, int row) const
{
    // The line number, the computed last column and the rows that are not data lines stay closed
    // to typing.
    if (!ListTableLines::isLine(row) || column < 1 || column >= lastColumn())
        return CellEditor::readOnly();
    if (column == TypeColumn)
        return CellEditor::of(edComboList, ProjectTypes::offered(traits().layout, table().dbTable()));
    if (column == BeginColumn || column == EndColumn)
        return CellEditor::of(edDateEdit);
    if (isCountColumn(column))
        return CellEditor::of(edNumeric);
    // The count columns lie left of the plan, so what remains from here on is an amount; the
    // columns that fall through are free text.
    if (column >= planColumn())
        return CellEditor::of(edFloatEditBtn);
    return CellEditor::of(edNormal);
}

void ThousandTalentsRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    ListTableLines::plainFont(style);
    const bool amount = column >= planColumn() && column <= lastColumn();
    const bool count = isCountColumn(column);
    if (row <= ListTableLines::NumberRow || column == 0 || column == 1 || (column >= TypeColumn && column <= EndColumn))
        style.align = CellStyle::Align::Center;
    else if (amount || count)
        style.align = CellStyle::Align::Right;
    else
        style.align = CellStyle::Align::Left;

    if (ListTableLines::isLine(row) && column > 0) {
        style.fill = column == lastColumn() ? CellColors::Aqua : CellColors::White;
        style.form = amount ? CellStyle::Form::Money : count ? CellStyle::Form::Count : CellStyle::Form::AsTyped;
    } else if (row == ListTableLines::TotalRow && (amount || count)) {
        // On the total line only summed columns are filled, in the same colour as the computed
        // line totals.
        style.fill = CellColors::Aqua;
    }
}

void ThousandTalentsRoutines::save(ReportGridModel &grid)
{
    // The extra field goes into a copy. It reads the name column's cell, so in m_fields a load
    // would write the stored count over the names.
    QList<StoredField> fields = m_fields;
    if (withDays())
        fields << StoredField{QStringLiteral("nExpertNum"), ColumnKind::Count, expertNameColumn(), 0,
                              [](const QString &names) { return QVariant(expertNameCount(names)); }};
    ListTableLines::save(db(), table(), fields, grid);
}

int ThousandTalentsRoutines::expertNameCount(const QString &names)
{
    // Blanks and control characters around the names do not count.
    qsizetype begin = 0;
    qsizetype end = names.size();
    while (begin < end && names[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && names[end - 1].unicode() <= 0x20)
        --end;
    QString text = names.mid(begin, end - begin);
    // Each of these separators becomes a comma, while the plain semicolon is counted directly
    // below. "A、B；C" turns into "A,B,C", two separators and so 3. Separators are counted, not
    // names: "A、" gives 2.
    for (const QString &separator : {QStringLiteral("，"), QStringLiteral("；"), QStringLiteral("/"),
                                     QStringLiteral("\\"), QStringLiteral("、"), QStringLiteral("？"),
                                     QStringLiteral("#")})
        text.replace(separator, QStringLiteral(","));
    return 1 + int(text.count(QLatin1Char(',')) + text.count(QLatin1Char(';')));
}

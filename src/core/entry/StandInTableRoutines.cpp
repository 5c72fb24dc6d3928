#include "core/entry/StandInTableRoutines.h"

#include "core/common/Currency.h"
#include "core/common/QzError.h"
#include "core/data/TableSchema.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ReportGridModel.h"

StandInTableRoutines::StandInTableRoutines(const EntryTableContext &context) : ReportTableRoutines(context)
{
    // A table not stored in this year (表十一 before 2013) is shown with the columns of its first stored year.
    const ReportVariant variant = table().isStoredIn(year())
                                      ? traits().variant
                                      : YearBreakpoints::variantOf(QString(), table().firstStoredYear);
    const TableSchema *schema = TableSchema::find(table().dbTable());
    for (const ColumnMetadata &c : schema->columns()) {
        if (c.name == QLatin1String("nLineID") || !c.usedIn.testFlag(variant))
            continue;
        m_fields << StoredField{c.name, c.kind, int(m_fields.size()) + 1, 1};
    }
}

bool StandInTableRoutines::isList() const
{
    return table().storage == StorageKind::ListTable;
}

int StandInTableRoutines::totalRow() const
{
    return table().identifier == QLatin1String("CurrentAccounts") ? 3 : 2;
}

int StandInTableRoutines::firstEnteredRow() const
{
    return isList() ? totalRow() + 1 : 1;
}

const StoredField *StandInTableRoutines::fieldAt(int column) const
{
    return column >= 1 && column <= m_fields.size() ? &m_fields[column - 1] : nullptr;
}

void StandInTableRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(int(m_fields.size()) + 1);
    grid.setRowCount(isList() ? totalRow() + 1 : 2);
    grid.setFixedRows(isList() ? totalRow() : 1);
    grid.setFixedColumns(1);
    grid.setColumnWidth(0, 40);
    for (int c = 1; c < grid.columnCount(); ++c)
        grid.setColumnWidth(c, 120);
    ColumnWidths::read(db(), table().gridNumber(), grid);
    grid.setCellText(0, 0, QStringLiteral("行次"));
    for (const StoredField &f : m_fields)
        grid.setCellText(f.gridColumn, 0, f.column);
    if (isList())
        grid.setCellText(1, totalRow(), QStringLiteral("合计"));
    numberLines(grid);
}

void StandInTableRoutines::numberLines(ReportGridModel &grid) const
{
    const int offset = isList() ? totalRow() - 2 : 0;
    for (int r = 1 + offset; r < grid.rowCount(); ++r)
        grid.setCellText(0, r, QString::number(r - offset));
}

void StandInTableRoutines::load(ReportGridModel &grid)
{
    if (isList())
        TableStore::loadListTable(db(), table().dbTable(), m_fields, totalRow() - 2, grid);
    else
        TableStore::loadFixedForm(db(), table().dbTable(), m_fields, grid);
    numberLines(grid);
}

void StandInTableRoutines::recompute(ReportGridModel &grid)
{
    if (!isList())
        return;
    for (const StoredField &f : m_fields) {
        if (f.kind != ColumnKind::Money && f.kind != ColumnKind::Count)
            continue;
        Currency sum;
        for (int r = firstEnteredRow(); r < grid.rowCount(); ++r) {
            const std::optional<Currency> value = Currency::parse(grid.cellText(f.gridColumn, r));
            if (!value)
                throw QzError(QStringLiteral("数字不合法"));
            sum += *value;
        }
        grid.setCellText(f.gridColumn, totalRow(),
                         sum.format(f.kind == ColumnKind::Money ? Currency::Format::Money : Currency::Format::Count));
    }
}

CellEditor StandInTableRoutines::editor(const ReportGridModel &, int column, int row) const
{
    const StoredField *field = fieldAt(column);
    if (!field || row < firstEnteredRow())
        return CellEditor::readOnly();
    switch (field->kind) {
    case ColumnKind::Money:
        return CellEditor::of(edFloatEditBtn);
    case ColumnKind::Date:
        return CellEditor::of(edDateEdit);
    case ColumnKind::Text:
        return CellEditor::of(edNormal);
    default:
        return CellEditor::of(edNumeric);
    }
}

void StandInTableRoutines::style(const ReportGridModel &grid, int column, int row, CellStyle &style) const
{
    style.fontFamily = QStringLiteral("宋体");
    style.bold = false;
    const StoredField *field = fieldAt(column);
    if (row < grid.fixedRows() || column == 0 || !field) {
        style.align = CellStyle::Align::Center;
        return;
    }
    const bool amount = field->kind == ColumnKind::Money;
    const bool number = amount || field->kind == ColumnKind::Count || field->kind == ColumnKind::Days
                        || field->kind == ColumnKind::Integer;
    style.align = number ? CellStyle::Align::Right
                  : field->kind == ColumnKind::Date ? CellStyle::Align::Center
                                                     : CellStyle::Align::Left;
    if (amount)
        style.form = CellStyle::Form::Money;
    if (isList() && row == totalRow()) {
        if (amount || field->kind == ColumnKind::Count)
            style.fill = CellColors::Aqua;
    } else if (row >= firstEnteredRow()) {
        style.fill = CellColors::White;
    }
}

void StandInTableRoutines::save(ReportGridModel &grid)
{
    if (!isList()) {
        TableStore::saveFixedForm(db(), table(), m_fields, grid);
        return;
    }
    grid.setCellText(1, totalRow(), QStringLiteral("合计"));
    TableStore::replaceListTable(db(), table(), m_fields, totalRow(), grid);
}

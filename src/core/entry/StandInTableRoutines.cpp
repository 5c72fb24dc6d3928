/*
 * Shows and stores the single record of a fixed form, taking the grid's shape from the table
 * schema. The constructor turns the schema's columns into m_fields once; layout, load, editor,
 * style and save then work from that list. Grid column n belongs to m_fields[n - 1], column 0
 * holds the line number and row 0 the column names.
 */
#include "core/entry/StandInTableRoutines.h"

#include "core/data/TableSchema.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ReportGridModel.h"

StandInTableRoutines::StandInTableRoutines(const EntryTableContext &context, GridOptions options)
    : ReportTableRoutines(context), m_options(options)
{
    // A table not stored in this year (表十一 before 2013) is shown with the columns of its first stored year.
    const ReportVariant variant = table().isStoredIn(year())
                                      ? traits().variant
                                      : YearBreakpoints::variantOf(QString(), table().firstStoredYear);
    const TableSchema *schema = TableSchema::find(table().dbTable());
    for (const ColumnMetadata &c : schema->columns()) {
        // Columns that the chosen variant does not use are left out. nLineID gets no column
        // either, column 0 being the line number.
        if (c.name == QLatin1String("nLineID") || !c.usedIn.testFlag(variant))
            continue;
        // The size is read before the entry goes in, so the first field gets column 1 and skipped
        // columns leave no gap. The last value is the record's grid row.
        m_fields << StoredField{c.name, c.kind, int(m_fields.size()) + 1, 1};
    }
}

// Null for column 0 and for anything past the last field, so callers test the pointer before
// reading its kind.
const StoredField *StandInTableRoutines::fieldAt(int column) const
{
    return column >= 1 && column <= m_fields.size() ? &m_fields[column - 1] : nullptr;
}

void StandInTableRoutines::layout(ReportGridModel &grid)
{
    grid.setColumnCount(int(m_fields.size()) + 1);
    grid.setRowCount(2);
    grid.setFixedRows(1);
    grid.setFixedColumns(1);
    grid.setColumnWidth(0, 40);
    for (int c = 1; c < grid.columnCount(); ++c)
        grid.setColumnWidth(c, 120);
    ColumnWidths::read(db(), table().gridNumber(), grid);
    grid.setCellText(0, 0, QStringLiteral("行次"));
    for (const StoredField &f : m_fields)
        grid.setCellText(f.gridColumn, 0, f.column);
    numberLines(grid);
}

void StandInTableRoutines::numberLines(ReportGridModel &grid) const
{
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.setCellText(0, r, QString::number(r));
}

void StandInTableRoutines::load(ReportGridModel &grid)
{
    TableStore::loadFixedForm(db(), table().dbTable(), m_fields, grid);
    // Numbered again here so that column 0 fits the rows the grid has after the load.
    numberLines(grid);
}

void StandInTableRoutines::recompute(ReportGridModel &)
{
    // Nothing is computed until the table's own computation comes.
}

CellEditor StandInTableRoutines::editor(const ReportGridModel &, int column, int row) const
{
    const StoredField *field = fieldAt(column);
    if (!field || row < 1)
        return CellEditor::readOnly();
    switch (field->kind) {
    case ColumnKind::Money:
        return CellEditor::of(edFloatEditBtn);
    case ColumnKind::Date:
        return CellEditor::of(edDateEdit);
    case ColumnKind::Text:
        return CellEditor::of(edNormal);
    // Count, Days and Integer columns end up here.
    default:
        return CellEditor::of(edNumeric);
    }
}

void StandInTableRoutines::style(const ReportGridModel &grid, int column, int row, CellStyle &style) const
{
    style.fontFamily = QStringLiteral("宋体");
    style.bold = false;
    const StoredField *field = fieldAt(column);
    // Headings and the line number leave here centred, before the white fill and the money form.
    // The test also keeps a null field from being read below.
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
    style.fill = CellColors::White;
}

void StandInTableRoutines::save(ReportGridModel &grid)
{
    TableStore::saveFixedForm(db(), table(), m_fields, grid);
}

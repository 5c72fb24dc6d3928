/*
 * Drives a fixed form entirely from its description: the constructor turns the described cells
 * into the field lists for loading and storing, and the other methods walk the description's
 * texts, merges, formulas and blocks. Layout comes before loading, since it sizes and empties the
 * grid and writes the captions. Amounts live only as cell texts; recompute reads them and writes
 * its results back to the grid, from which save stores them. Editing and drawing look a cell up by
 * position, counting a merged area as one cell.
 */
#include "core/entry/FixedFormRoutines.h"

#include "core/data/TableSchema.h"
#include "core/entry/CellAmount.h"
#include "core/entry/ColumnWidths.h"
#include "core/grid/ReportGridModel.h"

using Role = FixedFormDescription::Role;

FixedFormRoutines::FixedFormRoutines(const EntryTableContext &context, FixedFormDescription desc)
    : ReportTableRoutines(context), m_desc(std::move(desc))
{
    // The kind of each value comes from the table's schema, so a description names the column only
    // and every name in it has to exist there.
    const TableSchema *schema = TableSchema::find(table().dbTable());
    for (const FixedFormDescription::Cell &cell : m_desc.cells) {
        const bool shown = cell.column != FixedFormDescription::NoCell;
        StoredField field{cell.stored, schema->column(cell.stored)->kind, shown ? cell.column : StoredField::NoCell,
                          shown ? cell.row : 0};
        field.shownAs = cell.shownAs;
        m_stored << field;
        // The loaded fields are a subset of the stored ones: a cell without a place in the grid,
        // or one marked as not loaded, is still stored but never filled from the record.
        if (shown && cell.loaded)
            m_loaded << field;
    }
}

// Returns null for captions and other positions that hold no value; callers treat these as neither
// editable nor coloured.
const FixedFormDescription::Cell *FixedFormRoutines::cellAt(const ReportGridModel &grid, int column, int row) const
{
    // Any cell of a merge is its top-left cell.
    const QRect merge = grid.mergeAt(column, row);
    column = merge.left();
    row = merge.top();
    for (const FixedFormDescription::Cell &cell : m_desc.cells)
        if (cell.column == column && cell.row == row)
            return &cell;
    return nullptr;
}

// The line id is ignored because the form has a single record. Only loaded fields are searched,
// without regard to case, so a column that is stored but not loaded gives no cell.
std::optional<QPoint> FixedFormRoutines::storedCell(const QString &column, int) const
{
    for (const StoredField &f : m_loaded)
        if (f.gridColumn != StoredField::NoCell && f.column.compare(column, Qt::CaseInsensitive) == 0)
            return QPoint(f.gridColumn, f.gridRow);
    return std::nullopt;
}

// Builds a readable place for messages from what the user sees. With "3" in column 1 and "Travel"
// in column 0 of the row, a cell in column 2 starts as 行次3（Travel）; with neither text, a cell in
// row 4 starts as 第5行.
QString FixedFormRoutines::cellPlace(const ReportGridModel &grid, int column, int row) const
{
    const auto isNumber = [](const QString &text) {
        bool whole = false;
        text.trimmed().toInt(&whole);
        return whole;
    };
    // The line by the form's own texts left of the cell: the nearest 行次, and the caption left of it.
    const FixedFormDescription::Text *number = nullptr;
    const FixedFormDescription::Text *caption = nullptr;
    for (const FixedFormDescription::Text &t : m_desc.texts)
        if (t.row == row && t.column < column && isNumber(t.text) && (!number || t.column > number->column))
            number = &t;
    // The search stops left of the line number when there is one, so a text standing between the
    // number and the cell is not taken for the caption.
    for (const FixedFormDescription::Text &t : m_desc.texts)
        if (t.row == row && t.column < (number ? number->column : column) && !t.text.trimmed().isEmpty()
            && !isNumber(t.text) && (!caption || t.column > caption->column))
            caption = &t;
    QString place = number ? QStringLiteral("行次%1").arg(number->text.trimmed()) : QStringLiteral("第%1行").arg(row + 1);
    if (caption)
        place += QStringLiteral("（%1）").arg(caption->text.trimmed());
    // The column by the header rows: its heading and 栏次.
    QStringList heading;
    QString columnNumber;
    for (int r = 0; r < m_desc.centredRows; ++r) {
        // A heading merged over several columns or rows has its text in the top-left cell only.
        // Reading it through the merge finds it from any column below, and the duplicate test
        // keeps a heading that spans two header rows from being named twice.
        const QRect merge = grid.mergeAt(column, r);
        const QString text = grid.cellText(merge.left(), merge.top()).trimmed();
        if (text.isEmpty() || heading.contains(text))
            continue;
        if (isNumber(text))
            columnNumber = text;
        else if (text != QLatin1String("栏次"))
            heading << text;
    }
    if (!heading.isEmpty())
        place += QLatin1Char(' ') + heading.join(QLatin1Char(' '));
    if (!columnNumber.isEmpty())
        place += QStringLiteral("（栏次%1）").arg(columnNumber);
    return place;
}

void FixedFormRoutines::layout(ReportGridModel &grid)
{
    grid.clearMerges();
    grid.setColumnCount(m_desc.columns);
    grid.setRowCount(m_desc.rows);
    grid.setFixedRows(m_desc.fixedRows);
    grid.setFixedColumns(0);
    for (int c = 0; c < m_desc.widths.size(); ++c)
        grid.setColumnWidth(c, m_desc.widths[c]);
    // Saved widths are read last so that they win over the description's defaults.
    ColumnWidths::read(db(), table().gridNumber(), grid);
    // Emptying every cell first clears values left from earlier use of the grid, including cells
    // that neither a text nor a load will fill.
    for (int r = 0; r < m_desc.rows; ++r)
        for (int c = 0; c < m_desc.columns; ++c)
            grid.setCellText(c, r, QString());
    for (const FixedFormDescription::Text &t : m_desc.texts)
        grid.setCellText(t.column, t.row, t.text);
    for (const QRect &m : m_desc.merges)
        grid.mergeCells(m.x(), m.y(), m.width(), m.height());
}

LoadNotes FixedFormRoutines::load(ReportGridModel &grid)
{
    return TableStore::loadFixedForm(db(), table().dbTable(), m_loaded, grid);
}

// Formulas run in list order, so a grand total has to come after the subtotals it reads.
void FixedFormRoutines::recompute(ReportGridModel &grid)
{
    for (const FixedFormDescription::Formula &f : m_desc.formulas) {
        Currency value;
        for (const FixedFormDescription::Term &t : f.terms) {
            // All terms are read before the target is written: 100 with sign 1 and 30 with sign -1
            // give 70, and a term that throws leaves the target's old text standing.
            const Currency term = CellAmount::read(grid, t.column, t.row, t.dash);
            value = t.sign < 0 ? value - term : value + term;
        }
        CellAmount::write(grid, f.column, f.row, value);
    }
}

CellEditor FixedFormRoutines::editor(const ReportGridModel &grid, int column, int row) const
{
    if (m_desc.plainTypingEverywhere)
        return CellEditor::of(edNormal);
    // Computed and merely shown cells are refused just like captions, so typing reaches only the
    // cells whose role is entered.
    const FixedFormDescription::Cell *cell = cellAt(grid, column, row);
    if (!cell || cell->role != Role::Entered)
        return CellEditor::readOnly();
    CellEditor chosen = CellEditor::of(cell->editor);
    // A figure shown as a whole number takes none with decimals: the cell would show another figure than it stores.
    if (cell->editor == edFloatEditBtn && cell->shownAs == Currency::Format::Count)
        chosen.countCellName = cellName(grid, column, row);
    return chosen;
}

void FixedFormRoutines::style(const ReportGridModel &grid, int column, int row, CellStyle &style) const
{
    if (m_desc.plainFont) {
        style.textColor = CellColors::Black;
        style.bold = false;
    }
    // Header rows are centred first; below them a column without an alignment of its own falls to
    // the left. Blocks come afterwards because they override both.
    style.align = row < m_desc.centredRows ? CellStyle::Align::Center
                                           : m_desc.columnAlign.value(column, CellStyle::Align::Left);
    for (const FixedFormDescription::Block &block : m_desc.blocks) {
        if (block.cells.contains(column, row)) {
            style.align = block.align;
            style.form = block.form;
            break;
        }
    }
    const FixedFormDescription::Cell *cell = cellAt(grid, column, row);
    // Captions and empty positions stop here and keep the grid's fill.
    if (!cell)
        return;
    if (cell->role == Role::Entered) {
        if (cell->coloured)
            style.fill = CellColors::White;
        style.form = cell->form;
    } else if (cell->role == Role::Computed && cell->coloured) {
        style.fill = CellColors::Aqua;
    }
}

void FixedFormRoutines::save(ReportGridModel &grid)
{
    // Takes the full field list, including the cells that have no place in the grid, so those
    // columns are written too.
    TableStore::saveFixedForm(db(), table(), m_stored, grid);
}

// The result tells the caller whether the grid was filled, and so whether the form has to be
// stored a second time. It reads through the same year connection that save writes to.
bool FixedFormRoutines::fillFromStoredTables(ReportGridModel &grid)
{
    if (!m_desc.fillFromStoredTables)
        return false;
    m_desc.fillFromStoredTables(grid, db());
    return true;
}

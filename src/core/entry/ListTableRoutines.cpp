/*
 * Drives one list table through the grid by its description: the constructor cuts the columns to
 * those of the year's variant, and from then on a column's index in the description is its grid
 * column. Layout builds the captions and the total line, load puts the records under them, and the
 * totals object keeps the sums as lines are edited, added or removed. Those steps hand it the
 * grid's revision from before the change, so it has to be read first. Save recomputes in full
 * before it stores. Old-version data takes its own path in loading, editing and recomputing.
 */
#include "core/entry/ListTableRoutines.h"

#include "core/common/QzError.h"
#include "core/data/ReportTable.h"
#include "core/data/TableSchema.h"
#include "core/entry/CellAmount.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/ProjectListImport.h"
#include "core/entry/TableSaveError.h"
#include "core/grid/ReportGridModel.h"

#include <algorithm>
#include <optional>

using Role = ListTableColumn::Role;
using Sum = ListTableColumn::Sum;

// The members are initialised in the order they are declared, so m_desc already holds the
// description when m_totals is made from it; the parameter has been moved from by then. The
// columns are cut down only afterwards, in the body. If grid column 3 is dropped, the former
// column 4 becomes column 3.
ListTableRoutines::ListTableRoutines(const EntryTableContext &context, ListTableDescription desc)
    : ReportTableRoutines(context), m_desc(std::move(desc)), m_totals(m_desc)
{
    m_desc.columns.removeIf([this](const ListTableColumn &c) { return !inVariant(c.stored); });
    m_desc.derived.removeIf([this](const ListTableDescription::DerivedField &f) { return !inVariant(f.stored); });
}

// A column that is not stored belongs to any variant, so it survives the cut. A stored name the
// schema does not know counts as unused and its column is left out. The table itself must have a
// schema.
bool ListTableRoutines::inVariant(const QString &stored) const
{
    if (stored.isEmpty())
        return true;
    const ColumnMetadata *column = TableSchema::find(table().dbTable())->column(stored);
    return column && column->usedIn.testFlag(traits().variant);
}

// The grid column goes into the field explicitly because the list skips unstored columns: with
// column 0 unstored, the first field carries column 1. The schema lookup finds each name, since
// the constructor removed the columns it does not know.
QList<StoredField> ListTableRoutines::columnFields() const
{
    const TableSchema *schema = TableSchema::find(table().dbTable());
    QList<StoredField> fields;
    for (int c = 0; c < m_desc.columns.size(); ++c) {
        const ListTableColumn &column = m_desc.columns[c];
        if (column.stored.isEmpty())
            continue;
        StoredField field{column.stored, schema->column(column.stored)->kind, c, 0, column.storedAs};
        field.showsEmptyDate = column.showsEmptyDate;
        fields << field;
    }
    return fields;
}

void ListTableRoutines::layout(ReportGridModel &grid)
{
    const int columns = int(m_desc.columns.size());
    grid.clearMerges();
    grid.setColumnCount(columns);
    // Rows 0 to totalRow only, so a freshly laid out grid has no data line.
    grid.setRowCount(m_desc.firstLine());
    grid.setFixedRows(m_desc.fixedRows);
    grid.setFixedColumns(m_desc.fixedColumns);
    for (int c = 0; c < columns; ++c) {
        // A widths list shorter than the columns yields 0 for the rest, which leaves them at the
        // grid's default width.
        const int width = m_desc.widthsByIndex.isEmpty() ? m_desc.columns[c].width : m_desc.widthsByIndex.value(c);
        if (width > 0)
            grid.setColumnWidth(c, width);
    }
    // Read after the description's widths, so that a width it sets for this grid takes their
    // place.
    ColumnWidths::read(db(), table().gridNumber(), grid);

    const int numberRow = m_desc.totalRow - 1;
    // Counts the numbered columns, not the grid columns: if columns 0 and 2 are numbered and 1 is
    // not, they show 1 and 2. The number is written after the captions and so replaces a caption
    // given for the same row.
    int number = 0;
    for (int c = 0; c < columns; ++c) {
        const ListTableColumn &column = m_desc.columns[c];
        for (int r = 0; r < column.captions.size() && r < m_desc.totalRow; ++r)
            if (!column.captions[r].isEmpty())
                grid.setCellText(c, r, column.captions[r]);
        if (column.numbered)
            grid.setCellText(c, numberRow, QString::number(++number));
        // The total line's number is 2 wherever it stands, because its row less the row offset is
        // totalRow - (totalRow - 2).
        const QString total = column.role == Role::LineNumber ? QStringLiteral("2") : column.totalText;
        grid.setCellText(c, m_desc.totalRow, total);
    }
    for (const QRect &m : m_desc.merges)
        grid.mergeCells(m.x(), m.y(), m.width(), m.height());
}

LoadNotes ListTableRoutines::load(ReportGridModel &grid)
{
    // The line-number columns show the stored nLineID, so a row that no record holds stays empty.
    QList<StoredField> fields;
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].role == Role::LineNumber)
            fields << StoredField{QStringLiteral("nLineID"), ColumnKind::Integer, c};
    if (!isOldVersionData()) {
        LoadNotes notes =
            TableStore::loadListTable(db(), table().dbTable(), fields + columnFields(), m_desc.rowOffset(), grid);
        // A total too large for an amount does not stop the load; it is reported as one more note.
        // The point holds the column in x and the row in y, so they are swapped into the note's
        // row-first order.
        if (const std::optional<QPoint> beyond = totalBeyondAmount(grid))
            notes.push_back({beyond->y(), beyond->x(), {}, {}, {}, LoadNote::Cause::TotalBeyond, ColumnKind::Money});
        return notes;
    }
    // Old-version data numbers its lines by row and its first record is the total line, whatever it stores as
    // its project number.
    LoadNotes notes =
        TableStore::loadCountedListTable(db(), table().dbTable(), fields + columnFields(), m_desc.rowOffset(), grid);
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].role != Role::LineNumber && !m_desc.columns[c].totalText.isEmpty())
            grid.setCellText(c, m_desc.totalRow, m_desc.columns[c].totalText);
    return notes;
}

bool ListTableRoutines::isOldVersionData() const
{
    return traits().variant == ReportVariant::OldVersionData;
}

ListTableRoutines::~ListTableRoutines() = default;

void ListTableRoutines::recompute(ReportGridModel &grid)
{
    // Old-version data is only shown: its cells stay as loaded or typed.
    if (!isOldVersionData())
        m_totals.recompute(grid);
}

void ListTableRoutines::recomputeEdit(ReportGridModel &grid, int column, int row, quint64 revisionBefore)
{
    if (!isOldVersionData())
        m_totals.cellEdited(grid, column, row, revisionBefore);
}

// Called before the grid is touched, so a refusal leaves it as it was. With two places left,
// adding 2 passes and adding 3 is refused, naming 2 as what still fits. A table already over the
// limit would give a negative number, which is shown as 0.
void ListTableRoutines::refuseBeyondLimit(const ReportGridModel &grid, qsizetype adding, const QString &command) const
{
    const int lines = ListTableRows::linesOf(m_desc, grid);
    if (lines + adding <= ListTableRows::mostLines)
        return;
    throw QzError(QStringLiteral("%1，还能增加 %2 行：%3")
                      .arg(ListTableRows::limitText(table().reportName, lines))
                      .arg(std::max(0, ListTableRows::mostLines - lines))
                      .arg(command));
}

void ListTableRoutines::appendLine(ReportGridModel &grid)
{
    refuseBeyondLimit(grid, 1, QStringLiteral("不能再增行。"));
    // The revision has to be read before the row is added, since the totals are told what the grid
    // was before this one step.
    const quint64 before = grid.revision();
    ListTableRows(m_desc, grid).append();
    m_totals.lineInserted(grid, grid.rowCount() - 1, before);
}

int ListTableRoutines::insertLine(ReportGridModel &grid, int row)
{
    refuseBeyondLimit(grid, 1, QStringLiteral("不能再插行。"));
    const quint64 before = grid.revision();
    // The new line can land elsewhere than asked: a row that is no data line makes it an append.
    // The totals therefore get the row returned, not the one passed in.
    const int inserted = ListTableRows(m_desc, grid).insertAt(row);
    m_totals.lineInserted(grid, inserted, before);
    return inserted;
}

bool ListTableRoutines::removeLine(ReportGridModel &grid, int row)
{
    const quint64 before = grid.revision();
    if (!ListTableRows(m_desc, grid).remove(row))
        return false;
    // The row now holds the line that followed the removed one, or lies past the end if it was the
    // last.
    if (!isOldVersionData())
        m_totals.lineRemoved(grid, row, before);
    return true;
}

void ListTableRoutines::sortLines(ReportGridModel &grid, bool ascending)
{
    // The figures kept hold by line: the grid's new revision tells the totals that the lines moved.
    ListTableRows(m_desc, grid).sort(ascending);
}

// The sheet is turned into lines and their number checked before the first is put into the grid,
// so a refused import adds none of them. The same first row goes to both steps, as the lines are
// made for the rows they will stand in.
int ListTableRoutines::appendProjectList(ReportGridModel &grid, const SheetArea &sheet)
{
    const int first = grid.rowCount();
    const QList<QStringList> added = ProjectListImport::lines(m_desc, sheet, first);
    refuseBeyondLimit(grid, added.size(),
                      QStringLiteral("导入的文件有 %1 个项目，一个也没有导入。").arg(added.size()));
    ProjectListImport::put(added, first, grid);
    recompute(grid);
    return int(added.size());
}

namespace {
// The text of a merged block is read from its top left cell, so a cell covered by the block
// answers with the block's caption.
QString shownAt(const ReportGridModel &grid, int column, int row)
{
    const QRect merge = grid.mergeAt(column, row);
    return grid.cellText(merge.left(), merge.top()).trimmed();
}
} // namespace

QString ListTableRoutines::columnPlace(const ReportGridModel &grid, int column) const
{
    // The column as the caption rows head it, with its 栏次 where that is a number.
    const int numberRow = m_desc.totalRow - 1;
    QStringList heading;
    // A caption merged over two rows is read once per row but joined once, as the heading already
    // contains it.
    for (int r = 0; r < numberRow; ++r)
        if (const QString caption = shownAt(grid, column, r); !caption.isEmpty() && !heading.contains(caption))
            heading << caption;
    QString place = heading.join(QLatin1Char(' '));
    const QString number = shownAt(grid, column, numberRow);
    bool numbered = false;
    number.toInt(&numbered);
    if (numbered)
        place += QStringLiteral("（栏次%1）").arg(number);
    return place;
}

QString ListTableRoutines::cellPlace(const ReportGridModel &grid, int column, int row) const
{
    const int numberRow = m_desc.totalRow - 1;
    const auto shown = [&](int c, int r) { return shownAt(grid, c, r); };
    const QString place = columnPlace(grid, column);
    // The line by its 行次 and, in the half of the cell, what names it: the column right of its 行次 (项目号, 单位或
    // 个人), else the one after (项目名称).
    QString line = QStringLiteral("行次%1").arg(row - m_desc.rowOffset());
    // A table may have two halves side by side, each with its own line number. The last
    // line-number column at or left of the cell wins: with such columns at 0 and 5, a cell in
    // column 7 belongs to 5. Columns 6 and 7 are then tried for a name, and 7 is passed over
    // because it is the cell itself.
    int lineNumber = 0;
    for (int c = 0; c <= column && c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].role == Role::LineNumber)
            lineNumber = c;
    if (row == m_desc.totalRow) {
        line += QStringLiteral("（合计）");
    } else {
        for (int c = lineNumber + 1; c <= lineNumber + 2 && c < m_desc.columns.size(); ++c) {
            const QString name = grid.cellText(c, row).trimmed();
            if (c != column && !name.isEmpty() && m_desc.columns[c].role == Role::Entered) {
                // The label is the caption directly above the 栏次 row, the lowest heading of that
                // column.
                line += QStringLiteral("（%1“%2”）").arg(shown(c, numberRow - 1), name);
                break;
            }
        }
    }
    return line + QLatin1Char(' ') + place;
}

std::optional<QPoint> ListTableRoutines::storedCell(const QString &column, int lineId) const
{
    // Old-version data places its lines by their order, not by their numbers.
    if (isOldVersionData() || lineId < 2 || lineId > ReportTable::highestLineNumber)
        return std::nullopt;
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].stored.compare(column, Qt::CaseInsensitive) == 0)
            return QPoint(c, lineId + m_desc.rowOffset());
    return std::nullopt;
}

std::optional<QPoint> ListTableRoutines::totalBeyondAmount(const ReportGridModel &grid) const
{
    if (isOldVersionData())
        return std::nullopt;
    // The full recompute on a copy: the grid keeps the totals as they were loaded or typed.
    ReportGridModel copy;
    copy.setColumnCount(grid.columnCount());
    copy.setRowCount(grid.rowCount());
    copy.changeTogether([&] {
        for (const QRect &m : grid.merges())
            copy.mergeCells(m.x(), m.y(), m.width(), m.height());
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                if (const QString &text = grid.cellText(c, r); !text.isEmpty())
                    copy.setCellText(c, r, text);
    });
    // A totals object of its own, so that what m_totals keeps about the real grid is not disturbed
    // by work on the copy.
    ListTableTotals totals(m_desc);
    try {
        totals.recompute(copy);
    } catch (const TotalBeyondAmount &e) {
        return QPoint(e.column(), e.row());
    } catch (const UnreadableCellText &) {
    }
    return std::nullopt;
}

CellEditor ListTableRoutines::editor(const ReportGridModel &grid, int column, int row) const
{
    // Old-version data takes plain typing everywhere below the frozen rows, and keeps none of it.
    if (isOldVersionData())
        return row >= grid.fixedRows() ? CellEditor::of(edNormal) : CellEditor::readOnly();
    // This covers the captions and the total line too, and it must come before the column is
    // looked up by its index.
    if (row < m_desc.firstLine() || column < 0 || column >= m_desc.columns.size())
        return CellEditor::readOnly();
    const ListTableColumn &c = m_desc.columns[column];
    if (!c.editor)
        return CellEditor::readOnly();
    if (*c.editor == edComboList)
        return CellEditor::of(edComboList, c.choices);
    CellEditor chosen = CellEditor::of(*c.editor);
    // Editors of counted columns also carry the cell's name.
    if (c.sum == Sum::Count)
        chosen.countCellName = cellName(grid, column, row);
    return chosen;
}

void ListTableRoutines::style(const ReportGridModel &, int column, int row, CellStyle &style) const
{
    if (!m_desc.fontFamily.isEmpty())
        style.fontFamily = m_desc.fontFamily;
    style.textColor = CellColors::Black;
    style.bold = false;
    if (row < m_desc.totalRow) {
        style.align = CellStyle::Align::Center;
        return;
    }
    if (column < 0 || column >= m_desc.columns.size()) {
        style.align = CellStyle::Align::Left;
        return;
    }
    const ListTableColumn &c = m_desc.columns[column];
    style.align = c.align;
    if (c.role == Role::LineNumber) {
        if (m_desc.lineNumberFill)
            style.fill = *m_desc.lineNumberFill;
        return;
    }
    if (row == m_desc.totalRow) {
        // A list in the description replaces the rule by sums altogether: with columns 4 and 5
        // listed, a summed column 6 is drawn like the rest of the total line.
        const bool computed = m_desc.totalsDrawnComputed.isEmpty() ? c.sum != Sum::None
                                                                   : m_desc.totalsDrawnComputed.contains(column);
        if (computed) {
            style.fill = CellColors::Aqua;
            style.form = c.totalForm;
            if (m_desc.totalsPlacedAsTyped)
                style.placement = CellStyle::Placement::ByCellText;
        } else if (m_desc.totalFill) {
            style.fill = *m_desc.totalFill;
        }
        return;
    }
    style.fill = c.role == Role::LineTotal ? CellColors::Aqua : CellColors::White;
    style.form = c.lineForm;
}

// The order matters: the totals first, then the fixed texts over them, then the rows as the grid
// shows them. A total that does not fit or a text that cannot be read leaves through a
// TableSaveError with its cell and text, before the store is reached.
void ListTableRoutines::save(ReportGridModel &grid)
{
    // Whatever wrote the grid since the last recompute (a load, a sort), the totals stored are a full recompute's.
    // One that ends early stores nothing: the cells after it hold what they held, a sum's mark among them.
    try {
        m_totals.recompute(grid);
    } catch (const TotalBeyondAmount &e) {
        throw TableSaveError(TableStore::insertFailure(table()),
                             TableSaveError::Cell{e.column(), e.row(), grid.cellText(e.column(), e.row()),
                                                  QStringLiteral("合计超出金额能容纳的范围，不能保存！")});
    } catch (const UnreadableCellText &e) {
        throw TableSaveError(TableStore::insertFailure(table()),
                             TableSaveError::unstorable(e.column(), e.row(), grid.cellText(e.column(), e.row()),
                                                        e.why()));
    }
    for (int c = 0; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].role != Role::LineNumber && !m_desc.columns[c].totalText.isEmpty())
            grid.setCellText(c, m_desc.totalRow, m_desc.columns[c].totalText);
    QList<StoredField> fields = columnFields();
    const TableSchema *schema = TableSchema::find(table().dbTable());
    for (const ListTableDescription::DerivedField &f : m_desc.derived) {
        // A derived field reads the same grid cell as its source column but converts it by its own
        // function, so one cell fills two database columns. The source must be among the kept
        // columns, as its position is used as the grid column.
        const auto source = std::find_if(m_desc.columns.cbegin(), m_desc.columns.cend(),
                                         [&f](const ListTableColumn &c) { return c.stored == f.source; });
        fields << StoredField{f.stored, schema->column(f.stored)->kind, int(source - m_desc.columns.cbegin()), 0,
                              f.storedAs};
    }
    TableStore::replaceListTable(db(), table(), fields, m_desc.totalRow, grid);
}

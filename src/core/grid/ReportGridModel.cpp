/*
 * Holds a grid's texts, merges, frozen lines and widths, and serves them to Qt's views. The texts
 * are one string list per row, grown as they are written and independent of the row and column
 * counts, so a text can lie outside the shown grid. A cell under a merge reads and writes the
 * merge's top left text. A view's edit goes through setData, which asks commitRefusal and then
 * userEdit, and userEdit announces it with cellEdited; program writes go through setCellText and
 * skip the editor's rules. m_revision rises with changes to texts, sizes and merges, and
 * m_mergesEnd has to be renewed by noteMerges whenever the merges change.
 */
#include "core/grid/ReportGridModel.h"

#include "core/common/Currency.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Optional sign, digits, optional decimals: the only form a number is drawn formatted from.
bool isPlainNumber(const QString &text)
{
    // Takes "-12.5", ".5" and "3."; "1,200" and "1e3" do not match and are drawn as they stand.
    static const QRegularExpression plain(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$)"));
    return plain.match(text).hasMatch();
}

constexpr int defaultColumnWidth = 64;

} // namespace

ReportGridModel::ReportGridModel(QObject *parent) : QAbstractTableModel(parent) {}

// The reference points into the stored texts, so copy it before writing to the grid.
const QString &ReportGridModel::cellText(int column, int row) const
{
    if (row >= m_mergesEnd)
        return storedText(column, row);
    const QRect merge = mergeAt(column, row);
    return storedText(merge.left(), merge.top());
}

const QString &ReportGridModel::storedText(int column, int row) const
{
    // Static because a reference to it is returned for a row or column that holds no text yet.
    static const QString none;
    if (row < 0 || column < 0 || row >= m_texts.size())
        return none;
    const QStringList &line = m_texts.at(row);
    return column < line.size() ? line.at(column) : none;
}

void ReportGridModel::setCellText(int column, int row, const QString &text)
{
    if (column < 0 || row < 0)
        return;
    // Below the lowest merge a cell is its own: a list's lines are written without searching the merges.
    const QRect merge = row >= m_mergesEnd ? QRect(column, row, 1, 1) : mergeAt(column, row);
    // An equal text raises neither the revision nor a signal.
    if (storedText(merge.left(), merge.top()) == text)
        return;
    store(merge.left(), merge.top(), text);
    emitCellChanged(merge);
}

// Counts up from firstNumber: with firstRow 2 and firstNumber 1, row 2 gets "1" and row 5 gets
// "4".
void ReportGridModel::numberRows(int column, int firstRow, int firstNumber)
{
    if (column < 0 || firstRow < 0 || firstRow >= m_rows)
        return;
    if (firstRow < m_mergesEnd) { // rows under a merge share cells
        changeTogether([&] {
            for (int r = firstRow; r < m_rows; ++r)
                setCellText(column, r, QString::number(firstNumber + r - firstRow));
        });
        return;
    }
    // One revision step and one signal stand for the whole run, whether or not the numbers differ
    // from before.
    ++m_revision;
    if (m_texts.size() < m_rows)
        m_texts.resize(m_rows);
    // Each line's texts lie apart from the next line's: the cells a few lines on are fetched while this one is
    // written, or the renumbering of a long list waits on memory line by line.
    constexpr int ahead = 8;
    for (int r = firstRow; r < m_rows; ++r) {
        // The column is checked against the line's length so that the address stays inside its
        // texts.
        if (r + ahead < m_rows && column < m_texts.at(r + ahead).size())
            __builtin_prefetch(m_texts.at(r + ahead).constData() + column, 1);
        QStringList &line = m_texts[r];
        if (line.size() <= column)
            line.resize(column + 1);
        line[column] = QString::number(firstNumber + r - firstRow);
    }
    if (column < m_columns)
        emit dataChanged(index(firstRow, column), index(m_rows - 1, column));
}

// order[i] is the row, counted from firstRow, whose texts move to place i. With firstRow 3 and
// order {2, 0, 1}, row 3 gets the texts of row 5. It has to hold each number from 0 to n - 1 once,
// since a line is moved out when taken and a repeated number would find it emptied.
void ReportGridModel::permuteRows(int firstRow, int firstColumn, const QList<int> &order)
{
    const int n = int(order.size());
    if (firstRow < 0 || n == 0)
        return;
    // Rows under a merge share cells: they are rewritten cell by cell.
    const QRect rows(0, firstRow, std::numeric_limits<int>::max() / 2, n);
    // The rectangle is half of int's range wide, which covers merges in whatever column without
    // overflowing its right edge.
    if (std::any_of(m_merges.cbegin(), m_merges.cend(), [&](const QRect &m) { return m.intersects(rows); })) {
        GridRows::permuteRows(firstRow, firstColumn, order);
        emit rowsPermuted(firstRow, order);
        return;
    }
    ++m_revision;
    if (m_texts.size() < firstRow + n)
        m_texts.resize(firstRow + n);
    const int lead = std::max(firstColumn, 0);
    // What stays with each place: the texts left of firstColumn and those beyond the last column.
    QList<QStringList> left(n), right(n), moved(n);
    // Takes each line apart before one is put back. With 4 columns, firstColumn 1 and a line of 6
    // texts, 2 stay on the right, 1 stays on the left and the rest travels.
    for (int i = 0; i < n; ++i) {
        QStringList &line = m_texts[firstRow + i];
        if (line.size() > m_columns) {
            right[i] = line.mid(m_columns);
            line.resize(m_columns);
        }
        // An empty text is left in each slot, so the travelling texts keep their column numbers.
        for (int c = 0; c < lead && c < line.size(); ++c)
            left[i] << std::exchange(line[c], QString());
        moved[i] = std::move(line);
    }
    for (int i = 0; i < n; ++i) {
        QStringList line = std::move(moved[order[i]]);
        // The arriving line may be shorter than the texts that stayed on the left.
        if (line.size() < left[i].size())
            line.resize(left[i].size());
        for (int c = 0; c < left[i].size(); ++c)
            line[c] = std::move(left[i][c]);
        if (!right[i].isEmpty()) {
            // Padding to the column count puts the texts beyond it back at the columns they came
            // from.
            line.resize(m_columns);
            line += right[i];
        }
        m_texts[firstRow + i] = std::move(line);
    }
    // One change for the views.
    const int last = std::min(firstRow + n, m_rows) - 1;
    if (last >= firstRow && lead < m_columns)
        emit dataChanged(index(firstRow, lead), index(last, m_columns - 1));
    emit rowsPermuted(firstRow, order);
}

// Returns whether the text was accepted, which includes a text equal to the present one, though
// that sends no signal. The edit lands on the merge's top left cell, whose editor decides.
bool ReportGridModel::userEdit(int column, int row, const QString &text)
{
    const QRect merge = mergeAt(column, row);
    const CellEditor editor = cellEditor(merge.left(), merge.top());
    if (!editor.editable || column >= m_columns || row >= m_rows || column < 0 || row < 0)
        return false;
    // The match is exact, so an empty text passes only if it is one of the items.
    if (editor.kind == edComboList && !editor.items.contains(text))
        return false;
    if (cellText(merge.left(), merge.top()) == text)
        return true;
    // Read before store raises it, so that cellEdited hands its listeners the revision the edit
    // started from.
    const quint64 before = m_revision;
    store(merge.left(), merge.top(), text);
    emitCellChanged(merge);
    emit cellEdited(merge.left(), merge.top(), before);
    return true;
}

// Grows the rows and the line as needed and raises the revision even for an equal text. Callers
// make sure that column and row are not negative, and announce the change themselves.
void ReportGridModel::store(int column, int row, const QString &text)
{
    ++m_revision;
    if (m_texts.size() <= row)
        m_texts.resize(row + 1);
    QStringList &line = m_texts[row];
    if (line.size() <= column)
        line.resize(column + 1);
    line[column] = text;
}

void ReportGridModel::emitCellChanged(const QRect &merge)
{
    // A text stored outside the shown grid has no index a view could be told about.
    if (merge.left() >= m_columns || merge.top() >= m_rows)
        return;
    if (m_gathering > 0) {
        // Widens one rectangle around the changes: cells at column 1, row 2 and column 4, row 9
        // are announced as the whole block between them.
        m_gathered |= merge;
        return;
    }
    emit dataChanged(index(merge.top(), merge.left()),
                     index(std::min(merge.bottom(), m_rows - 1), std::min(merge.right(), m_columns - 1)));
}

// Calls may nest; the signal goes out when the outermost one ends.
void ReportGridModel::changeTogether(const std::function<void()> &writes)
{
    ++m_gathering;
    try {
        writes();
    } catch (...) {
        // Without this a throwing write would leave the counter raised and later changes would go
        // unannounced. The writes made before the throw are still announced.
        endGathering();
        throw;
    }
    endGathering();
}

void ReportGridModel::endGathering()
{
    if (--m_gathering > 0)
        return;
    // Clipped to the counts as they are now, since the writes may have shrunk the grid.
    const QRect changed = m_gathered & QRect(0, 0, m_columns, m_rows);
    // Emptied before the signal, so that a slot which gathers changes of its own starts afresh.
    m_gathered = QRect();
    if (!changed.isEmpty())
        emit dataChanged(index(changed.top(), changed.left()), index(changed.bottom(), changed.right()));
}

void ReportGridModel::emitAllChanged()
{
    if (m_rows > 0 && m_columns > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

// Dropped columns keep their texts in storage, and these show again when the count grows back.
void ReportGridModel::setColumnCount(int count)
{
    count = std::max(count, 0);
    if (count == m_columns)
        return;
    ++m_revision;
    if (count > m_columns) {
        beginInsertColumns({}, m_columns, count - 1);
        m_columns = count;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, count, m_columns - 1);
        m_columns = count;
        endRemoveColumns();
    }
    // The number of frozen columns is capped by the column count, so it may have changed too.
    emit frozenChanged();
}

// As with columns, texts of rows cut off here stay stored; removeGridRows is what deletes them.
void ReportGridModel::setRowCount(int count)
{
    count = std::max(count, 0);
    if (count == m_rows)
        return;
    ++m_revision;
    if (count > m_rows) {
        beginInsertRows({}, m_rows, count - 1);
        m_rows = count;
        endInsertRows();
    } else {
        beginRemoveRows({}, count, m_rows - 1);
        m_rows = count;
        endRemoveRows();
    }
    emit frozenChanged();
}

// row may equal the row count, which appends. Merges keep their positions while the texts move
// down.
void ReportGridModel::insertGridRows(int row, int count)
{
    if (row < 0 || row > m_rows || count <= 0)
        return;
    ++m_revision;
    // Past the last stored line there is nothing to shift, and the new rows read as empty.
    if (row < m_texts.size())
        m_texts.insert(row, count, QStringList());
    beginInsertRows({}, row, row + count - 1);
    m_rows += count;
    endInsertRows();
    emit frozenChanged();
}

void ReportGridModel::removeGridRows(int row, int count)
{
    if (row < 0 || count <= 0 || row >= m_rows)
        return;
    // With 10 rows, removing 5 from row 8 removes 2.
    count = std::min(count, m_rows - row);
    ++m_revision;
    // Fewer lines may be stored than the grid has rows, so the number removed is also limited by
    // what is stored.
    if (row < m_texts.size())
        m_texts.remove(row, std::min<qsizetype>(count, m_texts.size() - row));
    beginRemoveRows({}, row, row + count - 1);
    m_rows -= count;
    endRemoveRows();
    emit frozenChanged();
}

void ReportGridModel::exchangeGridRows(int row1, int row2, int firstColumn)
{
    if (row1 == row2 || row1 < 0 || row2 < 0)
        return;
    // Reaches beyond the column count when either row stores texts there, so hidden texts change
    // places too.
    const int last = std::max(m_columns, int(std::max(row1 < m_texts.size() ? m_texts.at(row1).size() : 0,
                                                      row2 < m_texts.size() ? m_texts.at(row2).size() : 0)));
    for (int c = std::max(firstColumn, 0); c < last; ++c) {
        // Copies, not references: the first store would overwrite the text the second one needs.
        const QString t1 = cellText(c, row1);
        const QString t2 = cellText(c, row2);
        store(c, row1, t2);
        store(c, row2, t1);
    }
    for (int r : {row1, row2})
        if (r < m_rows && m_columns > 0)
            emit dataChanged(index(r, 0), index(r, m_columns - 1));
}

// Empties the whole stored line, hidden columns included, and leaves the row in place. A merge
// that begins in a row above keeps its text.
void ReportGridModel::clearGridRow(int row)
{
    if (row < 0 || row >= m_texts.size())
        return;
    ++m_revision;
    m_texts[row].clear();
    if (row < m_rows && m_columns > 0)
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
}

void ReportGridModel::mergeCells(int column, int row, int columns, int rows)
{
    if (column < 0 || row < 0 || columns < 1 || rows < 1)
        return;
    const QRect block(column, row, columns, rows);
    // Dropping merges that touch the new block keeps merges from overlapping, which lets mergeAt
    // stop at its first hit. A block of one cell therefore just undoes the merge there. Covered
    // texts stay stored and show again afterwards.
    m_merges.removeIf([&](const QRect &m) { return m.intersects(block); });
    if (columns > 1 || rows > 1)
        m_merges.append(block);
    noteMerges();
    emit mergesChanged();
    emitAllChanged();
}

void ReportGridModel::clearMerges()
{
    if (m_merges.isEmpty())
        return;
    m_merges.clear();
    noteMerges();
    emit mergesChanged();
    emitAllChanged();
}

void ReportGridModel::noteMerges()
{
    ++m_revision;
    // One past the lowest merged row: a merge of rows 0 and 1 gives 2, and from row 2 on cellText
    // skips the search.
    m_mergesEnd = 0;
    for (const QRect &m : m_merges)
        m_mergesEnd = std::max(m_mergesEnd, m.bottom() + 1);
}

QRect ReportGridModel::mergeAt(int column, int row) const
{
    for (const QRect &m : m_merges)
        if (m.contains(column, row))
            return m;
    // An unmerged cell is its own block of one, so callers need no separate case.
    return QRect(column, row, 1, 1);
}

void ReportGridModel::setFixedRows(int count)
{
    if (count == m_fixedRows)
        return;
    // Keeps the number asked for; fixedRows caps it when read.
    m_fixedRows = std::max(count, 0);
    emit frozenChanged();
    emitAllChanged();
}

void ReportGridModel::setFixedColumns(int count)
{
    if (count == m_fixedColumns)
        return;
    m_fixedColumns = std::max(count, 0);
    emit frozenChanged();
    emitAllChanged();
}

int ReportGridModel::fixedRows() const
{
    // Leaves at least one row free to move: 5 frozen rows asked for in a grid of 3 give 2, and 5
    // again once the grid has grown. Without rows the inner value is -1 and the result 0.
    return std::max(0, std::min(m_fixedRows, m_rows - 1));
}

int ReportGridModel::fixedColumns() const
{
    return std::max(0, std::min(m_fixedColumns, m_columns - 1));
}

bool ReportGridModel::isFixed(int column, int row) const
{
    return row < fixedRows() || column < fixedColumns();
}

CellEditor ReportGridModel::cellEditor(int column, int row) const
{
    if (isFixed(column, row))
        return CellEditor::readOnly();
    // Without a choice function a cell outside the frozen lines is plain editable text.
    return m_editorChoice ? m_editorChoice(column, row) : CellEditor{};
}

bool ReportGridModel::takesTyping(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return false;
    // A cell covered by a merge takes no typing; only the merge's top left one can.
    return mergeAt(column, row).topLeft() == QPoint(column, row) && cellEditor(column, row).editable;
}

// Differs from takesTyping in the frozen columns alone, which are asked for their editor here as
// if let go.
bool ReportGridModel::takesTypingThawed(int column, int row) const
{
    if (column < 0 || row < fixedRows() || column >= m_columns || row >= m_rows)
        return false;
    return mergeAt(column, row).topLeft() == QPoint(column, row) && cellEditorThawed(column, row).editable;
}

CellEditor ReportGridModel::cellEditorThawed(int column, int row) const
{
    if (row < fixedRows())
        return CellEditor::readOnly();
    return m_editorChoice ? m_editorChoice(column, row) : CellEditor{};
}

void ReportGridModel::setStyler(Styler styler)
{
    m_styler = std::move(styler);
    emitAllChanged();
}

void ReportGridModel::setFont(const QString &family, int pixelSize)
{
    m_fontFamily = family;
    m_fontPixelSize = pixelSize;
    emitAllChanged();
}

void ReportGridModel::setFixedFont(const QString &family, int pixelSize, bool bold)
{
    m_fixedFontFamily = family;
    m_fixedFontPixelSize = pixelSize;
    m_fixedFontBold = bold;
    emitAllChanged();
}

CellStyle ReportGridModel::cellStyle(int column, int row) const
{
    CellStyle style;
    // The frozen-cell font is the frozen rows' own: a frozen column keeps the face of its cells, as a table freezes
    // and unfreezes its columns while the user works.
    if (row < fixedRows()) {
        style.fontFamily = m_fixedFontFamily;
        style.fontPixelSize = m_fixedFontPixelSize;
        style.bold = m_fixedFontBold;
    } else {
        style.fontFamily = m_fontFamily;
        style.fontPixelSize = m_fontPixelSize;
    }
    // The styler comes last and gets the font already filled in, so it can override whatever was
    // set above.
    if (m_styler)
        m_styler(column, row, style);
    return style;
}

QString ReportGridModel::shownText(int column, int row) const
{
    const QString text = cellText(column, row);
    const CellStyle::Form form = cellStyle(column, row).form;
    // With the Money form "1234.5" is drawn as "1,234.50", while "1,234" already has a separator
    // and is left as typed.
    if (form == CellStyle::Form::AsTyped || !isPlainNumber(text))
        return text;
    const auto value = Currency::parse(text);
    if (!value)
        return text;
    return value->format(form == CellStyle::Form::Money ? Currency::Format::Money : Currency::Format::Count);
}

void ReportGridModel::setColumnWidth(int column, int width)
{
    if (column < 0 || width < 0)
        return;
    // Fills the gap with the default: setting column 5 first stores 64 for columns 0 to 4.
    while (m_widths.size() <= column)
        m_widths.append(defaultColumnWidth);
    if (m_widths.at(column) == width)
        return;
    m_widths[column] = width;
    emit columnWidthChanged(column, width);
}

int ReportGridModel::columnWidth(int column) const
{
    return column >= 0 && column < m_widths.size() ? m_widths.at(column) : defaultColumnWidth;
}

void ReportGridModel::setDefaultRowHeight(int height)
{
    if (height == m_rowHeight || height <= 0)
        return;
    m_rowHeight = height;
    emit defaultRowHeightChanged(height);
}

int ReportGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_rows;
}

int ReportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ReportGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownText(index.column(), index.row());
    // An editor gets the stored text, not the formatted one, so "1234.5" is edited without its
    // separator.
    case Qt::EditRole:
        return cellText(index.column(), index.row());
    case Qt::TextAlignmentRole: {
        const CellStyle::Align a = cellStyle(index.column(), index.row()).align;
        const Qt::Alignment h = a == CellStyle::Align::Left    ? Qt::AlignLeft
                                : a == CellStyle::Align::Right ? Qt::AlignRight
                                                               : Qt::AlignHCenter;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

// Gives the message to show, or an empty text when the commit may go ahead. Cells without a count
// name are not checked.
QString ReportGridModel::commitRefusal(int column, int row, const QString &text) const
{
    const QRect merge = mergeAt(column, row);
    const CellEditor editor = cellEditor(merge.left(), merge.top());
    if (editor.countCellName.isEmpty())
        return {};
    // A point with nothing after it ("2.") reads as a whole number, but the cell would show a text other than the
    // count it stores.
    const std::optional<Currency> value = Currency::parse(text);
    // The remainder by the units of 1 is zero for whole numbers: "3.00" passes and "3.5" is
    // refused. A text that does not parse passes too, unless it ends in a point.
    if (!text.trimmed().endsWith(QLatin1Char('.')) && (!value || value->units() % Currency::fromInt(1).units() == 0))
        return {};
    // Both texts go into one arg call, so a "%2" inside the cell name is not taken for a
    // placeholder.
    return QStringLiteral("%1：“%2”不是整数").arg(editor.countCellName, text.trimmed());
}

bool ReportGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The check for whole numbers sits here and not in userEdit, so a direct call of userEdit does
    // not get it.
    if (!commitRefusal(index.column(), index.row(), value.toString()).isEmpty())
        return false;
    return userEdit(index.column(), index.row(), value.toString());
}

Qt::ItemFlags ReportGridModel::flags(const QModelIndex &index) const
{
    // Frozen cells can be neither selected nor edited in a view.
    if (!index.isValid() || isFixed(index.column(), index.row()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (cellEditor(index.column(), index.row()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

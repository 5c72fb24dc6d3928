#pragma once

#include "core/common/GridRows.h"
#include "core/grid/CellEditor.h"
#include "core/grid/CellStyle.h"

#include <QAbstractTableModel>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

// The cell texts of a report grid, with what the grid needs to lay them out: merged cells, frozen rows and columns,
// which editor each cell opens with, how each cell is drawn and the column widths.
//
// Cells are addressed (column, row), both from 0. Texts are kept apart from the row and column counts: a text
// written beyond the last row stays and shows when the row count grows, and shrinking the count keeps the texts of
// the rows cut off. A merged cell shows and takes the text of its top-left cell.
//
// Two kinds of writes: setCellText is the program's (no signal but dataChanged); userEdit and setData(EditRole) are
// the user's and emit cellEdited, the hook on which a table recomputes.
class ReportGridModel : public QAbstractTableModel, public GridRows
{
    Q_OBJECT

public:
    using EditorChoice = std::function<CellEditor(int column, int row)>;
    using Styler = std::function<void(int column, int row, CellStyle &style)>;

    explicit ReportGridModel(QObject *parent = nullptr);

    // GridRows
    int columnCount() const override { return m_columns; }
    int rowCount() const override { return m_rows; }
    const QString &cellText(int column, int row) const override;
    void setCellText(int column, int row, const QString &text) override;
    // Writes the numbers firstNumber, firstNumber + 1, ... into column from firstRow to the last row, as one
    // change for the views.
    void numberRows(int column, int firstRow, int firstNumber);
    void permuteRows(int firstRow, int firstColumn, const QList<int> &order) override;

    void setColumnCount(int count);
    void setRowCount(int count);

    // Counts every change of a text, a row or a merge: a recompute that keeps figures between edits knows by it
    // whether the grid changed behind its back.
    quint64 revision() const { return m_revision; }

    // Runs writes whose changes reach the views as one, once they are all done (a command renumbering every line).
    void changeTogether(const std::function<void()> &writes);

    // A write by the user through an editor. Refused (false) on a cell that cannot be edited and, for a pick list,
    // for a text that is not one of its items. Emits cellEdited when the text changed.
    bool userEdit(int column, int row, const QString &text);
    // Why an editor cannot leave this text in the cell when it commits, or empty when it can: a count takes no
    // decimals. setData refuses such a text.
    QString commitRefusal(int column, int row, const QString &text) const;

    // Rows: stored texts move with their rows, those beyond the row count included. Merges stay where they are.
    void insertGridRows(int row, int count = 1);
    void removeGridRows(int row, int count = 1);
    void exchangeGridRows(int row1, int row2, int firstColumn = 0);
    void clearGridRow(int row);

    // Merges the block of columns x rows whose top-left cell is (column, row). A block overlapping an earlier merge
    // replaces it.
    void mergeCells(int column, int row, int columns, int rows);
    void clearMerges();
    // The merge holding (column, row), or the cell alone.
    QRect mergeAt(int column, int row) const;
    const QList<QRect> &merges() const { return m_merges; }

    // Frozen rows and columns: drawn like headers, never selected or edited, kept in view when the grid scrolls.
    // At least one row and one column stay unfrozen, as long as the grid has them.
    void setFixedRows(int count);
    void setFixedColumns(int count);
    int fixedRows() const;
    int fixedColumns() const;
    bool isFixed(int column, int row) const;

    // Which cells can be typed into, and with which editor: asked whenever a cell is about to be edited. Without a
    // choice every cell outside the frozen ones takes plain text.
    void setEditorChoice(EditorChoice choice) { m_editorChoice = std::move(choice); }
    CellEditor cellEditor(int column, int row) const;
    // Whether the user can type into the cell as the grid stands: the cell a merge shows its text in, outside the
    // frozen rows and columns, with an editor. Tab, Enter and the arrows move the current cell onto such cells only.
    bool takesTyping(int column, int row) const;
    // The same once the frozen columns are let go: the project columns of a list thaw as the cursor comes to them.
    bool takesTypingThawed(int column, int row) const;
    CellEditor cellEditorThawed(int column, int row) const;

    // Drawing: every cell starts from the grid's style (cream; the grid font, or the frozen-cell font in the frozen
    // rows), then the styler may change it.
    void setStyler(Styler styler);
    void setFont(const QString &family, int pixelSize);
    void setFixedFont(const QString &family, int pixelSize, bool bold);
    CellStyle cellStyle(int column, int row) const;
    // The text as drawn: the style's form applied to a plain number, else the text unchanged.
    QString shownText(int column, int row) const;

    // Widths in pixels; 64 for a column never set.
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return m_rowHeight; }

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The user changed the text of a cell (each keystroke of an open editor included); revisionBefore is the
    // grid's revision just before that change, so that a recompute keeping figures knows whether anything else
    // changed the grid since it wrote.
    void cellEdited(int column, int row, quint64 revisionBefore);
    // permuteRows moved whole rows, as it says: what the views keep by row (heights) moves along.
    void rowsPermuted(int firstRow, const QList<int> &order);
    void mergesChanged();
    void frozenChanged();
    void columnWidthChanged(int column, int width);
    void defaultRowHeightChanged(int height);

private:
    // The text kept for exactly that cell, merges aside.
    const QString &storedText(int column, int row) const;
    void store(int column, int row, const QString &text);
    // The cell's merge (or the cell alone) as written.
    void emitCellChanged(const QRect &merge);
    void emitAllChanged();

    void endGathering();

    void noteMerges();

    int m_columns = 0;
    int m_rows = 0;
    quint64 m_revision = 0;
    int m_mergesEnd = 0;  // the row below the lowest merge: no cell from there is merged
    int m_gathering = 0;  // changeTogether calls under way
    QRect m_gathered;     // the cells they changed
    QList<QStringList> m_texts; // row by row; rows and columns beyond the counts kept
    QList<QRect> m_merges;      // x = column, y = row
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    EditorChoice m_editorChoice;
    Styler m_styler;
    QString m_fontFamily = QStringLiteral("宋体");
    int m_fontPixelSize = 12;
    QString m_fixedFontFamily = QStringLiteral("Tahoma");
    int m_fixedFontPixelSize = 11;
    bool m_fixedFontBold = true;
    QList<int> m_widths;
    int m_rowHeight = 22;
};

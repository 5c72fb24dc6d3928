#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

class QComboBox;
class QKeyEvent;
class ReportGridModel;
struct CellStyle;

// Where a key moves the current cell of a grid: to the next or the previous cell that takes typing in reading
// order (Tab, Enter; Shift+Tab), or to the nearest one left, right, above or below (the arrows).
enum class CellStep { Next, Previous, Left, Right, Up, Down };

// Draws the cells of a ReportGrid from their styles and opens the editor each cell asks for. Every change the user
// makes in an open editor goes into the cell at once, as a user edit.
class ReportGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ReportGridDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The font a cell's text is drawn in, and the part of a cell's rectangle its text is drawn into.
    static QFont cellFont(const CellStyle &style);
    static QRect textArea(const QRect &cell) { return cell.adjusted(1, 0, -1, 0); }

    // The editor open now, if any.
    QWidget *openEditor() const { return m_editor; }
    // Long texts break into lines within their cell.
    void setWrapsText(bool wraps) { m_wrapsText = wraps; }

    // The move a key asks for, if it is one: Tab, Shift+Tab, Enter and the arrows without modifiers.
    static std::optional<CellStep> stepOf(const QKeyEvent &key);
    // Whether the next editor opens for a key typed onto its cell: the arrows then leave the cell as Tab does, as
    // they do in a spreadsheet's entry mode; an editor opened otherwise (F2, a double click), or clicked into,
    // keeps them for its caret.
    void setNextOpensByTyping(bool byTyping) { m_nextOpensByTyping = byTyping; }
    // Whether the last commit of an editor was refused (a count with decimals, a text that is no date): the cell
    // kept what it held and the refusal is told.
    bool lastCommitRefused() const { return m_commitRefused; }

signals:
    // A key in the open editor asks to leave its cell: the grid commits the editor and moves.
    void stepRequested(CellStep step);
    // A key went nowhere, or its text was refused: the grid lets the user hear it.
    void keyRefused();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Puts back into the cell the text the open editor started with.
    void restoreStartText() const;
    // The list's item as the user's pick: the cell takes it at once.
    void pick(QComboBox *combo, int item) const;
    // An arrow in an editor that keeps the arrows: the caret moves, or the list's pick; true when the key was
    // handled here.
    bool editKey(QWidget *editor, CellStep step);

    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
    mutable QString m_editorStartText;
    mutable bool m_openedByTyping = false;
    mutable bool m_commitRefused = false;
    bool m_nextOpensByTyping = false;
    bool m_wrapsText = false;
};

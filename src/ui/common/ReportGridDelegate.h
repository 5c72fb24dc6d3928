#pragma once

#include "core/grid/CellStyle.h"
#include "core/grid/EditorKind.h"
#include "core/grid/GridKeys.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

class QComboBox;
class QFontMetrics;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class ReportGridModel;
struct CellStyle;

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
    // Where a cell drawn by its own text's width draws its shown form within the text area.
    static QRect placedByCellText(const QFontMetrics &metrics, CellStyle::Align align, const QRect &area,
                                  const QString &text, const QString &shown);

    // The editor open now, if any.
    QWidget *openEditor() const { return m_editor; }
    // Long texts break into lines within their cell.
    void setWrapsText(bool wraps) { m_wrapsText = wraps; }

    // The key of the grids' key table a key press is, if any (GridKeys).
    static std::optional<GridKeys::Key> keyOf(const QKeyEvent &key);
    // Whether the next editor opens for a key typed onto its cell (entry mode), or otherwise (edit mode: F2, a
    // double click); an editor clicked into is in edit mode from then on.
    void setNextOpensByTyping(bool byTyping) { m_nextOpensByTyping = byTyping; }
    GridKeys::Mode mode() const;
    // Whether the last commit of an editor was refused (a count with decimals, a text that is no date): the cell
    // kept what it held and the refusal is told.
    bool lastCommitRefused() const { return m_commitRefused; }
    // The open editor's text emptied, as a user's edit of its cell.
    void emptyOpenEditor();
    // The clipboard's text pasted into the open editor as if typed; false when the editor takes no text.
    bool pasteIntoOpenEditor();
    // Text an input method committed, into the open editor as typed keys are; false when the editor takes none.
    bool commitIntoOpenEditor(const QInputMethodEvent &event);
    // Why a figure editor of this kind refuses a character, for the user.
    static QString whyRefused(EditorKind kind);

signals:
    // A key in the open editor asks to move as the key table says: the grid commits the editor and moves.
    void moveRequested(GridKeys::Move move);
    // Ctrl+Enter: the grid commits the editor and closes it; the cell stays.
    void commitRequested();
    // A key went nowhere, or its text was refused (why, when it is worth saying): the grid lets the user know.
    void keyRefused(const QString &why = {});

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Puts back into the cell the text the open editor started with.
    void restoreStartText() const;
    // The list's item as the user's pick: the cell takes it at once.
    void pick(QComboBox *combo, int item) const;
    // A key of the table that the open editor takes (edit mode's caret, typing): true when handled here.
    bool editorKey(QWidget *editor, GridKeys::Key key, const QKeyEvent &event);
    // A typed text picks the next item of the list that begins with it; refused when none does.
    void pickBeginning(QComboBox *combo, const QString &typed);

    mutable QPointer<QWidget> m_editor;
    mutable EditorKind m_editorKind = edNormal;
    mutable QPersistentModelIndex m_editorIndex;
    mutable QString m_editorStartText;
    mutable bool m_openedByTyping = false;
    mutable bool m_commitRefused = false;
    bool m_nextOpensByTyping = false;
    bool m_wrapsText = false;
};

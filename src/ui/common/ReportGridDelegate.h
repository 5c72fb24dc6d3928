#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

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

    // The editor open now, if any.
    QWidget *openEditor() const { return m_editor; }
    // Long texts break into lines within their cell.
    void setWrapsText(bool wraps) { m_wrapsText = wraps; }

signals:
    // Enter in an open editor: the editor has been committed and closed.
    void enterPressed();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Puts back into the cell the text the open editor started with.
    void restoreStartText() const;

    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
    mutable QString m_editorStartText;
    bool m_wrapsText = false;
};

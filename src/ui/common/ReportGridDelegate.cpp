#include "ui/common/ReportGridDelegate.h"

#include "core/common/Clock.h"
#include "core/common/Dates.h"
#include "core/entry/ReportGridModel.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {

const char *const pickedProperty = "qzPicked";

ReportGridModel *cellsOf(const QModelIndex &index)
{
    return qobject_cast<ReportGridModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

QFont fontOf(const CellStyle &style)
{
    QFont font(style.fontFamily);
    font.setPixelSize(style.fontPixelSize);
    font.setBold(style.bold);
    return font;
}

Qt::Alignment alignmentOf(CellStyle::Align align)
{
    switch (align) {
    case CellStyle::Align::Left:
        return Qt::AlignLeft;
    case CellStyle::Align::Right:
        return Qt::AlignRight;
    case CellStyle::Align::Center:
        break;
    }
    return Qt::AlignHCenter;
}

QLineEdit *makeLineEdit(QWidget *parent, EditorKind kind)
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (kind == edFloatEditBtn)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"([-+]?[0-9,]*\.?[0-9]*)")), edit));
    else if (kind == edNumeric)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"([-+]?[0-9,]*)")), edit));
    return edit;
}

} // namespace

ReportGridDelegate::ReportGridDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ReportGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const ReportGridModel *cells = cellsOf(index);
    if (!cells)
        return QStyledItemDelegate::paint(painter, option, index);
    const int column = index.column();
    const int row = index.row();
    const CellStyle style = cells->cellStyle(column, row);
    const bool fixed = cells->isFixed(column, row);
    const bool selected = !fixed && (option.state & (QStyle::State_Selected | QStyle::State_HasFocus));
    const QColor fill = style.fill ? QColor::fromRgb(*style.fill)
                                   : QColor::fromRgb(selected ? CellColors::White : CellColors::Cream);

    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, fill);
    painter->setFont(fontOf(style));
    painter->setPen(QColor::fromRgb(style.textColor));
    painter->drawText(option.rect.adjusted(1, 0, -1, 0), int(alignmentOf(style.align) | Qt::AlignVCenter),
                      cells->shownText(column, row));
    if (!fixed && (option.state & QStyle::State_HasFocus)) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

QWidget *ReportGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    ReportGridModel *cells = cellsOf(index);
    if (!cells)
        return nullptr;
    const int column = index.column();
    const int row = index.row();
    const CellEditor choice = cells->cellEditor(column, row);
    if (!choice.editable)
        return nullptr;

    QWidget *editor = nullptr;
    switch (choice.kind) {
    case edComboList: {
        auto *combo = new QComboBox(parent);
        combo->addItems(choice.items);
        connect(combo, &QComboBox::activated, combo, [cells, combo, column, row](int item) {
            combo->setProperty(pickedProperty, true);
            cells->userEdit(column, row, combo->itemText(item));
        });
        editor = combo;
        break;
    }
    case edDateEdit: {
        auto *date = new QDateEdit(parent);
        date->setDisplayFormat(Dates::displayFormat);
        date->setMinimumDate(Dates::emptyDate());
        date->setSpecialValueText(QStringLiteral(" ")); // the empty date shows blank
        date->setCalendarPopup(true);
        date->calendarWidget()->installEventFilter(const_cast<ReportGridDelegate *>(this));
        connect(date, &QDateEdit::dateChanged, date,
                [cells, column, row](QDate d) { cells->userEdit(column, row, Dates::display(d)); });
        editor = date;
        break;
    }
    case edNormal:
    case edFloatEditBtn:
    case edNumeric: {
        QLineEdit *edit = makeLineEdit(parent, choice.kind);
        connect(edit, &QLineEdit::textEdited, edit,
                [cells, column, row](const QString &text) { cells->userEdit(column, row, text); });
        editor = edit;
        break;
    }
    }
    editor->setFont(fontOf(cells->cellStyle(column, row)));
    m_editor = editor;
    return editor;
}

void ReportGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const ReportGridModel *cells = cellsOf(index);
    if (!cells)
        return;
    const QString text = cells->cellText(index.column(), index.row());
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        if (edit->text() != text) // a keystroke's own write comes back here: leave the cursor alone
            edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly)); // -1 for a text not in the list
    } else if (auto *date = qobject_cast<QDateEdit *>(editor)) {
        const QDate value = Dates::parseCell(text).value_or(Dates::emptyDate());
        if (date->date() != value) {
            const QSignalBlocker quiet(date);
            date->setDate(value);
        }
    }
}

void ReportGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text());
    else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (combo->property(pickedProperty).toBool()) // an unpicked list keeps whatever the cell holds
            model->setData(index, combo->currentText());
    }
    // A date editor has written every date the user set; handing its date back would clear a text it cannot read.
}

bool ReportGridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // A blank date opens its calendar on this month rather than on the empty date's.
        if (auto *calendar = qobject_cast<QCalendarWidget *>(object)) {
            auto *date = qobject_cast<QDateEdit *>(m_editor.data());
            if (date && date->calendarWidget() == calendar && date->date() == date->minimumDate()) {
                const QDate today = Clock::today();
                calendar->setCurrentPage(today.year(), today.month());
            }
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto *editor = qobject_cast<QWidget *>(object);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (auto *date = qobject_cast<QDateEdit *>(editor); date && key->key() == Qt::Key_Delete) {
        date->setDate(date->minimumDate());
        return true;
    }
    if (editor && editor == m_editor && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        emit enterPressed();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

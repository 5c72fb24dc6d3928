#include "ui/common/ReportGridDelegate.h"

#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/common/TypedFigures.h"
#include "core/grid/ReportGridModel.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/DateCellEditor.h"
#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

const char *const pickedProperty = "qzPicked";

ReportGridModel *cellsOf(const QModelIndex &index)
{
    return qobject_cast<ReportGridModel *>(const_cast<QAbstractItemModel *>(index.model()));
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

// Commas typed or loaded with the text do not count as digits.
const QString moneyPattern = QStringLiteral(R"([-+]?,*(?:[0-9],*){0,%1}(?:\.[0-9]{0,%2})?)")
                                 .arg(Currency::typedWholeDigits)
                                 .arg(Currency::typedDecimals);
const QString anyAmountPattern = QStringLiteral(R"([-+]?,*(?:[0-9],*)*(?:\.[0-9]*)?)");
// A count takes a decimal point as an amount does, so that a figure with decimals reaches the commit, which refuses
// it saying why: dropping the point would turn 3.5 into 35.
const QString countPattern = moneyPattern;
const QString anyCountPattern = QStringLiteral(R"([-+]?,*(?:[0-9],*)*(?:\.[0-9]{0,%1})?)").arg(Currency::typedDecimals);

// Tells a text refused only for having more digits than a cell takes from one refused for what it is.
class AmountValidator : public QRegularExpressionValidator
{
public:
    AmountValidator(const QString &pattern, const QString &anyPattern, QObject *parent)
        : QRegularExpressionValidator(QRegularExpression(pattern), parent),
          m_any(QRegularExpression::anchoredPattern(anyPattern))
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const State state = QRegularExpressionValidator::validate(input, pos);
        m_tooManyDigits = state == Invalid && m_any.match(input).hasMatch();
        return state;
    }
    bool refusedForDigits() const { return m_tooManyDigits; }

private:
    QRegularExpression m_any;
    mutable bool m_tooManyDigits = false;
};

// A refusal is told once the editor's own event is over: a box opened inside it would let the clock and the
// grid act in the middle of the edit. The same refusal made again before it has been told (the further keys of
// a long number) is not told twice.
void tellLater(const QString &text, const std::function<void()> &first = {})
{
    static QStringList pending;
    if (pending.contains(text))
        return;
    pending << text;
    QTimer::singleShot(0, qApp, [text, first] {
        if (first)
            first();
        ShowHintBox(text);
        pending.removeOne(text);
    });
}

QLineEdit *makeLineEdit(QWidget *parent, EditorKind kind)
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (kind == edFloatEditBtn)
        edit->setValidator(new AmountValidator(moneyPattern, anyAmountPattern, edit));
    else if (kind == edNumeric)
        edit->setValidator(new AmountValidator(countPattern, anyCountPattern, edit));
    return edit;
}

} // namespace

ReportGridDelegate::ReportGridDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QFont ReportGridDelegate::cellFont(const CellStyle &style)
{
    QFont font(style.fontFamily);
    font.setPixelSize(style.fontPixelSize);
    font.setBold(style.bold);
    return font;
}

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
    painter->setFont(cellFont(style));
    painter->setPen(QColor::fromRgb(style.textColor));
    const QRect area = textArea(option.rect);
    const QString shown = cells->shownText(column, row);
    const QString text = cells->cellText(column, row);
    if (style.placement == CellStyle::Placement::ByCellText && shown != text) {
        painter->drawText(placedByCellText(QFontMetrics(painter->font()), style.align, area, text, shown),
                          int(Qt::AlignLeft | Qt::AlignVCenter), shown);
    } else {
        const int wrap = m_wrapsText ? int(Qt::TextWordWrap) : 0;
        painter->drawText(area, int(alignmentOf(style.align) | Qt::AlignVCenter) | wrap, shown);
    }
    if (!fixed && (option.state & QStyle::State_HasFocus)) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

QRect ReportGridDelegate::placedByCellText(const QFontMetrics &metrics, CellStyle::Align align, const QRect &area,
                                           const QString &text, const QString &shown)
{
    // Placed by the width of the cell's own text, drawn on one line from there; a shown form wider than the text
    // (the commas of a loaded count) moves left so that it ends within the cell, as it does once recomputed.
    const int width = metrics.horizontalAdvance(text);
    const int shownWidth = metrics.horizontalAdvance(shown);
    int left = align == CellStyle::Align::Left    ? area.left()
               : align == CellStyle::Align::Right ? area.right() + 1 - width
                                                  : area.left() + (area.width() - width) / 2;
    left = std::max(area.left(), std::min(left, area.right() + 1 - shownWidth));
    return QRect(left, area.top(), std::max(shownWidth, width) + 1, area.height());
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
        connect(combo, &QComboBox::activated, combo, [this, combo](int item) { pick(combo, item); });
        editor = combo;
        break;
    }
    case edDateEdit: {
        // Typed dates reach the cell when the editor closes; a picked day closes it at once.
        auto *date = new DateCellEditor(gsCurYear.toInt(), parent);
        auto *self = const_cast<ReportGridDelegate *>(this);
        connect(date, &DateCellEditor::datePicked, self, [self, date] {
            emit self->commitData(date);
            emit self->closeEditor(date, QAbstractItemDelegate::NoHint);
        });
        editor = date;
        break;
    }
    case edNormal:
    case edFloatEditBtn:
    case edNumeric: {
        QLineEdit *edit = makeLineEdit(parent, choice.kind);
        connect(edit, &QLineEdit::textEdited, edit,
                [cells, column, row](const QString &text) { cells->userEdit(column, row, text); });
        if (const auto *amount = dynamic_cast<const AmountValidator *>(edit->validator())) {
            // An amount beyond what the cell holds is refused whole, never kept cut to its first digits.
            auto *self = const_cast<ReportGridDelegate *>(this);
            const QString refusal
                = choice.kind == edNumeric
                      ? QStringLiteral("数字超出范围：最多%1位。录入的数字没有被接受。").arg(Currency::typedWholeDigits)
                      : QStringLiteral("金额超出范围：整数部分最多%1位，小数部分最多%2位。录入的金额没有被接受。")
                            .arg(Currency::typedWholeDigits)
                            .arg(Currency::typedDecimals);
            connect(edit, &QLineEdit::inputRejected, self, [self, edit, amount, refusal] {
                if (!amount->refusedForDigits())
                    return;
                tellLater(refusal,
                          [self, editor = QPointer<QLineEdit>(edit)] {
                              if (editor && editor == self->m_editor) {
                                  self->restoreStartText();
                                  emit self->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                              }
                          });
            });
        }
        editor = edit;
        break;
    }
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // A key the editor does not take is heard; one refused for its digits is told besides.
        auto *self = const_cast<ReportGridDelegate *>(this);
        const EditorKind kind = choice.kind;
        connect(line, &QLineEdit::inputRejected, self, [self, line, kind] {
            const auto *amount = dynamic_cast<const AmountValidator *>(line->validator());
            if (!amount || !amount->refusedForDigits())
                emit self->keyRefused(whyRefused(kind));
        });
    }
    editor->setFont(cellFont(cells->cellStyle(column, row)));
    m_openedByTyping = m_nextOpensByTyping;
    m_editor = editor;
    m_editorKind = choice.kind;
    m_editorIndex = index;
    m_editorStartText = cells->cellText(column, row);
    return editor;
}

void ReportGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const ReportGridModel *cells = cellsOf(index);
    if (!cells)
        return;
    const QString text = cells->cellText(index.column(), index.row());
    if (auto *date = qobject_cast<DateCellEditor *>(editor)) {
        if (!date->isModified()) // what the user has typed so far stays until the editor closes
            date->setText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        if (edit->text() != text) // a keystroke's own write comes back here: leave the cursor alone
            edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly)); // -1 for a text not in the list
    }
}

void ReportGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *self = const_cast<ReportGridDelegate *>(this);
    m_commitRefused = false;
    if (auto *date = qobject_cast<DateCellEditor *>(editor)) {
        // A text that reads as no date is refused, saying why: the cell keeps what it held.
        if (const std::optional<QString> text = date->cellText()) {
            model->setData(index, *text);
        } else {
            m_commitRefused = true;
            emit self->keyRefused();
            tellLater(Dates::whyNoDate(date->text()));
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // A text the cell cannot take (a count with decimals) is refused, saying why: the cell gets back what it
        // held when the editor opened, so that what it shows is what the totals sum and the save stores.
        const ReportGridModel *cells = cellsOf(index);
        const QString refusal = cells ? cells->commitRefusal(index.column(), index.row(), edit->text()) : QString();
        if (refusal.isEmpty()) {
            model->setData(index, edit->text());
        } else {
            m_commitRefused = true;
            emit self->keyRefused();
            restoreStartText();
            tellLater(refusal);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (combo->property(pickedProperty).toBool()) // an unpicked list keeps whatever the cell holds
            model->setData(index, combo->currentText());
    }
}

std::optional<GridKeys::Key> ReportGridDelegate::keyOf(const QKeyEvent &key)
{
    using GridKeys::Key;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Tab:
        return plain ? std::optional(Key::Tab) : shift ? std::optional(Key::ShiftTab) : std::nullopt;
    case Qt::Key_Backtab: // Shift+Tab, or the view's own Tab backwards
        return plain || shift ? std::optional(Key::ShiftTab) : std::nullopt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain)
            return Key::Enter;
        if (shift)
            return Key::ShiftEnter;
        if (modifiers == Qt::ControlModifier)
            return Key::CtrlEnter;
        return std::nullopt;
    default:
        break;
    }
    if (key.matches(QKeySequence::Paste))
        return Key::Paste;
    if (plain) {
        switch (key.key()) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_F2:
            return Key::F2;
        case Qt::Key_Delete:
            return Key::Delete;
        case Qt::Key_Backspace:
            return Key::Backspace;
        default:
            break;
        }
    }
    const QString text = key.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return Key::Text;
    return std::nullopt;
}

GridKeys::Mode ReportGridDelegate::mode() const
{
    if (!m_editor)
        return GridKeys::Mode::Ready;
    return m_openedByTyping ? GridKeys::Mode::Entry : GridKeys::Mode::Edit;
}

QString ReportGridDelegate::whyRefused(EditorKind kind)
{
    switch (kind) {
    case edFloatEditBtn:
        return QStringLiteral("金额只能录入数字、小数点、负号和逗号，最多两位小数");
    case edNumeric:
        return QStringLiteral("这里只能录入整数：数字和负号");
    case edDateEdit:
        return QStringLiteral("日期只能录入数字、“-”和“/”，如2015-03-11");
    case edComboList:
        return QStringLiteral("这里只能从下拉列表中选择");
    case edNormal:
        break;
    }
    return {};
}

bool ReportGridDelegate::eventFilter(QObject *object, QEvent *event)
{
    using GridKeys::Act;
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor || editor != m_editor)
        return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_openedByTyping = false; // clicked into: the arrows are the caret's from now on
    if (event->type() == QEvent::InputMethod) {
        auto *im = static_cast<QInputMethodEvent *>(event);
        if (im->commitString().isEmpty() || !im->preeditString().isEmpty())
            return QStyledItemDelegate::eventFilter(object, event);
        commitIntoOpenEditor(*im);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<GridKeys::Key> which = keyOf(*key);
    if (!which)
        return QStyledItemDelegate::eventFilter(object, event);
    const GridKeys::Action action = GridKeys::actionOf(mode(), *which);
    switch (action.act) {
    case Act::MoveTo:
        emit moveRequested(action.move);
        return true;
    case Act::CommitStay:
        emit commitRequested();
        return true;
    case Act::Revert:
        restoreStartText();
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
    case Act::OpenEdit:
        m_openedByTyping = false;
        return true;
    case Act::Nothing:
        return true;
    case Act::Editor:
        return editorKey(editor, *which, *key);
    case Act::OpenEntry:
    case Act::OpenEmpty:
    case Act::Clear:
        break;
    }
    return true;
}

void ReportGridDelegate::pickBeginning(QComboBox *combo, const QString &typed)
{
    for (int k = 1; k <= combo->count(); ++k) {
        const int item = (combo->currentIndex() + k) % combo->count();
        if (combo->itemText(item).startsWith(typed, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(item);
            pick(combo, item);
            return;
        }
    }
    emit keyRefused(QStringLiteral("没有以“%1”开头的选项").arg(typed));
}

bool ReportGridDelegate::editorKey(QWidget *editor, GridKeys::Key key, const QKeyEvent &event)
{
    using GridKeys::Key;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A list takes no typing: a key picks the item it begins, Up and Down the item before or after.
        if (key == Key::Text) {
            pickBeginning(combo, event.text());
            return true;
        }
        const int item = combo->currentIndex() + (key == Key::Up ? -1 : 1);
        if ((key == Key::Up || key == Key::Down) && item >= 0 && item < combo->count()) {
            combo->setCurrentIndex(item);
            pick(combo, item);
        } else {
            emit keyRefused(key == Key::Up || key == Key::Down ? QString() : whyRefused(edComboList));
        }
        return true;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return false;
    switch (key) {
    case Key::Text:
        if (m_editorKind != edNormal) {
            // A figure typed in full width is the same figure.
            const QString plain = TypedFigures::plain(event.text());
            if (plain != event.text()) {
                QKeyEvent converted(QEvent::KeyPress, event.key(), event.modifiers(), plain);
                QCoreApplication::sendEvent(edit, &converted);
                return true;
            }
        }
        return false;
    case Key::Paste:
        pasteIntoOpenEditor();
        return true;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
        // Edit mode's caret; a key that would take it where it is beeps.
        const int caret = edit->cursorPosition();
        const int end = int(edit->text().size());
        const bool selected = edit->hasSelectedText();
        const bool back = key == Key::Left || key == Key::Up;
        if (back ? caret == 0 && !selected : caret == end && !selected) {
            emit keyRefused();
            return true;
        }
        if (key == Key::Up || key == Key::Down) {
            // One line: up to its start, down to its end.
            edit->setCursorPosition(back ? 0 : end);
            return true;
        }
        return false; // the line edit moves its caret
    }
    default:
        return false; // Home, End, Delete, Backspace: the line edit's own
    }
}

void ReportGridDelegate::emptyOpenEditor()
{
    auto *edit = qobject_cast<QLineEdit *>(m_editor.data());
    if (!edit)
        return;
    edit->clear();
    if (ReportGridModel *cells = cellsOf(m_editorIndex); cells && !qobject_cast<DateCellEditor *>(edit))
        cells->userEdit(m_editorIndex.column(), m_editorIndex.row(), QString());
}

bool ReportGridDelegate::pasteIntoOpenEditor()
{
    auto *edit = qobject_cast<QLineEdit *>(m_editor.data());
    if (!edit)
        return false;
    QString text = QGuiApplication::clipboard()->text();
    text = text.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')).remove(QLatin1Char('\t'));
    if (m_editorKind != edNormal)
        text = TypedFigures::plain(text).trimmed();
    // As if typed: the validator takes it or refuses it whole.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &typed);
    return true;
}

bool ReportGridDelegate::commitIntoOpenEditor(const QInputMethodEvent &event)
{
    QWidget *editor = m_editor.data();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        pickBeginning(combo, event.commitString());
        return true;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return false;
    // As typed keys are: the validator takes or refuses the text, a figure in full width in its plain form.
    const QString text = m_editorKind == edNormal ? event.commitString() : TypedFigures::plain(event.commitString());
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &typed);
    return true;
}

void ReportGridDelegate::pick(QComboBox *combo, int item) const
{
    combo->setProperty(pickedProperty, true);
    if (ReportGridModel *cells = cellsOf(m_editorIndex))
        cells->userEdit(m_editorIndex.column(), m_editorIndex.row(), combo->itemText(item));
}

void ReportGridDelegate::restoreStartText() const
{
    // Every keystroke has gone into the cell already: put back the text the editor started with.
    auto *cells = cellsOf(m_editorIndex);
    // A date reaches its cell only at the commit; every other editor writes at each key or pick.
    const bool typedIntoCell = m_editor && !qobject_cast<DateCellEditor *>(m_editor.data());
    if (cells && typedIntoCell && cells->cellText(m_editorIndex.column(), m_editorIndex.row()) != m_editorStartText)
        cells->userEdit(m_editorIndex.column(), m_editorIndex.row(), m_editorStartText);
}

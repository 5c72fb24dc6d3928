#include "ui/common/MessageBoxes.h"

#include "core/common/AppTexts.h"
#include "core/common/QzError.h"
#include "ui/common/UiSeams.h"

#include <QApplication>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>

#include <algorithm>

namespace {
// The window the user last worked in: a normal window or dialog, never a progress window.
QPointer<QWidget> lastWorkedIn;

bool isWorkWindow(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// The window a box belongs to: a modal dialog open, else the active window. Right after a progress window closes
// no window is active until the window manager hands activation back, and a box without a parent would open
// apart from its window: the window last worked in stands in.
QWidget *boxParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow(); active && isWorkWindow(active))
        return active;
    return lastWorkedIn && lastWorkedIn->isVisible() ? lastWorkedIn.data() : nullptr;
}

// A box with a short text is narrower than the window manager's title bar needs for the title beside its buttons,
// which then shows "…" for 提示: the box is made wide enough for its title.
void keepTitleWhole(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = std::max(260, box.fontMetrics().horizontalAdvance(box.windowTitle()) + 200);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QMessageBox::StandardButton showBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                                    const QString &details = {})
{
    UiSeams &seams = UiSeams::instance();
    if (seams.answering()) {
        QMessageBox::StandardButton fallback = defaultButton;
        if (fallback == QMessageBox::NoButton) {
            // The first button in the order the box would show them.
            for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                if (buttons.testFlag(b)) {
                    fallback = b;
                    break;
                }
        }
        return seams.takeBoxAnswer({title, text, icon, details}, fallback);
    }
    QMessageBox box(icon, title, text, buttons, boxParent());
    keepTitleWhole(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (!details.isEmpty())
        box.setDetailedText(details);
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

void ShowHintBox(const QString &text, const QString &details)
{
    showBox(AppTexts::hintCaption, text, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, details);
}

QMessageBox::StandardButton ConfirmBox(const QString &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton)
{
    return showBox(AppTexts::hintCaption, text, buttons, icon, defaultButton);
}

void AbortWithHint(const QString &text)
{
    ShowHintBox(text);
    throw SilentAbort();
}

void ShowMessageBox(const QString &title, const QString &text, QMessageBox::Icon icon, const QString &details)
{
    showBox(title, text, QMessageBox::Ok, icon, QMessageBox::Ok, details);
}

void FollowTheWindowWorkedIn(QApplication &app)
{
    QObject::connect(&app, &QApplication::focusChanged, &app, [](QWidget *, QWidget *now) {
        if (now && isWorkWindow(now->window()))
            lastWorkedIn = now->window();
    });
}

#include "ui/common/LongRun.h"

#include <QApplication>
#include <QEvent>

namespace {

QList<const LongRun *> &activeRuns()
{
    static QList<const LongRun *> runs;
    return runs;
}

bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Installed on the application while a run is in progress.
class InputHold : public QObject
{
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const bool closeRequest = event->type() == QEvent::Close && event->spontaneous();
        const bool shortcut = event->type() == QEvent::ShortcutOverride;
        if (!receiver->isWidgetType() || !(isUserInput(event) || closeRequest || shortcut))
            return false;
        if (!LongRun::holds(static_cast<QWidget *>(receiver)))
            return false;
        if (shortcut)
            event->accept(); // taken by the widget, so that no shortcut fires; the key itself is dropped
        else
            event->ignore(); // a close request refused
        return true;
    }
};

InputHold &inputHold()
{
    static InputHold hold;
    return hold;
}

} // namespace

LongRun::LongRun()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        m_held << window;
    if (activeRuns().isEmpty())
        qApp->installEventFilter(&inputHold());
    activeRuns() << this;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

LongRun::~LongRun()
{
    // What came in during the run and is still queued is taken now, while the windows are still held.
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
    activeRuns().removeOne(this);
    if (activeRuns().isEmpty())
        qApp->removeEventFilter(&inputHold());
}

bool LongRun::holds(const QWidget *widget)
{
    const QWidget *window = widget->window();
    for (const LongRun *run : activeRuns())
        for (const QPointer<QWidget> &held : run->m_held)
            if (held == window)
                return true;
    return false;
}

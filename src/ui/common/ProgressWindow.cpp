#include "ui/common/ProgressWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <QWidget>

#include <algorithm>

QProgressBar *ShowProgressWindow(int maximum)
{
    // Kept above the window the user works in (a modal dialog would otherwise cover it under some window
    // managers), and under a window that the run opens later, such as a preview.
    QWidget *owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    auto *window = new QWidget(owner, (owner ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint);
    window->setObjectName(QStringLiteral("ProgressWindow"));
    window->setFixedSize(260, 30);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        window->move(r.center() - QPoint(130, 15));
    }
    auto *bar = new QProgressBar(window);
    bar->setGeometry(5, 5, 250, 20);
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    window->show();
    // The window is painted before the caller goes on: the operation behind it may hold the program for seconds
    // (an office starting) without letting it paint.
    QElapsedTimer waited;
    waited.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && waited.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
    window->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return bar;
}

ProgressWindow::~ProgressWindow()
{
    if (m_bar)
        delete m_bar->window();
}

void ProgressWindow::step(int by)
{
    if (m_bar)
        m_bar->setValue(std::min(m_bar->maximum(), m_bar->value() + by));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::moveTo(int position)
{
    if (m_bar) {
        m_bar->setValue(std::clamp(position, 0, m_bar->maximum()));
        m_bar->repaint();
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

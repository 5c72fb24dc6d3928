#pragma once

#include <QPointer>
#include <QProgressBar>
#include <memory>

class QWidget;

// A borderless 260x30 window centred on the screen with a smooth bar 0..maximum, step 1, shown without blocking
// and painted before it returns; what the user clicks or types meanwhile waits (a long run drops it). The caller
// frees the window (the bar's parent) when the operation ends.
QProgressBar *ShowProgressWindow(int maximum);

// Frees the progress window when the operation ends, also when it fails.
class ProgressWindow
{
public:
    explicit ProgressWindow(int maximum) : m_bar(ShowProgressWindow(maximum)) {}
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;
    QProgressBar *bar() const { return m_bar; }
    void step(int by = 1);
    // Moves the bar to a position and paints it at once: the caller may hold the program right after.
    void moveTo(int position);

private:
    QPointer<QProgressBar> m_bar; // goes with the window that owns the progress window, if that closes first
};

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A command that holds the program for a while: a print, preview, export, import or audit. From its start to its
// end no click, key, wheel turn or close request reaches a window that was open when it started, so that no
// second command can start inside it; what the user does meanwhile is discarded, also what is still queued when
// the run ends. Windows that the run opens itself (its progress
// window, a preview, a message box) take input as usual. The wait cursor shows for the whole run.
//
// Runs may nest; each one holds the windows open at its own start.
class LongRun
{
public:
    LongRun();
    ~LongRun();
    LongRun(const LongRun &) = delete;
    LongRun &operator=(const LongRun &) = delete;

    // Whether input to this widget is held back by a run in progress.
    static bool holds(const QWidget *widget);

private:
    QList<QPointer<QWidget>> m_held;
};

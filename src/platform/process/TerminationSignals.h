#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT end the program the way closing it does: the event loops return and the program's
// objects end their work on the way out (the office is asked to quit, connections close, the instance lock goes).
// A handler may only write to a pipe; the event loop reads it. A second signal ends the program at once.
class TerminationSignals : public QObject
{
public:
    // Installs the handlers for the life of the object (one per process).
    TerminationSignals();
    ~TerminationSignals() override;

private:
    void received();
    QSocketNotifier *m_notifier = nullptr;
};

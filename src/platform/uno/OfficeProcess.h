#pragma once

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include "core/platform/SpreadsheetError.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <sys/types.h>

// One office process of the program's own: started with a private profile in a temporary folder, in a
// process group of its own, and reached over a pipe of a unique name, so that it is never a user's office.
// Every call into it runs under a watchdog: a call that hangs past the call timeout gets the office killed.
// Ending it (also from the destructor) asks the office to terminate, waits, kills whatever is left of its
// process group and removes the profile. A watchdog process does the same when the owner dies without ending it.
class OfficeProcess
{
public:
    // Starts an office and connects to it. Throws SpreadsheetError when it cannot be started.
    static std::shared_ptr<OfficeProcess> start();
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess &) = delete;
    OfficeProcess &operator=(const OfficeProcess &) = delete;

    // Runs calls into the office. A failure becomes a SpreadsheetError that tells its cause: an office that hung
    // past the timeout or died (it is ended first), or folders it cannot write its files in; else the text begins
    // with failureLead. The office's own text goes into the error's details, never into its text.
    void run(const QString &failureLead, const std::function<void()> &calls);

    css::uno::Reference<css::uno::XComponentContext> context() const { return m_context; }
    css::uno::Reference<css::frame::XDesktop2> desktop() const { return m_desktop; }
    bool isRunning() const;
    pid_t processGroup() const { return m_pid; }
    QString profileFolder() const { return m_profilePath; }
    void end() noexcept;

    // How long one call may take before the office counts as hung (tests shorten it).
    static void setCallTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds callTimeout();
    // How long a started office may take to answer on its pipe (tests shorten it).
    static void setStartTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds startTimeout();
    // Why the office cannot write its files just now: the temporary folder its profile lives in, the profile or
    // the profile's temporary folder (missing, read-only, full), in the user's words; empty when they take files.
    QString workFolderFailure() const;
    // The office program to start (tests start one that fails); an empty path restores the installed one.
    static void setProgram(const QString &path);
    // Removes the private profiles whose owner process is gone (left by a program killed with its watchdog).
    static void removeStaleProfiles();

private:
    OfficeProcess() = default;
    void launch();
    void connect();
    bool processAlive() const;
    bool hasTimedOut();
    SpreadsheetError startFailure(const QString &reason, const QString &details = {}) const;
    void arm(std::chrono::milliseconds timeout);
    void disarm();
    void watch();
    void killGroup();
    void startDeathWatch();
    void endDeathWatch() noexcept;

    QString m_pipeName;
    QString m_profilePath;
    std::unique_ptr<QTemporaryDir> m_profile;
    pid_t m_pid = 0;
    pid_t m_watchPid = 0;
    int m_watchPipe = -1;
    mutable bool m_exited = false;
    bool m_ended = false;
    int m_depth = 0;
    css::uno::Reference<css::uno::XComponentContext> m_context;
    css::uno::Reference<css::frame::XDesktop2> m_desktop;

    std::thread m_watchdog;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    bool m_stopWatch = false;
    bool m_timedOut = false;
};

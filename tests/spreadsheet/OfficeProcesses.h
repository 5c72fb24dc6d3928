#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <sys/types.h>

// Looks at the process table for the offices the tests started.
class OfficeProcesses
{
public:
    // Whether any process (a zombie included) is left in the process group.
    static bool groupExists(pid_t group);
    // The processes of a group whose program name is name (for example "soffice.bin").
    static QList<pid_t> inGroup(pid_t group, const QString &name);
    // Processes whose command line names a private office profile under folder.
    static QList<pid_t> withProfileUnder(const QString &folder);
    // The shells that end an office's group if the program that started it dies.
    static QList<pid_t> deathWatchesOf(pid_t group);
};

// Watches the process table from its making to its end for the office programs (soffice.bin) that run on a private
// profile. An office that restarts itself at its start is two of them, one after the other, on one profile.
class OfficeRuns
{
public:
    OfficeRuns();
    ~OfficeRuns();
    OfficeRuns(const OfficeRuns &) = delete;
    OfficeRuns &operator=(const OfficeRuns &) = delete;
    // The office programs seen so far on the profile folder.
    QSet<pid_t> on(const QString &profile);

private:
    void look();

    std::mutex m_mutex;
    QHash<pid_t, QString> m_profiles; // the folder name of each one's profile
    std::atomic<bool> m_stop{false};
    std::thread m_watch;
};

#pragma once

#include <QList>
#include <QString>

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

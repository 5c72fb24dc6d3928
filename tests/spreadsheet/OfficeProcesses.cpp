/*
 * Answers questions about running processes from /proc: it lists the numeric folders and reads
 * each one's stat or cmdline. Every answer is a snapshot, and a process that ends between the
 * listing and the reading gives empty data and matches nothing. OfficeRuns repeats such looks on a
 * thread of its own and remembers what it saw, so it also knows programs that have ended since; a
 * mutex guards that memory.
 */
#include "OfficeProcesses.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <csignal>

namespace {
QByteArray readProcFile(const QString &pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString commandName(const QByteArray &stat)
{
    // A program name may itself hold brackets, so it runs from the first opening to the last
    // closing one: "42 (a) b) S" gives "a) b".
    const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
    return open < 0 || close < open ? QString() : QString::fromUtf8(stat.mid(open + 1, close - open - 1));
}

QStringList processIds()
{
    QStringList ids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toInt(&number);
        if (number)
            ids << entry;
    }
    return ids;
}
} // namespace

bool OfficeProcesses::groupExists(pid_t group)
{
    // Signal 0 only asks. Any error other than ESRCH, such as a missing permission, means that the
    // group exists.
    return ::kill(-group, 0) == 0 || errno != ESRCH;
}

QList<pid_t> OfficeProcesses::inGroup(pid_t group, const QString &name)
{
    QList<pid_t> found;
    for (const QString &pid : processIds()) {
        // /proc/<pid>/stat: pid (comm) state ppid pgrp ...
        const QByteArray stat = readProcFile(pid, "stat");
        const QString comm = commandName(stat);
        if (comm.isEmpty())
            continue;
        // Past the name and its blank, "S 1 40" splits into state, parent and group, so the group
        // is at index 2.
        const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 2 && rest[2].toInt() == group && comm == name)
            found << pid.toInt();
    }
    return found;
}

QList<pid_t> OfficeProcesses::withProfileUnder(const QString &folder)
{
    const QByteArray prefix = "-env:UserInstallation="
                              + QUrl::fromLocalFile(QDir(folder).absolutePath()).toString(QUrl::FullyEncoded).toUtf8()
                              + "/qz-office-";
    QList<pid_t> found;
    for (const QString &pid : processIds()) {
        const QList<QByteArray> args = readProcFile(pid, "cmdline").split('\0');
        for (const QByteArray &arg : args)
            if (arg.startsWith(prefix)) {
                found << pid.toInt();
                break;
            }
    }
    return found;
}

QList<pid_t> OfficeProcesses::deathWatchesOf(pid_t group)
{
    const QByteArray watched = QByteArray::number(group);
    QList<pid_t> found;
    for (const QString &pid : processIds()) {
        const QList<QByteArray> args = readProcFile(pid, "cmdline").split('\0');
        const qsizetype name = args.indexOf("qz-office-watch");
        // value() gives an empty array past the end, so a name without an argument after it is no
        // match.
        if (name >= 0 && args.value(name + 1) == watched)
            found << pid.toInt();
    }
    return found;
}

// The thread starts here and uses the other members at once, so m_watch must stay the last one
// declared.
OfficeRuns::OfficeRuns() : m_watch([this] {
    while (!m_stop) {
        look();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
})
{
}

OfficeRuns::~OfficeRuns()
{
    m_stop = true;
    m_watch.join();
}

QSet<pid_t> OfficeRuns::on(const QString &profile)
{
    // Catches an office started since the last round. It must come before the lock, because look()
    // takes the same mutex.
    look();
    const QString name = QFileInfo(profile).fileName();
    const std::lock_guard<std::mutex> lock(m_mutex);
    QSet<pid_t> found;
    for (auto it = m_profiles.cbegin(); it != m_profiles.cend(); ++it)
        if (it.value() == name)
            found << it.key();
    return found;
}

void OfficeRuns::look()
{
    const QByteArray option = "-env:UserInstallation=";
    for (const QString &pid : processIds()) {
        if (commandName(readProcFile(pid, "stat")) != u"soffice.bin")
            continue;
        for (const QByteArray &arg : readProcFile(pid, "cmdline").split('\0'))
            if (arg.startsWith(option)) {
                const QString url = QString::fromUtf8(arg.mid(option.size()));
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_profiles.insert(pid.toInt(), url.section(u'/', -1));
                break;
            }
    }
}

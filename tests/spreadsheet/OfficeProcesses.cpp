#include "OfficeProcesses.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <csignal>

namespace {
QByteArray readProcFile(const QString &pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    return ::kill(-group, 0) == 0 || errno != ESRCH;
}

QList<pid_t> OfficeProcesses::inGroup(pid_t group, const QString &name)
{
    QList<pid_t> found;
    for (const QString &pid : processIds()) {
        // /proc/<pid>/stat: pid (comm) state ppid pgrp ...
        const QByteArray stat = readProcFile(pid, "stat");
        const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QString comm = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
        const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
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
        if (name >= 0 && args.value(name + 1) == watched)
            found << pid.toInt();
    }
    return found;
}

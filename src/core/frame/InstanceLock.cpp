#include "core/frame/InstanceLock.h"

#include "core/data/ProgramFolder.h"

#include <QDir>

InstanceLock::InstanceLock() : m_lock(path())
{
    // The lock lives as long as the program: only a dead owner makes it stale, never its age.
    m_lock.setStaleLockTime(0);
}

QString InstanceLock::path()
{
    return ProgramFolder::file(QStringLiteral("data.lock"));
}

QString InstanceLock::take()
{
    if (m_lock.tryLock(0))
        return {};
    const QString shown = QDir::toNativeSeparators(path());
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host, application;
        m_lock.getLockInfo(&pid, &host, &application);
        return QStringLiteral("本程序已经在运行（进程 %1），同一个程序文件夹不能同时运行两个。").arg(pid);
    }
    case QLockFile::PermissionError:
        return QStringLiteral("无法建立锁文件 %1：没有写入权限").arg(shown);
    default:
        return QStringLiteral("无法建立锁文件 %1").arg(shown);
    }
}

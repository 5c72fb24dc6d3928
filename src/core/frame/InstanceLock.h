#pragma once

#include <QLockFile>
#include <QString>

// One running program per program folder: a lock file beside data/, held for the whole run. Two programs on the
// same data would each save over the other's work. A lock left by a program that died is taken over.
class InstanceLock
{
public:
    InstanceLock();

    // Takes the lock. Returns the text to show when another program holds it or it cannot be made; empty when
    // taken.
    QString take();
    static QString path(); // <program folder>/data.lock

private:
    QLockFile m_lock;
};

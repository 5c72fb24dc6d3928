// A second program on a program folder: takes the instance lock of the folder given, says "locked" or the
// refusal, and holds the lock until it is killed.
#include "core/data/ProgramFolder.h"
#include "core/frame/InstanceLock.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    ProgramFolder::setRoot(QString::fromLocal8Bit(argv[1]));
    InstanceLock lock;
    const QString refused = lock.take();
    std::printf("%s\n", refused.isEmpty() ? "locked" : refused.toUtf8().constData());
    std::fflush(stdout);
    if (!refused.isEmpty())
        return 1;
    for (;;)
        ::pause();
}

// One program per program folder, across processes: a second one is refused, a lock of a dead one is taken over.
#include "core/data/ProgramFolder.h"
#include "core/frame/InstanceLock.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
// Starts the holder on the folder and returns its first line.
QString startHolder(QProcess &holder, const QString &folder)
{
    holder.start(QStringLiteral(LOCK_HOLDER), {folder});
    if (!holder.waitForStarted() || !holder.waitForReadyRead(10000))
        return {};
    return QString::fromUtf8(holder.readLine()).trimmed();
}
} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void init() { ProgramFolder::setRoot(m_folder.path()); }
    void cleanup() { ProgramFolder::setRoot(QString()); }

    void secondProgramIsRefused()
    {
        auto lock = std::make_unique<InstanceLock>();
        QCOMPARE(lock->take(), QString());
        QVERIFY(QFileInfo::exists(m_folder.filePath("data.lock")));
        {
            QProcess second;
            const QString said = startHolder(second, m_folder.path());
            QVERIFY2(said.startsWith(QStringLiteral("本程序已经在运行（进程 %1）").arg(QCoreApplication::applicationPid())),
                     qPrintable(said));
            QVERIFY(second.waitForFinished());
            QCOMPARE(second.exitCode(), 1);
        }
        // Ended normally, the program leaves the folder free.
        lock.reset();
        QVERIFY(!QFileInfo::exists(m_folder.filePath("data.lock")));
        QProcess next;
        QCOMPARE(startHolder(next, m_folder.path()), QStringLiteral("locked"));
        next.kill();
        next.waitForFinished();
    }

    void lockOfADeadProgramIsTakenOver()
    {
        QProcess holder;
        QCOMPARE(startHolder(holder, m_folder.path()), QStringLiteral("locked"));
        InstanceLock refused;
        QVERIFY(refused.take().contains(QString::number(holder.processId())));

        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFileInfo::exists(m_folder.filePath("data.lock"))); // the dead program could not remove it
        InstanceLock takenOver;
        QCOMPARE(takenOver.take(), QString());
    }
};

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instance_lock.moc"

// Runs after the spreadsheet tests: none of their offices may still run, and no private profile may be left.
#include "OfficeProcesses.h"

#include <QDir>
#include <QTest>

#include <csignal>

class TestNoOfficeLeft : public QObject
{
    Q_OBJECT

private slots:
    void noOfficeOfTheTestsIsLeft()
    {
        const QString folder = QDir::tempPath();
        const QList<pid_t> left = OfficeProcesses::withProfileUnder(folder);
        for (pid_t pid : left)
            ::kill(pid, SIGKILL); // so that one failed run does not spoil the next
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 office processes left running").arg(left.size())));
        const QStringList profiles = QDir(folder).entryList({QStringLiteral("qz-office-*")}, QDir::Dirs);
        QVERIFY2(profiles.isEmpty(), qPrintable(profiles.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestNoOfficeLeft)
#include "tst_no_office_left.moc"

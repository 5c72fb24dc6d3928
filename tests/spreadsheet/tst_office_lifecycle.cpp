// Starting and ending offices: whatever happens to a call or to the office, no process and no profile is
// left behind. Each case starts an office of its own.
#include "OfficeProcesses.h"
#include "support/SmallDisk.h"

#include "core/platform/Spreadsheet.h"
#include "core/platform/SpreadsheetError.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString sampleTemplate()
{
    return QStringLiteral(QZ_BUILT_PROGRAM_DIR "/data/Sample.xlt");
}

struct Started
{
    std::unique_ptr<Spreadsheet> sheet;
    pid_t group = 0;
    QString profile;
};

Started startOne()
{
    Started s;
    s.sheet = Spreadsheet::start();
    OfficeProcess &office = dynamic_cast<UnoSpreadsheet &>(*s.sheet).office();
    s.group = office.processGroup();
    s.profile = office.profileFolder();
    return s;
}

bool leftNothing(const Started &s)
{
    return !OfficeProcesses::groupExists(s.group) && !QFileInfo::exists(s.profile);
}

// Waits until the office group is gone and its profile removed. Offices orphaned by a killed owner may come to
// this process (it reaps the children of its own offices), so their remains are reaped here.
bool endsWithin(pid_t group, const QString &profile, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        while (::waitpid(-group, nullptr, WNOHANG) > 0) {
        }
        if (!OfficeProcesses::groupExists(group) && !QFileInfo::exists(profile))
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Whether a process has died, reaped or waiting to be.
bool gone(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end >= 0 && text.mid(end + 2, 1) == "Z";
}

} // namespace

class TestOfficeLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UnoSpreadsheet::installStarter(); }
    void cleanupTestCase() { Spreadsheet::setStarter({}); }
    void cleanup() { OfficeProcess::setCallTimeout(std::chrono::seconds(120)); }

    void quitEndsTheOfficeAndRemovesItsProfile()
    {
        Started s = startOne();
        QVERIFY(OfficeProcesses::groupExists(s.group));
        QVERIFY(QFileInfo(s.profile).isDir());
        s.sheet->openTemplate(sampleTemplate());
        s.sheet->writeText(2, 1, QStringLiteral("未保存"));
        s.sheet->quit();
        QVERIFY(leftNothing(s));
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError, s.sheet->openTemplate(sampleTemplate()));
    }

    // The office starts on a profile that records the installed office, as one that has started before: it skips
    // the graphics self-tests of a first start, which leave their log in the profile, and the rebuild of its
    // extension cache, after which it starts itself again. An office beside which no version can be read starts
    // on an empty profile, first-start work and all, and works as well.
    void theOfficeStartsAsOneThatRanBefore_data()
    {
        QTest::addColumn<bool>("wrapped"); // started through a script of its own folder, beside the files given
        QTest::addColumn<QString>("bootstraprc");
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("the installed office") << false << QString() << false;
        QTest::newRow("no bootstraprc beside it") << true << QString() << true;
        QTest::newRow("a bootstraprc without a version") << true << QStringLiteral("[Bootstrap]\nProductKey=LibreOffice\n") << true;
    }

    void theOfficeStartsAsOneThatRanBefore()
    {
        QFETCH(bool, wrapped);
        QFETCH(QString, bootstraprc);
        QFETCH(bool, firstStart);
        QTemporaryDir folder;
        if (wrapped) {
            const QString program = folder.filePath(QStringLiteral("soffice"));
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nexec " QZ_OFFICE_PROGRAM_DIR "/soffice \"$@\"\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(QFile::copy(QStringLiteral(QZ_OFFICE_PROGRAM_DIR "/versionrc"), folder.filePath(QStringLiteral("versionrc"))));
            if (!bootstraprc.isEmpty()) {
                QFile rc(folder.filePath(QStringLiteral("bootstraprc")));
                QVERIFY(rc.open(QIODevice::WriteOnly));
                rc.write(bootstraprc.toUtf8());
            }
            OfficeProcess::setProgram(program);
        }
        Started s;
        OfficeRuns runs;
        try {
            s = startOne();
        } catch (...) {
            OfficeProcess::setProgram(QString());
            throw;
        }
        OfficeProcess::setProgram(QString());
        s.sheet->openTemplate(sampleTemplate());
        s.sheet->writeText(2, 1, QStringLiteral("可以写入"));
        QCOMPARE(QFileInfo::exists(QDir(s.profile).filePath(QStringLiteral("user/GraphicsRenderTests.log"))), firstStart);
        // One office program from its start to the answer on the pipe; two where it restarted itself.
        QCOMPARE(runs.on(s.profile).size(), firstStart ? 2 : 1);
        s.sheet->quit();
        QVERIFY(leftNothing(s));
    }

    void anOfficeThatCannotStartGivesAnErrorToShow_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("not installed") << QStringLiteral("/nonexistent/soffice");
        QTest::newRow("exits at once") << QStringLiteral("/bin/false");
    }

    void anOfficeThatCannotStartGivesAnErrorToShow()
    {
        QFETCH(QString, program);
        const auto profiles = [] {
            const QStringList names = QDir(QDir::tempPath()).entryList({QStringLiteral("qz-office-*")}, QDir::Dirs);
            return QSet<QString>(names.begin(), names.end());
        };
        const QSet<QString> before = profiles(); // other test programs may run beside this one
        OfficeProcess::setProgram(program);
        QString text;
        try {
            Spreadsheet::start();
        } catch (const SpreadsheetError &e) {
            text = e.text();
        }
        OfficeProcess::setProgram(QString());
        QVERIFY2(text.startsWith(QStringLiteral("无法启动电子表格程序：")), qPrintable(text));
        QVERIFY(profiles().subtract(before).isEmpty());
    }

    // The profile goes into the temporary folder: on a full disk the office cannot start, and the message says
    // so of the folder instead of what the office did about it. Nothing is left there.
    void anOfficeCannotStartInAFullTemporaryFolder()
    {
        const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("full-%1").arg(::getpid()));
        const QByteArray temporary = qgetenv("TMPDIR");
        QString text;
        QStringList remains;
        {
            const SmallDisk disk(folder, 64, SmallDisk::Left::NoByte);
            if (!disk.mounted())
                QSKIP("cannot mount a small disk here");
            qputenv("TMPDIR", QFile::encodeName(folder));
            try {
                Spreadsheet::start();
            } catch (const SpreadsheetError &e) {
                text = e.text();
            }
            temporary.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", temporary);
            remains = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        }
        QDir(folder).removeRecursively();
        QCOMPARE(text, QStringLiteral("无法启动电子表格程序：临时文件夹“%1”磁盘已满。").arg(folder));
        QCOMPARE(remains, QStringList{QStringLiteral(".filler")});
    }

    // Killed in the middle of the calls, or gone for certain before them.
    void anOfficeKilledFromOutsideEndsTheOperation_data()
    {
        QTest::addColumn<bool>("goneFirst");
        QTest::newRow("during the calls") << false;
        QTest::newRow("before the calls") << true;
    }

    void anOfficeKilledFromOutsideEndsTheOperation()
    {
        QFETCH(bool, goneFirst);
        Started s = startOne();
        s.sheet->openTemplate(sampleTemplate());
        const QList<pid_t> offices = OfficeProcesses::inGroup(s.group, QStringLiteral("soffice.bin"));
        QCOMPARE(offices.size(), 1);
        ::kill(offices.first(), SIGKILL);
        if (goneFirst)
            QTRY_VERIFY_WITH_TIMEOUT(gone(offices.first()), 10000);
        QString text;
        try {
            s.sheet->writeText(2, 1, QStringLiteral("写入"));
            s.sheet->insertRows(3, 1);
        } catch (const SpreadsheetError &e) {
            text = e.text();
        }
        QVERIFY2(text.contains(QStringLiteral("意外结束")), qPrintable(text.isEmpty() ? QStringLiteral("no error") : text));
        QVERIFY(leftNothing(s)); // cleaned up at the failure, before any quit
        s.sheet->quit();
    }

    // The watch that ends the office if this program dies is told at the quit that it is not needed; a watch
    // that is gone by then (killed from outside) makes that a write into a closed pipe, which must not end the
    // program.
    void aQuitOutlivesALostDeathWatch()
    {
        Started s = startOne();
        const QList<pid_t> watches = OfficeProcesses::deathWatchesOf(s.group);
        QCOMPARE(watches.size(), 1);
        ::kill(watches.first(), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(gone(watches.first()), 10000);
        s.sheet->quit();
        QVERIFY(leftNothing(s));
    }

    // The office dies with the program that started it, however the program ends.
    void theOfficeEndsWithItsOwner_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("cleanEnd"); // the owner ends its own work and exits
        QTest::newRow("SIGKILL") << int(SIGKILL) << false;
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << true;
    }
    void theOfficeEndsWithItsOwner()
    {
        QFETCH(int, signal);
        QFETCH(bool, cleanEnd);
        QProcess owner;
        owner.start(QStringLiteral(OFFICE_OWNER));
        QVERIFY(owner.waitForReadyRead(120000));
        const QStringList said = QString::fromUtf8(owner.readLine()).trimmed().split(u' ');
        QCOMPARE(said.size(), 2);
        const pid_t group = said[0].toInt();
        const QString profile = said[1];
        QCOMPARE(OfficeProcesses::inGroup(group, QStringLiteral("soffice.bin")).size(), 1);
        QVERIFY(QFileInfo(profile).isDir());

        ::kill(pid_t(owner.processId()), signal);
        QVERIFY(owner.waitForFinished(30000));
        QCOMPARE(owner.exitStatus() == QProcess::NormalExit, cleanEnd);
        if (cleanEnd)
            QCOMPARE(owner.exitCode(), 128 + signal);
        QVERIFY(endsWithin(group, profile, 5000));
    }

    // A profile whose owner is gone (both killed at once, the watchdog too) goes at the next start.
    void staleProfilesGoAtTheNextStart()
    {
        QProcess gone;
        gone.start(QStringLiteral("/bin/true"));
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QDir temp = QDir::temp();
        const QString stale = temp.filePath(QStringLiteral("qz-office-%1-Ab12Cd").arg(deadPid));
        const QString live = temp.filePath(QStringLiteral("qz-office-%1-Ef34Gh").arg(QCoreApplication::applicationPid()));
        QVERIFY(QDir().mkpath(stale + "/user"));
        QVERIFY(QDir().mkpath(live));
        UnoSpreadsheet::installStarter();
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(QFileInfo::exists(live));
        QVERIFY(QDir(live).removeRecursively());
    }

    void aHungCallIsEndedAfterTheTimeout()
    {
        Started s = startOne();
        s.sheet->openTemplate(sampleTemplate());
        OfficeProcess::setCallTimeout(std::chrono::seconds(3));
        ::kill(-s.group, SIGSTOP);
        QElapsedTimer timer;
        timer.start();
        try {
            s.sheet->activateSheet(2);
            QFAIL("a call into a stopped office returned");
        } catch (const SpreadsheetError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("没有响应")), e.what());
        }
        QVERIFY(timer.elapsed() >= 3000);
        QVERIFY2(timer.elapsed() < 30000, QByteArray::number(timer.elapsed()));
        QVERIFY(leftNothing(s));
    }

    void aRoutineThatFailsMidwayLeavesNothing()
    {
        Started s = startOne();
        try {
            // as a fill routine does: its spreadsheet goes out of scope on the error
            std::unique_ptr<Spreadsheet> sheet = std::move(s.sheet);
            sheet->openTemplate(sampleTemplate());
            sheet->activateSheet(1);
            sheet->writeText(3, 1, QStringLiteral("单位："));
            sheet->activateSheet(9);
            QFAIL("sheet 9 was activated");
        } catch (const SpreadsheetError &) {
        }
        QVERIFY(leftNothing(s));
    }
};

QTEST_GUILESS_MAIN(TestOfficeLifecycle)
#include "tst_office_lifecycle.moc"

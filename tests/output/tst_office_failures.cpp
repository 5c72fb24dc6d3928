// Exports through a real office that fails under them: the folders it keeps its files in stop taking them once it
// runs, it stops answering, its template is damaged. Each export is refused with its cause in Chinese, the
// office's own words at most in the details, and the user's earlier file stays as it was.
#include "OutputFixture.h"

#include "core/common/QzError.h"
#include "core/output/ExportRun.h"
#include "core/output/PrintRun.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QByteArray kEarlier = "the user's earlier workbook";

// Every spreadsheet on an office of its own, as the program's starter gives them; afterStart runs once the office
// answers, before anything is asked of it.
class WatchedStarts
{
public:
    std::function<void(OfficeProcess &)> afterStart;

    WatchedStarts()
    {
        Spreadsheet::setStarter([this] {
            const std::shared_ptr<OfficeProcess> office = OfficeProcess::start();
            if (afterStart)
                afterStart(*office);
            return std::make_unique<UnoSpreadsheet>(office);
        });
    }
    ~WatchedStarts() { Spreadsheet::setStarter({}); }
};

// A real office ended (SIGKILL) or stopped (SIGSTOP) right before the save or the read-back is asked of it.
class EndedBefore : public UnoSpreadsheet
{
public:
    EndedBefore(std::shared_ptr<OfficeProcess> office, QString call, int signal)
        : UnoSpreadsheet(office), m_office(std::move(office)), m_call(std::move(call)), m_signal(signal)
    {
    }
    void saveAs(const QString &path) override
    {
        end(QStringLiteral("saveAs"));
        UnoSpreadsheet::saveAs(path);
    }
    QList<SavedSheet> readSavedWorkbook(const QString &path) override
    {
        end(QStringLiteral("readSavedWorkbook"));
        return UnoSpreadsheet::readSavedWorkbook(path);
    }

private:
    void end(const QString &call)
    {
        if (call != m_call)
            return;
        ::kill(-m_office->processGroup(), m_signal);
        // A killed office is gone before the next call reaches it.
        for (int i = 0; i < 100 && m_signal == SIGKILL && ::kill(-m_office->processGroup(), 0) == 0; ++i)
            QThread::msleep(20);
    }
    std::shared_ptr<OfficeProcess> m_office;
    QString m_call;
    int m_signal;
};

// The text of the export's refusal (empty when it ended well); the target held the earlier file before.
QString refusal(const OutputFixture &f, const QString &target)
{
    writeFile(target, kEarlier);
    try {
        ExportRun::run(f.database, f.traits(), f.values, target);
    } catch (const QzError &e) {
        return e.text();
    }
    return {};
}

// What the text says beside the paths it names has no word of the office's English.
void verifyChinese(QString text, const QStringList &paths)
{
    for (const QString &path : paths)
        text.remove(path);
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))), qPrintable(text));
}

} // namespace

class TestOfficeFailures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void foldersThatStopTakingFiles_data();
    void foldersThatStopTakingFiles();
    void officeThatStopsAnswering_data();
    void officeThatStopsAnswering();
    void officeEndedAtTheSave_data();
    void officeEndedAtTheSave();
    void damagedTemplateIsNamed_data();
    void damagedTemplateIsNamed();
};

void TestOfficeFailures::cleanup()
{
    OfficeProcess::setCallTimeout(120s);
    OfficeProcess::setStartTimeout(90s);
    OfficeProcess::setProgram(QString());
}

void TestOfficeFailures::foldersThatStopTakingFiles_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("profile read-only") << false;
    QTest::newRow("its disk full") << true;
}

// The office starts with its profile and its temporary folder on a disk of their own; once it answers, the disk
// turns read-only under its open files, or fills up. The program's own temporary folder keeps taking files. An
// office that needs no room for what it is asked may well export without it: then the workbook holds the fill.
void TestOfficeFailures::foldersThatStopTakingFiles()
{
    QFETCH(bool, full);
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    QTemporaryDir out;
    const QString programTemporary = QDir::tempPath();
    SmallDisk disk(out.filePath(QStringLiteral("office")), 64 * 1024);
    if (!disk.mounted())
        QSKIP("no right to mount a file system");
    QString folder;
    QString why;
    WatchedStarts starts;
    starts.afterStart = [&](OfficeProcess &office) {
        qputenv("TMPDIR", QFile::encodeName(programTemporary));
        if (full) {
            folder = office.profileFolder();
            disk.fill();
            why = QStringLiteral("磁盘已满");
        } else {
            folder = office.profileFolder();
            QVERIFY(disk.makeReadOnlyUnderOpenFiles());
            why = QStringLiteral("没有写入权限（磁盘是只读的）");
        }
    };
    qputenv("TMPDIR", QFile::encodeName(out.filePath(QStringLiteral("office"))));
    const QString target = out.filePath(QStringLiteral("输出.xls"));
    const QString text = refusal(f, target);
    qputenv("TMPDIR", QFile::encodeName(programTemporary));
    if (full && text.isEmpty()) {
        starts.afterStart = {};
        const std::unique_ptr<Spreadsheet> reader = Spreadsheet::start();
        const SheetArea first = reader->readWorksheet(target, 1);
        QCOMPARE(first.at(3 - first.firstRow(), 1 - first.firstColumn()).text, QStringLiteral("单位：测试单位"));
        return;
    }

    QVERIFY2(text.contains(QStringLiteral("电子表格程序无法在文件夹“%1”中写入临时文件：%2").arg(folder, why)), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("模板")), qPrintable(text));
    verifyChinese(text, {target, folder});
    QCOMPARE(readFile(target), kEarlier);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("输出.xls")});
}

void TestOfficeFailures::officeThatStopsAnswering_data()
{
    QTest::addColumn<bool>("onItsPipe");
    QTest::addColumn<QString>("told");
    QTest::newRow("takes the connection, never answers")
        << true << QStringLiteral("无法启动电子表格程序：程序在 2 秒内没有响应。");
    QTest::newRow("stopped once connected")
        << false << QStringLiteral("无法打开模板文件“%1”：电子表格程序在 2 秒内没有响应，已被结束。");
}

// An office that hangs: one that takes the connection on its pipe and never answers (a stand-in for the office), the
// real one stopped with SIGSTOP once it answered. After the (here shortened) wait the office is ended and the
// export refused as one that got no answer, never with what the broken connection told.
void TestOfficeFailures::officeThatStopsAnswering()
{
    QFETCH(bool, onItsPipe);
    QFETCH(QString, told);
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    QTemporaryDir out;
    OfficeProcess::setCallTimeout(2s);
    WatchedStarts starts;
    if (onItsPipe) {
        OfficeProcess::setStartTimeout(2s);
        const QString standIn = out.filePath(QStringLiteral("silent-office"));
        writeFile(standIn, "#!/usr/bin/env python3\n"
                           "import os, socket, sys, time\n"
                           "name = [a.split('name=', 1)[1].split(';')[0] for a in sys.argv if a.startswith('--accept=pipe,')][0]\n"
                           "path = '/tmp/OSL_PIPE_%d_%s' % (os.getuid(), name)\n"
                           "s = socket.socket(socket.AF_UNIX)\n"
                           "s.bind(path)\n"
                           "s.listen(1)\n"
                           "c, _ = s.accept()\n"
                           "os.unlink(path)\n"
                           "time.sleep(600)\n");
        QFile(standIn).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        OfficeProcess::setProgram(standIn);
    } else {
        starts.afterStart = [](OfficeProcess &office) { ::kill(-office.processGroup(), SIGSTOP); };
    }
    const QString target = out.filePath(QStringLiteral("输出.xls"));
    const QString text = refusal(f, target);
    // The stand-in leaves its pipe behind when it is killed before it took the connection.
    const QDir pipes(QStringLiteral("/tmp"));
    for (const QString &pipe : pipes.entryList({QStringLiteral("OSL_PIPE_%1_qz_office_%2_*").arg(::getuid()).arg(::getpid())}, QDir::System))
        QFile::remove(pipes.filePath(pipe));
    QCOMPARE(text, told.arg(ProgramFolder::dataFile(QStringLiteral("NModel2015.xlt"))));
    QCOMPARE(readFile(target), kEarlier);
}

void TestOfficeFailures::officeEndedAtTheSave_data()
{
    QTest::addColumn<bool>("preview"); // 预览 rather than 输出EXCEL
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("told"); // a part of the refusal
    const QString ended = QStringLiteral("电子表格程序意外结束");
    const QString silent = QStringLiteral("电子表格程序在 2 秒内没有响应");
    QTest::newRow("killed at saveAs") << false << "saveAs" << SIGKILL << ended;
    QTest::newRow("killed at the read-back") << false << "readSavedWorkbook" << SIGKILL << ended;
    QTest::newRow("stopped at saveAs") << false << "saveAs" << SIGSTOP << silent;
    QTest::newRow("stopped at the read-back") << false << "readSavedWorkbook" << SIGSTOP << silent;
    QTest::newRow("preview, killed at saveAs") << true << "saveAs" << SIGKILL << ended;
    QTest::newRow("preview, stopped at saveAs") << true << "saveAs" << SIGSTOP << silent;
}

// An office that ends or stops answering while it saves or reads back is told so; the profile folder the program
// removed once the office was gone is never blamed, and the user's earlier file stays.
void TestOfficeFailures::officeEndedAtTheSave()
{
    QFETCH(bool, preview);
    QFETCH(QString, call);
    QFETCH(int, signal);
    QFETCH(QString, told);
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    QTemporaryDir out;
    OfficeProcess::setCallTimeout(2s);
    Spreadsheet::setStarter([&] { return std::make_unique<EndedBefore>(OfficeProcess::start(), call, signal); });
    const QString target = out.filePath(QStringLiteral("输出.xls"));
    QString text;
    if (preview) {
        // The preview's file is the one of an earlier preview that day.
        writeFile(target, kEarlier);
        try {
            PrintRun::run(f.database, f.traits(), f.values, {0}, PrintRun::Mode::View, target);
        } catch (const QzError &e) {
            text = e.text();
        }
    } else {
        text = refusal(f, target);
    }
    Spreadsheet::setStarter({});
    QVERIFY2(text.contains(told) && !text.contains(QStringLiteral("文件夹")), qPrintable(text));
    QCOMPARE(readFile(target), kEarlier);
}

void TestOfficeFailures::damagedTemplateIsNamed_data()
{
    QTest::addColumn<QString>("replacement"); // a data file to stand as the template, or "" for an empty file
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << QString() << QStringLiteral("：不能作为工作簿读取，文件是空的、不完整或已损坏。");
    QTest::newRow("a workbook of one sheet") << QStringLiteral("Biao3N.xls") << QStringLiteral("中没有第 2 个工作表（共 1 个）。");
}

void TestOfficeFailures::damagedTemplateIsNamed()
{
    QFETCH(QString, replacement);
    QFETCH(QString, why);
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    const QString file = ProgramFolder::dataFile(QStringLiteral("NModel2015.xlt"));
    QFile::remove(file);
    if (replacement.isEmpty())
        writeFile(file, {});
    else
        QVERIFY(QFile::copy(ProgramFolder::dataFile(replacement), file));
    WatchedStarts starts;
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("输出.xls"));
    const QString text = refusal(f, target);
    const QString lead = replacement.isEmpty() ? QStringLiteral("无法打开模板文件") : QStringLiteral("模板文件");
    QCOMPARE(text, lead + QStringLiteral("“%1”").arg(file) + why);
    QCOMPARE(readFile(target), kEarlier);
}

QTEST_MAIN(TestOfficeFailures)
#include "tst_office_failures.moc"

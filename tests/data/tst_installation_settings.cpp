// The installation's settings file read as the installation wrote it: every value to its line's end.
#include "support/TestFiles.h"
#include "support/TestInstallation.h"
#include "core/data/InstallationSettings.h"
#include "core/data/ProgramFolder.h"

#include <QtTest>
#include <sys/stat.h>

// Most cases replace or remove settings.ini in a fresh TestInstallation and read it back through
// InstallationSettings. The fallback handed to value() tells a key that was not found from one
// that was found empty.
class TestInstallationSettings : public QObject
{
    Q_OBJECT

private slots:
    // Keys are written "Group/Name"; each row gives the file's raw bytes, a key and the text
    // expected for it.
    void valuesReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // QSettings would split this value into a list at the comma; here it stays one text.
        QTest::newRow("comma") << QByteArray("[Support]\nPhones=010-62345678, 010-62345679\n") << "Support/Phones"
                               << "010-62345678, 010-62345679";
        // A semicolon inside a value starts no comment, even with a blank after it.
        QTest::newRow("semicolon") << QByteArray("[Support]\nPhones=010-62345678；010-62345679; 转 8\n")
                                   << "Support/Phones" << "010-62345678；010-62345679; 转 8";
        // Backslashes are plain characters: "\n" stays two of them, and one at the line's end does
        // not join the next line. The quotes stay because they do not enclose the whole value.
        QTest::newRow("quotes and backslashes")
            << QByteArray("[Maker]\nName=\"青禾\" \\n 署\\\n") << "Maker/Name" << "\"青禾\" \\n 署\\";
        // The line is split at its first "=", so the later ones belong to the value.
        QTest::newRow("equals sign in the value") << QByteArray("[Maker]\nWeb=http://a.example.cn/?x=1&y=2\n")
                                                  << "Maker/Web" << "http://a.example.cn/?x=1&y=2";
        // ASCII blanks and tabs around the name and the value go, but the ideographic space ending
        // the value stays. QString::trimmed() would remove that one too.
        QTest::newRow("blanks around, CRLF, a byte order mark")
            << QByteArray("\xEF\xBB\xBF[Maker]\r\n  Name \t=  青禾署　信息中心　 \r\n") << "Maker/Name"
            << "青禾署　信息中心　";
        // "Name" without "=" is no entry and does not end the search, which goes on to "Name=z".
        QTest::newRow("comments and a line without a value")
            << QByteArray("; [Maker]\n# Name=x\n[Maker]\nName\n;Name=y\nName=z\n") << "Maker/Name" << "z";
        // A group may appear twice, so a search may not stop at its first match: "b" replaces "a".
        QTest::newRow("the later line of two") << QByteArray("[Maker]\nName=a\n[Support]\nPhones=1\n[Maker]\nName=b\n")
                                               << "Maker/Name" << "b";
        QTest::newRow("empty value") << QByteArray("[Maker]\nName=\n") << "Maker/Name" << "";
        // A key without a slash means an entry above the first group heading, not one of the same
        // name within a group.
        QTest::newRow("before every group") << QByteArray("Name=a\n[Maker]\nName=b\n") << "Name" << "a";
        QTest::newRow("a quoted value") << QByteArray("[Support]\nStatusText=\"欢迎使用 ; 本系统\"\n")
                                        << "Support/StatusText" << "欢迎使用 ; 本系统";
        // One enclosing pair comes off and the inner pair stays as part of the value.
        QTest::newRow("one pair of quotes only") << QByteArray("[Maker]\nName=\"\"青禾\"\"\n") << "Maker/Name"
                                                 << "\"青禾\"";
        QTest::newRow("empty quotes") << QByteArray("[Maker]\nName=\"\"\n") << "Maker/Name" << "";
        // A single quote is both the first and the last character, so stripping a pair needs a
        // length of at least two.
        QTest::newRow("a lone quote") << QByteArray("[Maker]\nName=\"\n") << "Maker/Name" << "\"";
        QTest::newRow("lines ended by CR alone")
            << QByteArray("[Maker]\rName=青禾\r[Support]\rPhones=1\r") << "Maker/Name" << "青禾";
        QTest::newRow("no such key") << QByteArray("[Maker]\nName=a\n") << "Maker/Phone" << "fallback";
    }
    void valuesReadAsWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The installation must exist before dataFile() is asked for the path; the row's bytes
        // then replace the settings file in it.
        TestInstallation installation;
        writeFile(ProgramFolder::dataFile(QStringLiteral("settings.ini")), file);
        QCOMPARE(InstallationSettings::value(key, QStringLiteral("fallback")), value);
    }

    // What the installation ships reads as its lines say.
    void theInstallationsFile()
    {
        TestInstallation installation;
        QCOMPARE(InstallationSettings::supportPhones(), QStringLiteral("010-62345678  010-62345679"));
        QCOMPARE(InstallationSettings::makerWeb(), QStringLiteral("http://www.qinghe.example.cn"));
        QCOMPARE(InstallationSettings::value(QStringLiteral("Maker/Name")), QStringLiteral("青禾署信息中心"));
    }

    // What stands at the file's name but is no regular file, or one far too big, reads as no file, at once.
    void anythingButASettingsFileGivesTheFallback_data()
    {
        QTest::addColumn<QString>("kind");
        // Opening a pipe for reading blocks until someone opens it for writing, so the kind of
        // file has to be known before a plain open.
        QTest::newRow("a pipe") << "fifo";
        // /dev/zero never reaches an end, so reading it whole would not return; the check has to
        // look at the link's target.
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("a folder") << "folder";
        // The file begins with a valid "Name=a", followed by 2 << 20 = 2,097,152 blanks, so
        // getting the fallback shows that its size ruled it out.
        QTest::newRow("a file of 2 MB") << "big";
    }
    void anythingButASettingsFileGivesTheFallback()
    {
        QFETCH(QString, kind);
        TestInstallation installation;
        const QString path = ProgramFolder::dataFile(QStringLiteral("settings.ini"));
        // The name must be free first: mkfifo, link and mkdir all fail on an existing file.
        QVERIFY(QFile::remove(path));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else
            writeFile(path, "[Maker]\nName=a\n" + QByteArray(2 << 20, ' '));
        // The clock catches a read that ends late; one that blocks for good never reaches the
        // check and hangs the test instead.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(InstallationSettings::value(QStringLiteral("Maker/Name"), QStringLiteral("无")), QStringLiteral("无"));
        QVERIFY(clock.elapsed() < 1000);
    }

    void noFileGivesTheFallback()
    {
        TestInstallation installation;
        // Were the file still there, its own Maker/Name would come back instead of the fallback,
        // so the removal itself is checked.
        QVERIFY(QFile::remove(ProgramFolder::dataFile(QStringLiteral("settings.ini"))));
        QCOMPARE(InstallationSettings::value(QStringLiteral("Maker/Name"), QStringLiteral("无")), QStringLiteral("无"));
    }
};

QTEST_GUILESS_MAIN(TestInstallationSettings)
#include "tst_installation_settings.moc"

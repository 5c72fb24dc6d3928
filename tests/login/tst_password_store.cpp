#include "support/SmallDisk.h"
#include "support/TestFiles.h"
#include "core/common/QzError.h"
#include "core/frame/LoginPassword.h"
#include "core/frame/PasswordHash.h"
#include "platform/settings/SettingsPasswordStore.h"

#include <QRegularExpression>
#include <QtTest>

class TestPasswordStore : public QObject
{
    Q_OBJECT
private slots:
    void hashedFormRecordsItsParameters()
    {
        const QString a = PasswordHash::make(QStringLiteral("ABC12"));
        const QString b = PasswordHash::make(QStringLiteral("ABC12"));
        static const QRegularExpression form(QStringLiteral("^argon2id\\$m=(\\d+),t=(\\d+)\\$[0-9a-f]{32}\\$[0-9a-f]{64}$"));
        QVERIFY2(form.match(a).hasMatch(), qPrintable(a));
        QVERIFY(!a.contains(QStringLiteral("ABC12")));
        QVERIFY(a != b); // a fresh salt every time
        QVERIFY(PasswordHash::isHashed(a));
        QVERIFY(PasswordHash::verify(a, QStringLiteral("ABC12")));
        QVERIFY(PasswordHash::verify(b, QStringLiteral("ABC12")));
        QVERIFY(!PasswordHash::verify(a, QStringLiteral("abc12")));
        QVERIFY(!PasswordHash::verify(a, QStringLiteral("ABC1")));
        QVERIFY(!PasswordHash::verify(a, QString()));

        // The check runs with the parameters the value carries: change one and the digest no longer matches.
        const QString t = form.match(a).captured(2);
        QString otherPasses = a;
        otherPasses.replace(QStringLiteral(",t=") + t + u'$', QStringLiteral(",t=%1$").arg(t.toInt() + 1));
        QVERIFY(otherPasses != a);
        QVERIFY(!PasswordHash::verify(otherPasses, QStringLiteral("ABC12")));

        // Non-ASCII passwords hash their UTF-8 bytes.
        const QString chinese = PasswordHash::make(QStringLiteral("口令Ä"));
        QVERIFY(PasswordHash::verify(chinese, QStringLiteral("口令Ä")));
        QVERIFY(!PasswordHash::verify(chinese, QStringLiteral("口令A")));
    }

    void damagedHashedValueIsAnError_data()
    {
        QTest::addColumn<QString>("stored");
        const QString salt(32, u'a');
        const QString digest(64, u'b');
        QTest::newRow("prefix only") << QStringLiteral("argon2id$");
        QTest::newRow("no digest") << QStringLiteral("argon2id$m=65536,t=2$") + salt;
        QTest::newRow("extra part") << QStringLiteral("argon2id$m=65536,t=2$%1$%2$x").arg(salt, digest);
        QTest::newRow("parameters missing") << QStringLiteral("argon2id$m=65536$%1$%2").arg(salt, digest);
        QTest::newRow("zero passes") << QStringLiteral("argon2id$m=65536,t=0$%1$%2").arg(salt, digest);
        QTest::newRow("memory too small") << QStringLiteral("argon2id$m=1,t=2$%1$%2").arg(salt, digest);
        QTest::newRow("memory absurd") << QStringLiteral("argon2id$m=99999999999,t=2$%1$%2").arg(salt, digest);
        // Costs no value of the program names: checking them would stall the login or exhaust memory.
        QTest::newRow("memory above 256 MiB") << QStringLiteral("argon2id$m=262145,t=2$%1$%2").arg(salt, digest);
        QTest::newRow("memory 4 GiB") << QStringLiteral("argon2id$m=4194304,t=1$%1$%2").arg(salt, digest);
        QTest::newRow("nine passes") << QStringLiteral("argon2id$m=65536,t=9$%1$%2").arg(salt, digest);
        QTest::newRow("short salt") << QStringLiteral("argon2id$m=65536,t=2$%1$%2").arg(QString(30, u'a'), digest);
        QTest::newRow("odd hex") << QStringLiteral("argon2id$m=65536,t=2$%1$%2").arg(salt, QString(63, u'b'));
        QTest::newRow("not hex") << QStringLiteral("argon2id$m=65536,t=2$%1$%2").arg(salt, QString(64, u'g'));
    }

    void damagedHashedValueIsAnError()
    {
        QFETCH(QString, stored);
        // Never a plain password that could be typed, and never a quiet mismatch.
        QVERIFY_THROWS_EXCEPTION(QzError, LoginPassword::matchesAtLogin(stored, stored));
        QVERIFY_THROWS_EXCEPTION(QzError, LoginPassword::matchesAsOldPassword(stored, stored.toUpper()));
    }

    void storeReads_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<dir>" puts a directory at the path, "<none>" leaves no file
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QVariant>("expected"); // invalid: nothing stored

        QTest::newRow("no file") << QByteArray("<none>") << true << QVariant();
        QTest::newRow("empty file") << QByteArray() << true << QVariant();
        QTest::newRow("no key") << QByteArray("[Login]\nOTHER=1\n") << true << QVariant();
        QTest::newRow("key in another group") << QByteArray("[General]\nPASSWORD=ABC\n") << true << QVariant();
        QTest::newRow("plain value") << QByteArray("[Login]\nPASSWORD=abc12\n") << true << QVariant("abc12");
        QTest::newRow("empty value") << QByteArray("[Login]\nPASSWORD=\n") << true << QVariant("");
        QTest::newRow("chinese value") << QByteArray("[Login]\nPASSWORD=口令\n") << true << QVariant("口令");
        QTest::newRow("directory") << QByteArray("<dir>") << false << QVariant();
        QTest::newRow("broken section") << QByteArray("[Login\nPASSWORD=ABC\n") << false << QVariant();
        QTest::newRow("list value") << QByteArray("[Login]\nPASSWORD=A,B\n") << false << QVariant();
        QTest::newRow("comments and blanks") << QByteArray("; kept\r\n\r\n# also\n[Login]\nPASSWORD=ABC\n") << true
                                             << QVariant("ABC");
        // Files that QSettings reads as holding nothing: each would be the empty password.
        QTest::newRow("binary bytes") << QByteArray::fromHex("00ff13fe0a5b4c6f67696e5d00") << false << QVariant();
        QTest::newRow("UTF-16 text") << QByteArray("\xff\xfe[\0L\0o\0g\0i\0n\0]\0\n\0", 18) << false << QVariant();
        QTest::newRow("not UTF-8") << QByteArray("[Login]\nPASSWORD=\xe9t\xe9\n") << false << QVariant();
        QTest::newRow("a line of no form") << QByteArray("[Login]\nPASSWORD=ABC\nstray words\n") << false << QVariant();
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf[Login]\nPASSWORD=abc12\n") << true
                                                << QVariant("abc12");
        QTest::newRow("control characters with =") << QByteArray("\x01\x02=\x03\n\x04=\x05\x06\n") << false
                                                   << QVariant();
        QTest::newRow("control character in the key") << QByteArray("[Login]\nPASS\x07WORD=abc\n") << false
                                                      << QVariant();
        QTest::newRow("password given twice") << QByteArray("[Login]\nPASSWORD=a\nPASSWORD=b\n") << false << QVariant();
        QTest::newRow("password twice in two groups") << QByteArray("[Login]\nPASSWORD=a\n[Other]\nX=1\n[Login]\nPASSWORD=b\n")
                                                      << false << QVariant();
        QTest::newRow("same key in another group") << QByteArray("[Login]\nPASSWORD=a\n[Other]\nPASSWORD=b\n") << true
                                                   << QVariant("a");
        QTest::newRow("C1 control characters with =") << QByteArray("\xc2\x80\xc2\x81=\xc2\x9f\n") << false << QVariant();
        QTest::newRow("C1 control character in the value") << QByteArray("[Login]\nPASSWORD=a\xc2\x85\n") << false
                                                           << QVariant();
        QTest::newRow("key repeated through an escape") << QByteArray("[Login]\nPASSWORD=ABC\nPASSWOR%44=\n") << false
                                                        << QVariant();
        QTest::newRow("key repeated through a wide escape")
            << QByteArray("[Login]\nPASSWORD=ABC\nPASSWOR%U0044=\n") << false << QVariant();
        QTest::newRow("group repeated through an escape")
            << QByteArray("[Login]\nPASSWORD=ABC\n[%4Cogin]\nPASSWORD=\n") << false << QVariant();
        QTest::newRow("key repeated through the general group")
            << QByteArray("[Login]\nPASSWORD=ABC\n[general]\nLogin\\PASSWORD=\n") << false << QVariant();
        // The file is read as the settings reader reads it and as plain lines; where the two disagree about the
        // password, which of them the login followed would be an accident, and the file counts as damaged.
        QTest::newRow("escaped once") << QByteArray("[%4Cogin]\n PASSWOR%44 =abc\n") << false << QVariant();
        QTest::newRow("password hidden by a continued line") << QByteArray("[Login]\nX=1\\\nPASSWORD=ABC\n") << false
                                                            << QVariant();
        QTest::newRow("password line continued") << QByteArray("[Login]\nPASSWORD=ABC\\\n") << false << QVariant();
        QTest::newRow("group hidden by a continued line")
            << QByteArray("[Other]\nX=1\\\n[Login]\nPASSWORD=ABC\n") << false << QVariant();
        QTest::newRow("key repeated through a spaced escape")
            << QByteArray("[Login]\nPASSWORD=ABC\nPASSWOR%U 044=\n") << false << QVariant();
        QTest::newRow("key repeated through a signed escape")
            << QByteArray("[Login]\nPASSWORD=ABC\nPASSWOR%U+044=\n") << false << QVariant();
        QTest::newRow("key repeated through a prefixed escape")
            << QByteArray("[Login]\nPASSWORD=ABC\nPASSWOR%U0x44=\n") << false << QVariant();
        QTest::newRow("key through a slash in the general group") << QByteArray("Login/PASSWORD=abc\n") << false
                                                                   << QVariant();
        QTest::newRow("value cut by a comment") << QByteArray("[Login]\nPASSWORD=ab;c\n") << false << QVariant();
        QTest::newRow("quoted value") << QByteArray("[Login]\nPASSWORD = \"a,b c\" \n") << true << QVariant("a,b c");
        QTest::newRow("spaced group name") << QByteArray("[ Login ]\nPASSWORD=abc\n") << true << QVariant("abc");
        QTest::newRow("escaped general is a group") << QByteArray("[Login]\nPASSWORD=a\n[%General]\nLogin\\PASSWORD=\n")
                                                    << true << QVariant("a");
        QTest::newRow("number value") << QByteArray("[Login]\nPASSWORD=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n")
                                      << false << QVariant();
    }

    void storeReads()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QFETCH(QVariant, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ovantis.ini"));
        if (content == "<dir>")
            QDir().mkpath(path);
        else if (content != "<none>")
            writeFile(path, content);

        const SettingsPasswordStore store(path);
        if (!readable) {
            try {
                store.read();
                QFAIL("an unreadable store was read");
            } catch (const QzError &e) {
                QVERIFY2(e.text().contains(QDir::toNativeSeparators(path)), qPrintable(e.text()));
            }
            QVERIFY_THROWS_EXCEPTION(QzError, LoginPassword::storedOrEmpty(store));
            return;
        }
        const std::optional<QString> value = store.read();
        QCOMPARE(value.has_value(), expected.isValid());
        if (value)
            QCOMPARE(*value, expected.toString());
    }

    void storeWrites()
    {
        QTemporaryDir dir;
        // The configuration folder may not exist yet.
        SettingsPasswordStore store(dir.filePath(QStringLiteral("Vostrel/Ovantis.ini")));
        QVERIFY(!store.read());
        const QString stored = LoginPassword::storeNew(store, QStringLiteral("NEW,1=$"));
        QCOMPARE(store.read(), std::optional<QString>(stored));
        QVERIFY(LoginPassword::matchesAtLogin(LoginPassword::storedOrEmpty(store), QStringLiteral("NEW,1=$")));
        QVERIFY(!readFile(store.path()).contains("NEW,1=$"));

        // A second write replaces the first.
        store.write(QStringLiteral("X"));
        QCOMPARE(store.read(), std::optional<QString>(QStringLiteral("X")));
    }

    // A change either replaces the value and says so, or fails and leaves the file byte for byte as it was.
    void writeKeepsTheRestOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[Login]\nPASSWORD=old\n");
        QTest::newRow("other settings") << QByteArray("[General]\nKEEP=1\n[Login]\nPASSWORD=old\nOTHER=2\n");
        QTest::newRow("no password yet") << QByteArray("[General]\nKEEP=1\n");
    }

    void writeKeepsTheRestOfTheFile()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ovantis.ini"));
        writeFile(path, content);
        SettingsPasswordStore store(path);
        const QString stored = LoginPassword::storeNew(store, QStringLiteral("NEW"));
        QCOMPARE(store.read(), std::optional<QString>(stored));
        QCOMPARE(SettingsPasswordStore(path).read(), std::optional<QString>(stored));
        const QSettings settings(path, QSettings::IniFormat);
        if (content.contains("KEEP"))
            QCOMPARE(settings.value(QStringLiteral("KEEP")).toString(), QStringLiteral("1"));
        if (content.contains("OTHER"))
            QCOMPARE(settings.value(QStringLiteral("Login/OTHER")).toString(), QStringLiteral("2"));
        // nothing of the change is left beside the file
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ovantis.ini")});
    }

    void failedWriteIsAnError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("broken"); // the file's content, kept byte for byte
        QTest::newRow("directory at the path") << QStringLiteral("dir") << QByteArray();
        QTest::newRow("folder is a file") << QStringLiteral("parent") << QByteArray();
        QTest::newRow("broken file") << QStringLiteral("broken") << QByteArray("[Login\nPASSWORD=ABC\n");
        QTest::newRow("password given twice") << QStringLiteral("file")
                                              << QByteArray("[Login]\nPASSWORD=A\nPASSWORD=B\n");
        QTest::newRow("password hidden") << QStringLiteral("file") << QByteArray("[Login]\nX=1\\\nPASSWORD=ABC\n");
    }

    void failedWriteIsAnError()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, broken);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("Ovantis.ini"));
        if (kind == u"dir")
            QDir().mkpath(path);
        else if (!broken.isEmpty())
            writeFile(path, broken);
        else {
            writeFile(dir.filePath(QStringLiteral("Vostrel")), "x");
            path = dir.filePath(QStringLiteral("Vostrel/Ovantis.ini"));
        }
        SettingsPasswordStore store(path);
        if (kind == u"broken") // a second look at the same broken file must see it broken too
            QVERIFY_THROWS_EXCEPTION(QzError, store.read());
        QVERIFY_THROWS_EXCEPTION(QzError, store.write(PasswordHash::make(QStringLiteral("NEW"))));
        if (!broken.isEmpty()) {
            QCOMPARE(readFile(path), broken); // left as it was, with nothing beside it
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ovantis.ini")});
        }
    }

    // A disk that takes no change is named as every other file message names it, and the file stays as it was.
    void writeOnADiskThatTakesNoChange_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<QByteArray>("content"); // empty: no file yet
        QTest::addColumn<QString>("reason");
        const QByteArray stored("[Login]\nPASSWORD=old\n");
        QTest::newRow("full") << int(SmallDisk::Left::NoByte) << stored << QStringLiteral("：磁盘已满");
        QTest::newRow("full, no file yet") << int(SmallDisk::Left::NoByte) << QByteArray() << QStringLiteral("：磁盘已满");
        QTest::newRow("read-only") << int(SmallDisk::Left::ReadOnly) << stored << QStringLiteral("：没有写入权限");
    }

    void writeOnADiskThatTakesNoChange()
    {
        QFETCH(int, left);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Vostrel"));
        const QString path = QDir(folder).filePath(QStringLiteral("Ovantis.ini"));
        if (!content.isEmpty())
            writeFile(path, content);
        const SmallDisk disk(folder, 64, SmallDisk::Left(left));
        if (!disk.mounted())
            QSKIP("cannot mount a small disk here");
        SettingsPasswordStore store(path);
        try {
            store.write(PasswordHash::make(QStringLiteral("NEW")));
            QFAIL("the password was written");
        } catch (const QzError &e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("无法写入口令文件 %1%2").arg(QDir::toNativeSeparators(path), reason)),
                     qPrintable(e.text()));
        }
        QCOMPARE(readFile(path), content);
        QCOMPARE(QDir(folder).entryList(QDir::Files), content.isEmpty() ? QStringList() : QStringList{"Ovantis.ini"});
    }
};

QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_password_store.moc"

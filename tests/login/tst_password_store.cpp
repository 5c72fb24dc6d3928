#include "support/SmallDisk.h"
#include "support/TestFiles.h"
#include "core/common/QzError.h"
#include "core/frame/LoginPassword.h"
#include "core/frame/PasswordHash.h"
#include "platform/settings/SettingsPasswordStore.h"

#include <QRegularExpression>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
// The file as the next start of the program reads it: from a path this run has never read, so that nothing this
// run kept of an earlier reading can stand in for the bytes on disk.
std::optional<QString> readAtTheNextStart(const QString &path)
{
    QTemporaryDir later;
    const QString copy = later.filePath(QStringLiteral("Ovantis.ini"));
    writeFile(copy, readFile(path));
    return SettingsPasswordStore(copy).read();
}

// Every key of the bytes with its value, as the settings reader reads them from a file of their own.
QMap<QString, QVariant> settingsOf(const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keys.ini"));
    writeFile(path, bytes);
    const QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QVariant> keys;
    for (const QString &key : settings.allKeys())
        keys.insert(key, settings.value(key));
    return keys;
}

// The same file written for a password: its password line holds the value, or it gains a [Login] group.
QByteArray withStored(QByteArray expected, const QString &stored)
{
    return expected.replace("<stored>", stored.toUtf8());
}
} // namespace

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
        // Given again with the same value, the readings agree; the escape still names the password.
        QTest::newRow("same value through an escape") << QByteArray("[Login]\nPASSWORD=a\nPASSWOR%44=a\n") << false
                                                      << QVariant();
        QTest::newRow("same value through a wide escape") << QByteArray("[Login]\nPASSWORD=a\n[%UFF4Cogin]\n[Lo%U0067in]\nPASSWORD=a\n")
                                                          << false << QVariant();
        QTest::newRow("same value through a backslash") << QByteArray("[Login]\nPASSWORD=a\n[General]\nLogin\\PASSWORD=a\n")
                                                        << false << QVariant();
        // The file is read as the settings reader reads it and as plain lines; where the two disagree about the
        // password, which of them the login followed would be an accident, and the file counts as damaged.
        QTest::newRow("escaped once") << QByteArray("[%4Cogin]\n PASSWOR%44 =abc\n") << false << QVariant();
        QTest::newRow("password hidden by a continued line") << QByteArray("[Login]\nX=1\\\nPASSWORD=ABC\n") << false
                                                            << QVariant();
        QTest::newRow("password line continued") << QByteArray("[Login]\nPASSWORD=ABC\\\n") << false << QVariant();
        // A line the settings reader joins to the next: the program could not add a line after it.
        QTest::newRow("a quote left open") << QByteArray("[General]\nX=\"b\n") << false << QVariant();
        QTest::newRow("a backslash at the end") << QByteArray("[General]\nX=1\\") << false << QVariant();
        QTest::newRow("a backslash before a space") << QByteArray("[Login]\nX=1\\ \nPASSWORD=a\n") << true
                                                    << QVariant("a");
        QTest::newRow("a quote in a comment") << QByteArray("[Login]\nX=1 ;\"\nPASSWORD=a\n") << true << QVariant("a");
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
        // Another key's value is never decoded: a serialised value that claims gigabytes is just text.
        QTest::newRow("a serialised value in another key")
            << QByteArray("[Login]\nX=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xf0)\nPASSWORD=abc12\n") << true << QVariant("abc12");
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

        // The written bytes are read back before they replace the file: a value its lines cannot hold is refused.
        const QByteArray before = readFile(store.path());
        QVERIFY_THROWS_EXCEPTION(QzError, store.write(QStringLiteral("Y\nPASSWORD=Z")));
        QCOMPARE(readFile(store.path()), before);
        QCOMPARE(readAtTheNextStart(store.path()), std::optional<QString>(QStringLiteral("X")));
    }

    // A change replaces the password line and nothing else; a file without one gains a [Login] group at its end.
    void writeKeepsTheRestOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected"); // "<stored>" stands for the stored value
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[Login]\nPASSWORD=old\n")
                                         << QByteArray("\xef\xbb\xbf[Login]\nPASSWORD=\"<stored>\"\n");
        QTest::newRow("other settings") << QByteArray("[General]\nKEEP=1\n[Login]\nPASSWORD=old\nOTHER=2\n")
                                        << QByteArray("[General]\nKEEP=1\n[Login]\nPASSWORD=\"<stored>\"\nOTHER=2\n");
        QTest::newRow("no password yet") << QByteArray("[General]\nKEEP=1\n")
                                         << QByteArray("[General]\nKEEP=1\n[Login]\nPASSWORD=\"<stored>\"\n");
        QTest::newRow("empty values, names that differ in case")
            << QByteArray("[General]\ne=\nKEEP=1\nkeep=2\n[Login]\n PASSWORD = old \nOTHER=2\nother=\n")
            << QByteArray("[General]\ne=\nKEEP=1\nkeep=2\n[Login]\nPASSWORD=\"<stored>\"\nOTHER=2\nother=\n");
        QTest::newRow("Windows line ends") << QByteArray("; by hand\r\n[Login]\r\nPASSWORD=old\r\nX=1")
                                           << QByteArray("; by hand\r\n[Login]\r\nPASSWORD=\"<stored>\"\r\nX=1");
        QTest::newRow("no line end at the end") << QByteArray("[General]\nKEEP=1")
                                                << QByteArray("[General]\nKEEP=1\n[Login]\nPASSWORD=\"<stored>\"\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("[Login]\nPASSWORD=\"<stored>\"\n");
        QTest::newRow("group general in lower case") << QByteArray("[%general]\nx=1\n")
                                                     << QByteArray("[%general]\nx=1\n[Login]\nPASSWORD=\"<stored>\"\n");
        QTest::newRow("a line the settings reader passes over") << QByteArray("e\\=\n[Login]\nPASSWORD=old\n")
                                                                << QByteArray("e\\=\n[Login]\nPASSWORD=\"<stored>\"\n");
    }

    void writeKeepsTheRestOfTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ovantis.ini"));
        writeFile(path, content);
        SettingsPasswordStore store(path);
        QString stored;
        try {
            stored = LoginPassword::storeNew(store, QStringLiteral("NEW"));
        } catch (const QzError &e) {
            QFAIL(qPrintable(e.text()));
        }
        QCOMPARE(readFile(path), withStored(expected, stored));
        QCOMPARE(store.read(), std::optional<QString>(stored));
        QCOMPARE(readAtTheNextStart(path), std::optional<QString>(stored));
        const QSettings settings(path, QSettings::IniFormat);
        if (content.contains("KEEP"))
            QCOMPARE(settings.value(QStringLiteral("KEEP")).toString(), QStringLiteral("1"));
        if (content.contains("OTHER"))
            QCOMPARE(settings.value(QStringLiteral("Login/OTHER")).toString(), QStringLiteral("2"));
        // nothing of the change is left beside the file
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ovantis.ini")});
    }

    // Names are read as the settings writer writes them: every character but letters, digits, "_", "-" and "."
    // escaped, "/" as "\\". A file holding such names, escaped or as typed, reads, takes a new password and keeps
    // its other keys; the next start reads the password from the bytes on disk.
    // A 修改口令 killed before its new text took the file's name leaves the temporary that holds it, the new
    // password's hash, beside the file. The next start removes it, and nothing else: a user's files of like names
    // stay. The file and its temporary are for its owner's eyes only.
    void leftoverTemporaryGoesAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ovantis.ini"));
        const QByteArray old("[Login]\nPASSWORD=old\n");
        writeFile(path, old);

        // The temporary the write makes, as the folder sees it made.
        const int watch = ::inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_CREATE) >= 0);
        SettingsPasswordStore(path).write(QStringLiteral("NEW"));
        QStringList made;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (char *at = events; at < events + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                made << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        ::close(watch);
        QCOMPARE(made.size(), 1);
        const QString temporary = made.first();
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());

        // As a run killed a day ago left it, beside the user's files.
        const QDateTime earlierRun = QDateTime::currentDateTime().addDays(-1);
        const QByteArray written = readFile(path);
        writeFile(path, old);
        writeFile(dir.filePath(temporary), written, earlierRun);
        const QStringList kept{QStringLiteral(".Ovantis.ini.AbCdEf"), QStringLiteral(".Ovantis.ini.bak"),
                               QStringLiteral("Ovantis.ini.backup"), temporary + QStringLiteral(".bak"),
                               QStringLiteral("x") + temporary};
        for (const QString &name : kept)
            writeFile(dir.filePath(name), written, earlierRun);

        SettingsPasswordStore(path).removeLeftoverTemporaries();
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QStringList expected = kept + QStringList{QStringLiteral("Ovantis.ini")};
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
        QCOMPARE(readFile(path), old);
    }

    void keysOfAnyNameStay_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("chinese name") << QByteArray("[General] \n名称=单位\n");
        QTest::newRow("chinese name escaped") << QByteArray("[General]\n%U540D%U79F0=单位\n");
        QTest::newRow("comma") << QByteArray(",z=)\n");
        QTest::newRow("comma escaped") << QByteArray("%2Cz=)\n");
        QTest::newRow("brace beside the password") << QByteArray("[Login]\nP{RD=ABC\n");
        QTest::newRow("brace escaped beside the password")
            << QByteArray("[Login]\nP%7BRD=ABC\nPASSWORD=old\n");
        QTest::newRow("percent sign escaped") << QByteArray("[Login]\nPASSWOR%2544=1\n");
        QTest::newRow("group named General") << QByteArray("[%General]\nx=1\n");
        QTest::newRow("group named general") << QByteArray("[%general]\nx=1\n");
        QTest::newRow("key below the password") << QByteArray("[Login]\nPASSWORD\\x=1\n");
        QTest::newRow("group inside Login") << QByteArray("[Login\\A]\nX=1\n");
        QTest::newRow("group inside Login after the password")
            << QByteArray("[Login]\nPASSWORD=old\n[Login\\A]\nX=1\n");
        QTest::newRow("group with = and an empty key") << QByteArray("[Login/S=]B\n=B\n");
        // What the settings writer itself makes of such names.
        QTemporaryDir dir;
        const QString written = dir.filePath(QStringLiteral("written.ini"));
        {
            QSettings settings(written, QSettings::IniFormat);
            for (const QString &key : {QStringLiteral("名称"), QStringLiteral(",z"), QStringLiteral("Login/P{RD"),
                                       QStringLiteral("a b/c%d"), QStringLiteral("General/x"),
                                       QStringLiteral("Login/PASSWORD/x"), QStringLiteral("Login/PASSWOR%44")})
                settings.setValue(key, QStringLiteral("1"));
            settings.setValue(QStringLiteral("e"), QString());
            settings.setValue(QStringLiteral("Login/PASSWORD"), QStringLiteral("argon2id$m=8,t=1$00$00"));
        }
        QTest::newRow("written by the settings writer") << readFile(written);
    }

    void keysOfAnyNameStay()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ovantis.ini"));
        writeFile(path, content);
        SettingsPasswordStore store(path);
        QMap<QString, QVariant> before = settingsOf(content);
        before.remove(QStringLiteral("Login/PASSWORD"));
        QString stored;
        std::optional<QString> nextStart;
        try {
            QCOMPARE(store.read().has_value(), content.contains("PASSWORD="));
            stored = LoginPassword::storeNew(store, QStringLiteral("NEW"));
            nextStart = readAtTheNextStart(path);
        } catch (const QzError &e) {
            QFAIL(qPrintable(e.text()));
        }
        QCOMPARE(nextStart, std::optional<QString>(stored));
        QMap<QString, QVariant> after = settingsOf(readFile(path));
        QCOMPARE(after.take(QStringLiteral("Login/PASSWORD")), QVariant(stored));
        QCOMPARE(after.keys(), before.keys());
        QCOMPARE(after.values(), before.values());
    }

    // A link where the file should be that leads to no file is a file that cannot be read: never the empty
    // password, never written over.
    void linkToNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("target"); // relative to the folder of the file
        QTest::addColumn<QString>("reason");
        QTest::newRow("to nowhere") << QStringLiteral("gone.ini") << QStringLiteral("链接指向的文件不存在");
        QTest::newRow("to itself") << QStringLiteral("Ovantis.ini") << QStringLiteral("链接形成了循环");
        QTest::newRow("to a link to nowhere") << QStringLiteral("gone") << QStringLiteral("链接指向的文件不存在");
    }

    void linkToNoFileIsRefused()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ovantis.ini"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/gone.ini")), dir.filePath(QStringLiteral("gone"))));
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);

        SettingsPasswordStore store(path);
        try {
            store.read();
            QFAIL("a link to no file was read");
        } catch (const QzError &e) {
            QCOMPARE(e.text(), QStringLiteral("无法读取口令文件 %1：%2").arg(QDir::toNativeSeparators(path), reason));
        }
        QVERIFY_THROWS_EXCEPTION(QzError, LoginPassword::storedOrEmpty(store));
        QVERIFY_THROWS_EXCEPTION(QzError, store.write(PasswordHash::make(QStringLiteral("NEW"))));
        QCOMPARE(QFileInfo(path).symLinkTarget(), QFileInfo(dir.filePath(target)).absoluteFilePath());
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("Ovantis.ini"), QStringLiteral("gone")}));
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

/*
 * Checks LibArchiveReader::extractEntry, which takes one named entry out of an archive and writes
 * it to a target path. The RAR cases read ready fixtures, while the others let ArchiveWriter build
 * an archive in a temporary folder and may cut it short afterwards. The tests look at the target
 * and also at the folder's listing, so a leftover partial file fails them just as wrong data does.
 * The entry size limit is static state of the reader, so the test that lowers it has to put it
 * back.
 */
#include "support/TestFiles.h"
#include "ArchiveWriter.h"
#include "core/common/QzError.h"
#include "platform/archive/LibArchiveReader.h"

#include <QtTest>

using Member = ArchiveWriter::Member;

namespace {
void writeOld(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
}

// What a folder holds, in byte order of the names.
QStringList names(const QString &folder)
{
    // Hidden and System are asked for so that a dot file or a dangling link left behind shows up
    // too.
    QStringList list = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestArchive : public QObject
{
    Q_OBJECT
private slots:
    // A size of -1: the entry must not be taken, and the target keeps what it held.
    void rarEntries_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("begin");
        QTest::newRow("RAR 4, name in another case") << "rar4-plain.rar" << "TEST.TXT" << 20 << QByteArray("test text");
        QTest::newRow("RAR 4, link skipped") << "rar4-plain.rar" << "testlink" << -1 << QByteArray();
        QTest::newRow("RAR 4, folder skipped") << "rar4-plain.rar" << "testdir" << -1 << QByteArray();
        QTest::newRow("RAR 4, not held") << "rar4-plain.rar" << "QZ2012.mdb" << -1 << QByteArray();
        // An empty begin matches whatever the file starts with, so this row checks the size alone.
        QTest::newRow("RAR 5, compressed") << "rar5-compressed.rar" << "test.bin" << 1200 << QByteArray();
        QTest::newRow("RAR 5, later entry") << "rar5-multiple.rar" << "test3.bin" << 4096 << QByteArray();
        QTest::newRow("RAR 4, encrypted") << "rar4-encrypted.rar" << "bar.txt" << -1 << QByteArray();
        QTest::newRow("RAR 5, plain after encrypted") << "rar5-encrypted.rar" << "c.txt" << 18 << QByteArray("This is from c.txt");
        QTest::newRow("RAR 5, encrypted") << "rar5-encrypted.rar" << "b.txt" << -1 << QByteArray();
        QTest::newRow("RAR 5, encrypted last entry") << "rar5-encrypted.rar" << "d.txt" << -1 << QByteArray();
    }
    void rarEntries()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, entry);
        QFETCH(int, size);
        QFETCH(QByteArray, begin);
        QTemporaryDir dir;
        const QString target = dir.filePath("QZ2012.mdb");
        writeOld(target);
        LibArchiveReader reader;
        const QString archive = QStringLiteral(QZ_FIXTURES_DIR "/rar/") + fixture;
        if (size < 0) {
            QVERIFY_THROWS_EXCEPTION(QzError, reader.extractEntry(archive, entry, target));
            QCOMPARE(readFile(target), QByteArray("old"));
        } else {
            // The target already holds "old", so the exact size also shows that the entry replaced
            // the content and was not appended to it.
            reader.extractEntry(archive, entry, target);
            QCOMPARE(readFile(target).size(), size);
            QVERIFY(readFile(target).startsWith(begin));
        }
        // The archive lies in the fixtures folder, so the target is the one name expected here. A
        // second name would be a leftover of the extraction.
        QCOMPARE(names(dir.path()), QStringList{"QZ2012.mdb"});
    }

    // Whatever path an entry carries, only the target is written; links and folders of the wanted name are
    // passed over.
    void entryPathsNeverDecideWhereDataGoes_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::newRow("parent folder") << "../up/qz2012.MDB";
        QTest::newRow("absolute path") << "%1/abs/QZ2012.mdb";
        QTest::newRow("subfolders") << "data/2012/QZ2012.mdb";
    }
    void entryPathsNeverDecideWhereDataGoes()
    {
        QFETCH(QString, taken);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("out");
        const QString archive = dir.filePath("QZ2012.rar");
        // The order of the members matters. The two links and the folder come first, so a reader
        // that took the first matching name would stop at one of them. The row's path with "A" is
        // the first regular file that matches, and "B" after it shows that the search ends there.
        ArchiveWriter::write(archive, "pax",
                             {{"QZ2012.mdb", {}, Member::Symlink, "/etc/hostname"},
                              {"other.txt", "x"},
                              {"QZ2012.mdb", {}, Member::Hardlink, "other.txt"},
                              {"dir/QZ2012.mdb", {}, Member::Folder},
                              {QString(taken).replace("%1", dir.path()), "A"},
                              {"QZ2012.mdb", "B"}});
        const QString target = dir.filePath("out/QZ2012.mdb");
        LibArchiveReader().extractEntry(archive, "QZ2012.mdb", target);
        QCOMPARE(readFile(target), QByteArray("A"));
        // The archive and "out" are all that may stand here: "../up" seen from the target's
        // folder, and "%1/abs", would both add a name to this listing.
        QCOMPARE(names(dir.path()), (QStringList{"QZ2012.rar", "out"}));
        QCOMPARE(names(dir.filePath("out")), QStringList{"QZ2012.mdb"});
    }

    void undecodableDataLeavesNoFile_data()
    {
        QTest::addColumn<QByteArray>("passphrase");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("encrypted zip") << QByteArray("secret") << false;
        QTest::newRow("damaged zip") << QByteArray() << true;
    }
    void undecodableDataLeavesNoFile()
    {
        QFETCH(QByteArray, passphrase);
        QFETCH(bool, truncated);
        QTemporaryDir dir;
        const QString archive = dir.filePath("QZ2012.rar");
        ArchiveWriter::write(archive, "zip", {{"QZ2012.mdb", QByteArray(200000, 'z') + QByteArray::number(12345)}},
                             passphrase);
        if (truncated) {
            QFile f(archive);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const QByteArray all = f.readAll();
            f.resize(0);
            // readAll left the position at the old end, so it goes back to 0 for the shortened
            // content.
            f.seek(0);
            // A zip keeps its central directory at its end, so the first half is without it.
            f.write(all.left(all.size() / 2));
        }
        const QString target = dir.filePath("QZ2012.mdb");
        // Unlike in rarEntries there is no earlier target, so the failure must not create one.
        QVERIFY_THROWS_EXCEPTION(QzError, LibArchiveReader().extractEntry(archive, "QZ2012.mdb", target));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(names(dir.path()), QStringList{"QZ2012.rar"});
    }

    // An entry whose header gives no size is counted as it unpacks: past the limit it stops, and nothing stays.
    void entryPastTheLimitStopsWhileUnpacking()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("QZ2012.rar");
        Member streamed{"QZ2012.mdb", QByteArray(3 << 20, 'z')};
        streamed.streamed = true;
        ArchiveWriter::write(archive, "zip", {streamed});
        // Without its central directory a zip is read as a stream, and the entry's size comes after its data.
        QByteArray bytes = readFile(archive);
        // The signature marks the first central directory record; what stands before it is the
        // entry itself. A result of -1 would mean that there is no directory to cut off.
        const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02"));
        QVERIFY(central > 0);
        writeFile(archive, bytes.left(central));

        const QString target = dir.filePath("QZ2012.mdb");
        // The limit is 1,048,576 bytes against an entry of 3,145,728, so it is crossed in the
        // middle of unpacking.
        LibArchiveReader::setEntrySizeLimit(1 << 20);
        QString refusal;
        // The exception is caught by hand and its text kept, so that the limit is back at 0 before
        // a check can leave the function. Otherwise a failure here would carry the low limit on,
        // and the second extraction below needs it gone as well.
        try {
            LibArchiveReader().extractEntry(archive, "QZ2012.mdb", target);
        } catch (const QzError &e) {
            refusal = e.text();
        }
        LibArchiveReader::setEntrySizeLimit(0);
        QVERIFY2(refusal.contains(QStringLiteral("超过 1 MB")), qPrintable(refusal));
        QCOMPARE(names(dir.path()), QStringList{"QZ2012.rar"});
        // Under the limit the same entry unpacks whole.
        LibArchiveReader().extractEntry(archive, "QZ2012.mdb", target);
        QCOMPARE(readFile(target).size(), 3 << 20);
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"

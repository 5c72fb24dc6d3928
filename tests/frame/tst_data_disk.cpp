/*
 * Tests the export of a year database to a folder the user picks: how the target file is named,
 * when the export is refused, what it replaces or clears away, and whether the copy is whole. Some
 * tests run the menu command, queueing a folder as the dialog's answer and then reading the boxes
 * shown; others call DataDisk directly when just the copy matters. The YearFixture comes first in
 * each of these tests, because its constructor resets the UiSeams that hold queued answers and
 * shown texts.
 */
#include "YearFixture.h"

#include "core/common/AppTexts.h"
#include "core/frame/DataDisk.h"
#include "support/DatabaseRows.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"
#include "ui/frame/DataDiskCommand.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Hidden entries are left out, so dot-named temporaries don't appear here; tests that care about
// them list the folder themselves. QDir sorts by name by default, which lets callers compare
// against a fixed list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

class TestDataDisk : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs targetName once for each row added here. The rows fix two rules: the folder and
    // name are joined by exactly one slash, and characters unfit for a file name become "_", so
    // code "0/1" with name "青禾/分部" gives QZ20150_1青禾_分部.mdb.
    void targetName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("unitId");
        QTest::addColumn<QString>("unitName");
        QTest::addColumn<QString>("target");
        QTest::newRow("root") << "/" << "001" << "青禾分部" << "/QZ2015001青禾分部.mdb";
        QTest::newRow("trailing separator") << "/media/disk/" << "001" << "青禾分部" << "/media/disk/QZ2015001青禾分部.mdb";
        QTest::newRow("no separator") << "/media/disk" << "001" << "青禾分部" << "/media/disk/QZ2015001青禾分部.mdb";
        QTest::newRow("slash in name") << "/media/disk" << "0/1" << "青禾/分部" << "/media/disk/QZ20150_1青禾_分部.mdb";
        // Without code and name, just the prefix and year are left.
        QTest::newRow("no code, no name") << "/media/disk" << "" << "" << "/media/disk/QZ2015.mdb";
        QTest::newRow("newline in name") << "/media/disk" << "001" << "青禾\n分部" << "/media/disk/QZ2015001青禾_分部.mdb";
    }

    void targetName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, unitId);
        QFETCH(QString, unitName);
        QFETCH(QString, target);
        QCOMPARE(DataDisk::targetPath(folder, "2015", unitId, unitName), target);
        // chopped(4) drops ".mdb", so the old archive must differ from the target in its extension
        // alone.
        QCOMPARE(DataDisk::oldArchivePath(folder, "2015", unitId, unitName), target.chopped(4) + ".rar");
    }

    void refusedWithoutUnit()
    {
        YearFixture f;
        QTemporaryDir disk;
        // The queued folder is a probe: had the command asked for one, it would no longer be there
        // to take at the end.
        UiSeams::instance().queueFolder(disk.path());
        miOutputDataClick(nullptr);
        QCOMPARE(f.shown(), QStringList{"还没有指定提交单位，不能报盘"});
        QVERIFY(entries(disk.path()).isEmpty());
        // The folder was never asked for.
        QCOMPARE(UiSeams::instance().takeFolder(), disk.path());
    }

    // An empty queued path plays the cancelled dialog. The unit row is needed to get past the
    // refusal for a missing unit, which comes before the folder question.
    void cancelledFolder()
    {
        YearFixture f;
        f.sql("insert into tblUnitInfo (ID, sUnitID, sUnitName) values (2, '001', '青禾分部')");
        UiSeams::instance().queueFolder(QString());
        miOutputDataClick(nullptr);
        QCOMPARE(f.shown(), QStringList{"没有选择文件路径，请选择"});
    }

    void writesReplacesAndRemovesOldArchive()
    {
        YearFixture f;
        // Any unit row counts; the name comes from the unit the program holds.
        f.sql("insert into tblUnitInfo (ID, sUnitID, sUnitName) values (2, '', '')");
        // The slash in the name also checks that the old archive is looked up under the cleaned
        // name, with "_".
        gsUnitID = "001";
        gsUnitName = "青禾/分部";
        QTemporaryDir disk;
        const QString target = disk.filePath("QZ2015001青禾_分部.mdb");
        writeFile(disk.filePath("QZ2015001青禾_分部.rar"), "old archive");
        // Same unit but another year, so it has to survive the export.
        writeFile(disk.filePath("QZ2014001青禾_分部.rar"), "another year");

        UiSeams::instance().queueFolder(disk.path() + "/");
        miOutputDataClick(nullptr);
        QCOMPARE(f.shown(), QStringList{"报盘成功!\n\r文件在\"" + target + "\"\n\r中请查看"});
        QCOMPARE(entries(disk.path()), (QStringList{"QZ2014001青禾_分部.rar", "QZ2015001青禾_分部.mdb"}));
        QCOMPARE(databaseRows(target), databaseRows(f.yearDatabase()));

        // A second run replaces the first copy without a question.
        f.sql("update tblUnitInfo set sUnitName = '第二次'");
        // Shown texts pile up, so without clearing them the count below would include the first
        // run's box.
        UiSeams::instance().clearShown();
        UiSeams::instance().queueFolder(disk.path());
        miOutputDataClick(nullptr);
        QCOMPARE(f.shown().size(), 1);
        QVERIFY(f.shown().first().startsWith("报盘成功!"));
        QCOMPARE(entries(disk.path()).size(), 2);
        // Searches the raw file for the UTF-8 bytes of the new name, which shows that the second
        // copy carries the later update.
        QVERIFY(readFile(target).contains("第二次"));
    }

    // A unit name of 300 characters would make a name no file system takes: the name is cut in the unit's part.
    void longUnitNameFits()
    {
        // U+9752 is 青, three bytes in UTF-8, so the uncut name would take 900 bytes.
        YearFixture f;
        QTemporaryDir disk;
        const QString target =
            DataDisk::write(f.yearDatabase(), disk.path(), "2015", "001", QString(300, QChar(0x9752)));
        const QString name = QFileInfo(target).fileName();
        QVERIFY(name.startsWith("QZ2015001青"));
        QVERIFY(name.endsWith(".mdb"));
        // The limit counts bytes, not characters. "QZ2015001" and ".mdb" use 13 of the 255, which
        // leaves room for at most 80 characters of three bytes.
        QVERIFY(name.toUtf8().size() <= 255);
        QCOMPARE(entries(disk.path()), QStringList{name});
        QCOMPARE(databaseRows(target), databaseRows(f.yearDatabase()));
    }

    // Another program commits to the year database again and again while data disks are taken: every copy is a
    // whole committed state (all rows of tblLoad written by the same transaction) and passes quick_check.
    void copyWhileAnotherProgramWrites()
    {
        YearFixture f;
        // Closes the fixture's own connection before the writer process starts on the same file.
        f.dm->ADOConYear.close();
        QProcess writer;
        writer.start(QStringLiteral(DB_WRITER), {f.yearDatabase()});
        // The writer reports ready after committing its 10000 rows, so tblLoad exists in every
        // copy taken from here on.
        QVERIFY(writer.waitForReadyRead(20000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));

        QTemporaryDir disk;
        QSet<int> states;
        for (int i = 0; i < 20; ++i) {
            const QString target = DataDisk::write(f.yearDatabase(), disk.path(), "2015", "001", "青禾");
            // Declared inside the loop so that it is gone before the next pass replaces the file
            // it has open.
            DbConnection copy(QStringLiteral("copy"));
            copy.open(target);
            QCOMPARE(Query::scalar(copy, "pragma quick_check").toString(), QStringLiteral("ok"));
            QCOMPARE(Query::scalar(copy, "select count(*) from tblLoad").toInt(), 10000);
            // A copy mixing two transactions, say n = 7 in some rows and 8 in others, would count
            // 2 here.
            QCOMPARE(Query::scalar(copy, "select count(distinct n) from tblLoad").toInt(), 1);
            states.insert(Query::scalar(copy, "select n from tblLoad limit 1").toInt());
            QTest::qWait(20);
        }
        // Closing its standard input is the writer's signal to stop; it checks between
        // transactions and then exits with 0.
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(20000));
        QCOMPARE(writer.exitCode(), 0);
        // Guards against an empty success: if all copies held the same state, nothing would have
        // been written while they were taken.
        QVERIFY2(states.size() > 1, "the writer committed nothing between the copies");
    }

    // A copy killed mid-way leaves its temporary in the chosen folder; the next copy there removes those of earlier
    // runs that nobody holds open, and nothing else.
    void nextCopyRemovesStaleTemporaries()
    {
        YearFixture f;
        QTemporaryDir disk;
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        // The time is set after the content, since writing would move it back to now.
        const auto make = [&](const QString &name, const QDateTime &time) {
            writeFile(disk.filePath(name), "left over");
            QFile file(disk.filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        };
        make(".qz-copy-0123456789abcdef.tmp", old);
        make(".qz-copy-0123456789abcdef.tmp-journal", old);
        make(".qz-copy-fedcba9876543210.tmp", QDateTime::currentDateTime().addSecs(60)); // a copy of this run
        make(".qz-copy-00000000000000aa.tmp", old);
        QFile held(disk.filePath(".qz-copy-00000000000000aa.tmp"));
        // The handle stays open until the test ends, so the file is held during the copy below.
        // Its old date alone would make it a candidate for removal.
        QVERIFY(held.open(QIODevice::ReadOnly)); // another copy still writes it
        make(".qz-copy-notours.tmp", old);
        make(".qz-copy-0123456789abcdef.tmp.bak", old);
        make("QZ2014001青禾.mdb", old);

        const QString target = DataDisk::write(f.yearDatabase(), disk.path(), "2015", "001", "青禾");
        // Lists hidden files too, as the temporaries start with a dot. Just the old, unheld
        // temporary and its journal are gone; the near-miss names stay.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".qz-copy-00000000000000aa.tmp", ".qz-copy-0123456789abcdef.tmp.bak",
                              ".qz-copy-fedcba9876543210.tmp", ".qz-copy-notours.tmp", "QZ2014001青禾.mdb",
                              QFileInfo(target).fileName()}));
    }

    // A copy that cannot be written names the file in the user's folder and says why in Chinese; the folder is
    // left as it was, with no temporary of the copy.
    void failedCopyNamesTheFileAndWhy_data()
    {
        // An obstacle starting with "/" is used as the folder itself; the other words choose what
        // is set up at a path inside a temporary folder, and "gone" sets up nothing.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason"); // %1: the folder chosen
        QTest::newRow("a folder that takes no new file") << "/proc/sys" << "没有写入权限";
        QTest::newRow("a file where the folder should be") << "file" << "文件夹不存在（路径中的“%1”是一个文件）";
        QTest::newRow("a folder that is gone") << "gone" << "文件夹不存在";
        QTest::newRow("a full disk") << "full" << "磁盘已满";
        QTest::newRow("a read-only disk") << "read-only" << "没有写入权限（磁盘是只读的）";
    }
    void failedCopyNamesTheFileAndWhy()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        YearFixture f;
        f.sql("insert into tblUnitInfo (ID, sUnitID, sUnitName) values (2, '001', '青禾分部')");
        gsUnitID = "001";
        gsUnitName = "青禾分部";
        QTemporaryDir place;
        const QString folder = obstacle.startsWith('/') ? obstacle : place.filePath("disk");
        // Declared after place, so it is destroyed first, while the folder around it still exists.
        std::unique_ptr<SmallDisk> disk;
        if (obstacle == "file")
            writeFile(folder, "a file");
        if (obstacle == "full" || obstacle == "read-only") {
            disk = std::make_unique<SmallDisk>(folder, 64,
                                               obstacle == "full" ? SmallDisk::Left::NoByte : SmallDisk::Left::ReadOnly);
            if (!disk->mounted())
                QSKIP("mounting a small file system needs the right to mount");
        }
        // Hidden and system entries are included so that a leftover temporary would show up. For a
        // missing folder or a plain file the list is empty both times.
        const auto everything = [&] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = everything();

        UiSeams::instance().queueFolder(folder);
        miOutputDataClick(nullptr);
        const QString target = QDir(folder).filePath("QZ2015001青禾分部.mdb");
        // The folder is put into the reason first, and the two-argument arg() then fills both
        // places in one pass, so a "%1" inside a path isn't expanded again.
        QCOMPARE(f.shown(), QStringList{QStringLiteral("无法写入文件“%1”：%2").arg(target, reason.replace("%1", folder))});
        QCOMPARE(everything(), before);
    }

    void refusesTheYearDatabaseAsTarget()
    {
        YearFixture f;
        f.sql("insert into tblUnitInfo (ID, sUnitID, sUnitName) values (2, '', '')");
        // Read after the insert, which itself changes the file, so any later difference comes from
        // the export.
        const QByteArray before = readFile(f.yearDatabase());
        UiSeams::instance().queueFolder(ProgramFolder::yearFolder("2015"));
        miOutputDataClick(nullptr);
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        QCOMPARE(readFile(f.yearDatabase()), before);
        // The database must still answer queries and hold the one row, besides having unchanged
        // bytes.
        QCOMPARE(Query::scalar(f.year(), "select count(*) from tblUnitInfo").toInt(), 1);
    }
};

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDataDisk)
#include "tst_data_disk.moc"

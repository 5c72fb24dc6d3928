#include "YearFixture.h"

#include "core/common/AppTexts.h"
#include "core/frame/DataDisk.h"
#include "support/TestFiles.h"
#include "ui/frame/DataDiskCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

class TestDataDisk : public QObject
{
    Q_OBJECT
private slots:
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
        QTest::newRow("no code, no name") << "/media/disk" << "" << "" << "/media/disk/QZ2015.mdb";
    }

    void targetName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, unitId);
        QFETCH(QString, unitName);
        QFETCH(QString, target);
        QCOMPARE(DataDisk::targetPath(folder, "2015", unitId, unitName), target);
        QCOMPARE(DataDisk::oldArchivePath(folder, "2015", unitId, unitName), target.chopped(4) + ".rar");
    }

    void refusedWithoutUnit()
    {
        YearFixture f;
        QTemporaryDir disk;
        UiSeams::instance().queueFolder(disk.path());
        miOutputDataClick(nullptr);
        QCOMPARE(f.shown(), QStringList{"还没有指定提交单位，不能报盘"});
        QVERIFY(entries(disk.path()).isEmpty());
        // The folder was never asked for.
        QCOMPARE(UiSeams::instance().takeFolder(), disk.path());
    }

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
        gsUnitID = "001";
        gsUnitName = "青禾/分部";
        QTemporaryDir disk;
        const QString target = disk.filePath("QZ2015001青禾_分部.mdb");
        writeFile(disk.filePath("QZ2015001青禾_分部.rar"), "old archive");
        writeFile(disk.filePath("QZ2014001青禾_分部.rar"), "another year");

        UiSeams::instance().queueFolder(disk.path() + "/");
        miOutputDataClick(nullptr);
        QCOMPARE(f.shown(), QStringList{"报盘成功!\n\r文件在\"" + target + "\"\n\r中请查看"});
        QCOMPARE(entries(disk.path()), (QStringList{"QZ2014001青禾_分部.rar", "QZ2015001青禾_分部.mdb"}));
        QCOMPARE(readFile(target), readFile(f.yearDatabase()));

        // A second run replaces the first copy without a question.
        f.sql("update tblUnitInfo set sUnitName = '第二次'");
        UiSeams::instance().clearShown();
        UiSeams::instance().queueFolder(disk.path());
        miOutputDataClick(nullptr);
        QCOMPARE(f.shown().size(), 1);
        QVERIFY(f.shown().first().startsWith("报盘成功!"));
        QCOMPARE(entries(disk.path()).size(), 2);
        QVERIFY(readFile(target).contains("第二次"));
    }

    void refusesTheYearDatabaseAsTarget()
    {
        YearFixture f;
        f.sql("insert into tblUnitInfo (ID, sUnitID, sUnitName) values (2, '', '')");
        const QByteArray before = readFile(f.yearDatabase());
        UiSeams::instance().queueFolder(ProgramFolder::yearFolder("2015"));
        miOutputDataClick(nullptr);
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        QCOMPARE(readFile(f.yearDatabase()), before);
        QCOMPARE(Query::scalar(f.year(), "select count(*) from tblUnitInfo").toInt(), 1);
    }
};

QTEST_MAIN(TestDataDisk)
#include "tst_data_disk.moc"

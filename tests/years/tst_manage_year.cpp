/*
 * Drives the year management dialog through its buttons and checks the boxes shown, the year list
 * in the system database and the files left on disk. For each test init builds a fresh
 * installation and opens a data module on it. The test then adds years, prepares a source file or
 * an obstacle, queues the answers to the dialogs, and only then clicks, because a click runs the
 * whole command before it returns. The helpers at the top make year databases that carry a mark or
 * a single defect, so the result of an import can be traced to its source. The clock, the UI seams
 * and the archive size limit outlive a test and have to be put back.
 */
#include "support/DatabaseRows.h"
#include "support/TestFiles.h"
#include "ArchiveWriter.h"
#include "core/common/Clock.h"
#include "core/common/QzError.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/frame/ProgramValues.h"
#include "platform/archive/LibArchiveReader.h"
#include "support/SmallDisk.h"
#include "support/TestInstallation.h"
#include "ui/common/UiSeams.h"
#include "ui/frame/TfrmManageYear.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

using Member = ArchiveWriter::Member;

namespace {


// A year database of this program (the template) with a mark to tell it by, changed by SQL first.
QByteArray yearDatabaseBytes(const QString &mark, const QString &change = {})
{
    // The database is built in a folder that goes away with this function and only its bytes are
    // returned, so a caller can store them under any name or pack them into an archive.
    QTemporaryDir dir;
    const QString path = dir.filePath("y.mdb");
    QFile::copy(ProgramFolder::templateDatabase(), path);
    // One arg call puts in both texts, so a "%1" inside the SQL would stay as it is. The mark
    // stands between single quotes and must not hold one itself. The change runs last, when
    // tblMark is already there.
    TestInstallation::runSql(path, QStringLiteral("create table tblMark (s TEXT);\n"
                                                  "insert into tblMark (s) values ('%1');\n%2")
                                       .arg(mark, change));
    return readFile(path);
}

// Only the two tables an earlier version of the import asked for.
QByteArray twoTableDatabaseBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("y.mdb");
    TestInstallation::runSql(path, "create table tbl1 (nLineID INTEGER, E1 REAL);\n"
                                   "create table tblAuditing (nLineID INTEGER, sRelation TEXT);");
    return readFile(path);
}

// A year database whose b-tree page of tblAuditing is overwritten with garbage.
QByteArray damagedDatabaseBytes()
{
    QByteArray bytes = yearDatabaseBytes("imported");
    QTemporaryDir dir;
    const QString path = dir.filePath("y.mdb");
    writeFile(path, bytes);
    int page = 0, pageSize = 0;
    {
        DbConnection probe(QStringLiteral("damage"));
        probe.open(path);
        page = Query::scalar(probe, "select rootpage from sqlite_master where name = 'tblAuditing'").toInt();
        pageSize = Query::scalar(probe, "pragma page_size").toInt();
    }
    // SQLite counts pages from 1, so page n starts at (n - 1) * pageSize: with pages of 4096
    // bytes, page 5 starts at byte 16384. The length stays the same and page 1 with the file
    // header is not touched, so the file still passes for a database until tblAuditing is read.
    bytes.replace(qsizetype(page - 1) * pageSize, pageSize, QByteArray(pageSize, '\xaa'));
    return bytes;
}

// The columns that the upgrades add to an older year database, dropped from a copy of the template.
const char *withoutUpgradeColumns =
    "alter table tbl3 drop column ddateNum;\n"
    "alter table tbl4 drop column ddateNum;\n alter table tbl5 drop column ddateNum;\n"
    "alter table tbl10 drop column ddateNum;\n"
    "alter table tbl4 drop column dExpertPocketMoney;\n alter table tbl5 drop column dExpertPocketMoney;\n"
    "alter table tbl4 drop column dCityTraffic;\n alter table tbl5 drop column dCityTraffic;\n"
    "alter table tbl10 drop column nExpertNum;\n alter table tbl10 drop column sProjectType;\n"
    "alter table tbl9 drop column E34;\n alter table tbl9 drop column E35;\n"
    "alter table tblAuditing drop column IID;";

// The mark of a year's database; empty when it has none (the template).
QString markOf(const QString &year)
{
    DbConnection peek(QStringLiteral("peek"));
    // The try covers the open as well as the query, so an empty result can also mean that the
    // database could not be opened. A test that expects a mark is therefore the stronger one.
    try {
        peek.open(ProgramFolder::yearDatabase(year));
        return Query::scalar(peek, "select s from tblMark").toString();
    } catch (const DbError &) {
        return {};
    }
}

// Every table's rows of a database, in a form two databases compare by.
QStringList contentOf(const QString &path)
{
    DbConnection peek(QStringLiteral("content"));
    peek.open(path);
    QStringList rows;
    // Sorting by name, and by rowid within a table, makes the result independent of the page
    // layout: two files with different bytes but the same schema and rows give equal lists.
    Query tables(peek, "select name, sql from sqlite_master order by name");
    while (tables.next()) {
        rows << tables.value(1).toString();
        // Indexes, views and triggers add their SQL text but have no rows of their own to read.
        if (!tables.value(1).toString().startsWith("CREATE TABLE", Qt::CaseInsensitive))
            continue;
        Query q(peek, QStringLiteral("select * from \"%1\" order by rowid").arg(tables.value(0).toString()));
        while (q.next()) {
            QStringList values;
            // The column count comes from the record, so this works for a table of any shape.
            // Values are compared as text, so NULL and an empty text look alike.
            for (int c = 0; c < q.raw().record().count(); ++c)
                values << q.value(c).toString();
            rows << values.join(u'|');
        }
    }
    return rows;
}

// Answers the next input dialog with a text and remembers what it offered.
void answerInputDialog(const QString &text, QString *offered = nullptr)
{
    // The click that opens the dialog does not return until the dialog is closed, so this has to
    // be called before the click, and the answer is given from a timer while the dialog is up. It
    // looks every 5 ms for a visible top-level widget of that name. If none comes, the timer goes
    // on and would answer a later dialog. What offered points to must live until then.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, text, offered] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("InputDialog") || !w->isVisible())
                continue;
            // The timer stops before btnOK is clicked, so it cannot fire again while the answer is
            // being handled. deleteLater keeps it alive until its own handler has returned.
            timer->stop();
            timer->deleteLater();
            auto *edit = w->findChild<QLineEdit *>("edValue");
            if (offered)
                *offered = edit->text();
            edit->setText(text);
            w->findChild<QPushButton *>("btnOK")->click();
            return;
        }
    });
    timer->start();
}
} // namespace

class TestManageYear : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestInstallation> m_inst;
    // Declared after m_inst and so destroyed before it: the connections to the installation's
    // databases go before the installation does.
    std::unique_ptr<TfrmDM> m_dm;
    // Archive::install gets its address, so it has to live as long as archives are read. As a
    // member of the test object it outlasts the single tests.
    LibArchiveReader m_reader;

    UiSeams &seams() { return UiSeams::instance(); }

    // Asks the system database directly, not the dialog, so that the stored years can be compared
    // with those from shownInList. Both run from the newest year to the oldest.
    QStringList listed()
    {
        QStringList years;
        Query q(m_dm->ADOConSYS, "select nyear from tblYear order by nyear desc");
        while (q.next())
            years << q.value(0).toString();
        return years;
    }

    static QStringList shownInList(TfrmManageYear &dlg)
    {
        QStringList items;
        auto *list = dlg.findChild<QListWidget *>("lbxYear");
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    // A failed QVERIFY leaves this helper but not the test that called it: the test is marked as
    // failed, yet goes on to its next line.
    static void select(TfrmManageYear &dlg, const QString &year)
    {
        auto *list = dlg.findChild<QListWidget *>("lbxYear");
        const auto found = list->findItems(year, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
    }

    // The buttons go by their object names: AdvGlowButton1 creates a year, agbnSave deletes the
    // selected one, AdvGlowButton3 imports into it and AdvGlowButton2 exports it.
    static void click(TfrmManageYear &dlg, const char *button)
    {
        dlg.findChild<QPushButton *>(button)->click();
    }

private slots:
    void initTestCase() { Archive::install(&m_reader); }

    // The order matters: an old data module goes before the installation under it is replaced, and
    // the new one is made once the new installation exists. The program values and the seams are
    // global, so they are put back here and not left to the test before.
    void init()
    {
        m_dm.reset();
        m_inst = std::make_unique<TestInstallation>();
        m_dm = std::make_unique<TfrmDM>();
        QVERIFY(m_dm->systemOpenError().isEmpty());
        ResetProgramValues();
        seams().reset();
        seams().setAnswering(true);
    }

    // Runs after a failed test too, so the fixed clock that newYear sets does not reach the next
    // one. The data module goes first, as in init.
    void cleanup()
    {
        m_dm.reset();
        m_inst.reset();
        Clock::setSource({});
    }

    // An empty message stands for success, and years is the whole list expected afterwards. The
    // rows lie on both sides of each end of the range: 1999 and 2101 are refused, 2000 and 2100
    // are taken.
    void newYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("years");
        const QString range = QStringLiteral("请输入2000-2100之间的数字！");
        const QString exists = QStringLiteral("要建立的年度已存在，不能再次建立！");
        const QStringList before{"2012", "2010"};
        QTest::newRow("letters") << "abc" << "请输入数字" << before;
        // QString::toInt would read this as 2013; the sign has to be refused all the same.
        QTest::newRow("sign") << "+2013" << "请输入数字" << before;
        QTest::newRow("empty") << "" << "请输入数字" << before;
        QTest::newRow("1999") << "1999" << range << before;
        QTest::newRow("2101") << "2101" << range << before;
        // Eleven digits do not fit into a 32-bit int, yet the user must be told about the range
        // and not that this is no number.
        QTest::newRow("too many digits") << "99999999999" << range << before;
        QTest::newRow("2000") << "2000" << "" << QStringList{"2012", "2010", "2000"};
        QTest::newRow("2100") << "2100" << "" << QStringList{"2100", "2012", "2010"};
        QTest::newRow("blanks around") << " 2013 " << "" << QStringList{"2013", "2012", "2010"};
        // The typed text is compared by its value: 02012 is 2012, which is listed, although the
        // texts differ.
        QTest::newRow("leading zero of a listed year") << "02012" << exists << before;
        QTest::newRow("newest listed year") << "2012" << exists << before;
        QTest::newRow("older listed year") << "2010" << exists << before;
    }
    void newYear()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, years);
        m_inst->addYear("2010");
        m_inst->addYear("2012");
        // With the clock fixed in 2016, the year that the input dialog offers is known.
        Clock::setSource([] { return QDateTime(QDate(2016, 3, 1), QTime(9, 0)); });
        TfrmManageYear dlg;
        QString offered;
        answerInputDialog(typed, &offered);
        click(dlg, "AdvGlowButton1");
        QCOMPARE(offered, QStringLiteral("2016"));
        QCOMPARE(seams().shownTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(listed(), years);
        QCOMPARE(shownInList(dlg), years);
        // A created year must be a byte-for-byte copy of the template with its receive folder
        // beside it. For the years that were there before, the same check shows that a refused or
        // successful creation left them alone.
        for (const QString &y : years) {
            QVERIFY(QFileInfo(ProgramFolder::receiveFolder(y)).isDir());
            QCOMPARE(readFile(ProgramFolder::yearDatabase(y)), readFile(ProgramFolder::templateDatabase()));
        }
        // Catches a folder made for a year that was then refused: there must be as many folders as
        // listed years.
        QCOMPARE(QDir(ProgramFolder::dataFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), years.size());
    }

    // Deleting a year takes its row and its database but leaves its folders. A file in the receive
    // folder therefore has to survive the deletion and the creation of the same year after it.
    void createAfterDeleteReusesTheFolders()
    {
        TfrmManageYear dlg;
        answerInputDialog("2014");
        click(dlg, "AdvGlowButton1");
        writeFile(ProgramFolder::receiveFolder("2014") + "/left.txt", "kept");
        // This row is added behind the back of the open dialog. It appears in the dialog's list
        // further down just because a successful deletion reads the list again.
        Query::exec(m_dm->ADOConSYS, "insert into tblYear (nyear) values (2013)");

        select(dlg, "2014");
        // With No as the answer the question is the only box, and both row and file stay.
        seams().queueBoxAnswer(QMessageBox::No);
        click(dlg, "agbnSave");
        QCOMPARE(listed(), (QStringList{"2014", "2013"}));
        QVERIFY(QFileInfo::exists(ProgramFolder::yearDatabase("2014")));

        select(dlg, "2014");
        seams().queueBoxAnswer(QMessageBox::Yes);
        click(dlg, "agbnSave");
        // The first question belongs to the refused attempt; the second one and the success box
        // belong to the confirmed one.
        QCOMPARE(seams().shownTexts(), (QStringList{"确定要删除的 2014 年度么？", "确定要删除的 2014 年度么？",
                                                    "删除年度帐套成功"}));
        QCOMPARE(shownInList(dlg), QStringList{"2013"});
        QVERIFY(!QFileInfo::exists(ProgramFolder::yearDatabase("2014")));

        seams().clearShown();
        answerInputDialog("2014");
        click(dlg, "AdvGlowButton1");
        QCOMPARE(seams().shownTexts(), QStringList{});
        QCOMPARE(listed(), (QStringList{"2014", "2013"}));
        QVERIFY(QFileInfo::exists(ProgramFolder::yearDatabase("2014")));
        QCOMPARE(readFile(ProgramFolder::receiveFolder("2014") + "/left.txt"), QByteArray("kept"));
    }

    void deleteYear_data()
    {
        // Says what stands at the path of the 2012 database, in words that deleteYear branches on:
        // the file made by addYear, nothing, a folder, or the file while another connection holds
        // a lock.
        QTest::addColumn<QString>("inPlace");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("years");
        QTest::newRow("database file") << "file" << "删除年度帐套成功" << QStringList{"2011"};
        // A file that is already gone does not hinder the deletion: the year must still leave the
        // list.
        QTest::newRow("missing file") << "nothing" << "删除年度帐套成功" << QStringList{"2011"};
        // Tests run as root, so only something that is no file resists its removal.
        QTest::newRow("folder in its place") << "folder" << "删除年度帐套失败" << QStringList{"2012", "2011"};
        // Another connection holds the system database's write lock: the row cannot go, so the file stays.
        QTest::newRow("system database locked") << "file, locked" << "删除年度帐套失败" << QStringList{"2012", "2011"};
    }
    void deleteYear()
    {
        QFETCH(QString, inPlace);
        QFETCH(QString, message);
        QFETCH(QStringList, years);
        m_inst->addYear("2011");
        m_inst->addYear("2012");
        const QString database = ProgramFolder::yearDatabase("2012");
        // "file" and "file, locked" keep the database. For the other two rows it is removed, which
        // also frees the path for the folder.
        if (!inPlace.startsWith("file"))
            QVERIFY(QFile::remove(database));
        // Writing a file below the database's path turns that path into a folder, and one that is
        // not empty.
        if (inPlace == "folder")
            writeFile(database + "/inside.txt", "x");
        const QByteArray before = readFile(database);
        DbConnection other(QStringLiteral("otherWriter"));
        if (inPlace == "file, locked") {
            other.open(ProgramFolder::systemDatabase());
            // An immediate transaction takes the write lock but still lets others read, so the
            // dialog can fill its list and only the removal of the row fails.
            Query::exec(other, "begin immediate");
        }
        TfrmManageYear dlg;
        select(dlg, "2012");
        seams().queueBoxAnswer(QMessageBox::Yes);
        click(dlg, "agbnSave");
        // Closing drops the open transaction and its lock, so the checks below meet a free
        // database.
        other.close();
        QStringList shown = seams().shownTexts();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QStringLiteral("确定要删除的 2012 年度么？"));
        // A failure says why, and that the year is untouched.
        QVERIFY2(shown.last().startsWith(message), qPrintable(shown.last()));
        if (years.contains("2012")) {
            QVERIFY2(shown.last().contains("年度 2012 仍在年度列表中，它的数据库没有改动"), qPrintable(shown.last()));
            QCOMPARE(readFile(database), before);
        } else {
            QCOMPARE(shown.last(), message);
            QVERIFY(!QFileInfo::exists(database));
        }
        // Lists files alone, hidden ones included, so a database that was moved aside under
        // another name would be found. The folder row gives an empty list as well, because what
        // stands there is a directory.
        QCOMPARE(QDir(ProgramFolder::yearFolder("2012")).entryList(QDir::Files | QDir::Hidden),
                 inPlace == "file, locked" ? QStringList{"QZ2012.mdb"} : QStringList{});
        QCOMPARE(listed(), years);
        QCOMPARE(shownInList(dlg), years);
        QVERIFY(QFileInfo(ProgramFolder::receiveFolder("2012")).isDir());
    }

    // With the system database locked even for reading, the list cannot be read again after the failed delete: the
    // years shown stay, and a second box says the list was not brought up to date.
    void failedListReadKeepsTheList()
    {
        m_inst->addYear("2011");
        m_inst->addYear("2012");
        // Built before the lock is taken, since the dialog has to read its list once to have
        // something to keep.
        TfrmManageYear dlg;
        QCOMPARE(shownInList(dlg), (QStringList{"2012", "2011"}));
        DbConnection other(QStringLiteral("otherWriter"));
        other.open(ProgramFolder::systemDatabase());
        // An exclusive transaction shuts out readers too, unlike the immediate one in deleteYear.
        Query::exec(other, "begin exclusive");
        select(dlg, "2012");
        seams().queueBoxAnswer(QMessageBox::Yes);
        click(dlg, "agbnSave");
        // The lock has to go before listed() reads the same database below.
        Query::exec(other, "rollback");
        other.close();
        const QStringList shown = seams().shownTexts();
        // In order: the question, the failed deletion, the failed reading of the list.
        QCOMPARE(shown.size(), 3);
        QVERIFY2(shown.at(1).startsWith("删除年度帐套失败"), qPrintable(shown.at(1)));
        QVERIFY2(shown.at(2).startsWith("读取年度列表失败，列表没有更新"), qPrintable(shown.at(2)));
        QCOMPARE(shownInList(dlg), (QStringList{"2012", "2011"}));
        QCOMPARE(listed(), (QStringList{"2012", "2011"}));
        QVERIFY(QFileInfo::exists(ProgramFolder::yearDatabase("2012")));
    }

    // Each command that needs a year, without one.
    void withoutYear_data()
    {
        QTest::addColumn<bool>("anyListed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("delete, empty list") << false << "agbnSave" << "无可删除的年度";
        QTest::newRow("import, empty list") << false << "AdvGlowButton3" << "年度不存在，请在建立年度后再引入！";
        QTest::newRow("export, empty list") << false << "AdvGlowButton2" << "必须选择一个年度，才能进行年度输出！";
        QTest::newRow("delete, none selected") << true << "agbnSave" << "请选择要删除的年度";
        QTest::newRow("import, none selected") << true << "AdvGlowButton3" << "必须选择一个年度，才能进行年度引入！";
        QTest::newRow("export, none selected") << true << "AdvGlowButton2" << "必须选择一个年度，才能进行年度输出！";
    }
    void withoutYear()
    {
        QFETCH(bool, anyListed);
        QFETCH(QString, button);
        QFETCH(QString, message);
        if (anyListed)
            m_inst->addYear("2012");
        // No year is selected on purpose. The rows with a listed year rely on the dialog not
        // selecting one by itself.
        TfrmManageYear dlg;
        click(dlg, button.toLatin1().constData());
        QCOMPARE(seams().shownTexts(), QStringList{message});
        QCOMPARE(listed(), anyListed ? QStringList{"2012"} : QStringList{});
    }

    // An empty mark: the year's database must be left as it was, byte for byte. A refusal names its reason.
    void importYear_data()
    {
        // Says how importYear builds the source file. After the prefix "sql:" comes SQL that is
        // run on a marked copy of the template, so a new defect needs just a new row.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message"); // the boxes, "|" between them
        QTest::addColumn<QString>("reason");  // a part of the failure box's second line
        QTest::addColumn<QString>("mark");
        const QString ok = QStringLiteral("引入 2012 年度帐套成功");
        const QString failed = QStringLiteral("引入 2012 年度帐套失败");
        // The file name only has to begin with the expected one: QZ20121 is taken for 2012, while
        // QZ2011 further down is not.
        QTest::newRow("database, longer name") << "database" << "QZ20121.mdb" << ok << "" << "imported";
        // The template has no tblMark, so the mark is empty although the import succeeds.
        // importYear tells this row from the refused ones by its message.
        QTest::newRow("a copy of the template") << "template" << "QZ2012.mdb" << ok << "" << "";
        QTest::newRow("without the columns upgrades add") << "older" << "QZ2012.mdb" << ok << "" << "imported";
        // The case of the extension decides how the file is read: ".MDB" is taken for an archive
        // and ".mdb" for a database. That is why the same name with a plain database in it fails
        // in the next row.
        QTest::newRow("archive named .MDB") << "zip" << "QZ2012.MDB" << ok << "" << "imported";
        QTest::newRow("database named .MDB") << "database" << "QZ2012.MDB" << failed << "无法读取压缩文件" << "";
        QTest::newRow("entry in a subfolder") << "7zip, subfolder" << "QZ2012.rar" << ok << "" << "imported";
        // The first match in the order of the archive wins, here the one in folder "a", although a
        // later entry stands at the top level.
        QTest::newRow("two entries of the name") << "zip, two" << "QZ2012.rar" << ok << "" << "first";
        // The receive folder still holds a database marked "stale" under the very name that the
        // archive lacks. The import must fail and not fall back on it.
        QTest::newRow("no entry, stale staged file") << "zip, other entry" << "QZ2012.rar" << failed << "中没有 QZ2012.mdb" << "";
        QTest::newRow("encrypted archive") << "zip, encrypted" << "QZ2012.rar" << failed << "已加密" << "";
        QTest::newRow("3 GB entry") << "sparse tar.gz" << "QZ2012.tar.gz" << failed << "超过 1 MB" << "";
        QTest::newRow("no database") << "text" << "QZ2012.mdb" << failed << "不是数据库文件" << "";
        QTest::newRow("only tbl1 and tblAuditing") << "two tables" << "QZ2012.mdb" << failed
                                                   << "缺少数据表 表二（tbl2）、表三（tbl3）" << "";
        QTest::newRow("damaged pages") << "damaged" << "QZ2012.mdb" << failed << "已损坏" << "";
        // A trigger that came in with a file would go on running inside the program's own writes:
        // this one changes tbl1 whenever a row is added to tbl7.
        QTest::newRow("trigger") << "trigger" << "QZ2012.mdb" << failed << "trigger trgOpening" << "";
        QTest::newRow("view") << "view" << "QZ2012.mdb" << failed << "view vwLines" << "";
        // dTotal is not among the columns in withoutUpgradeColumns, so nothing puts it back and
        // the file is refused, while the "older" row passes.
        QTest::newRow("column no upgrade adds") << "no dTotal" << "QZ2012.mdb" << failed << "缺少字段 表三 合计（栏次13）（tbl3.dTotal）" << "";
        QTest::newRow("a line the table cannot hold")
            << "far line" << "QZ2012.mdb" << failed << "表三 行次“300000000”：行次不是 65535 以内的整数（tbl3.nLineID）" << "";
        // What the entry window and the audit would read otherwise, or could never save: each named as the user
        // sees it, the database's names in brackets.
        const QString line4 = "insert into tbl3 (nLineID, sProjectID) values (2, '合计');\n"
                              "insert into tbl3 (nLineID, sProjectID, dIntViaticum) values (4, 'P4', ";
        // SQLite turns a text into a number for a numeric column only if the whole text reads as
        // one. The comma prevents that, so the value stays a text.
        QTest::newRow("an amount stored as a text")
            << "sql:insert into tbl4 (nLineID, sProjectID, dPlanPay) values (3, 'P3', '1,234.50');" << "QZ2012.mdb"
            << failed << "表四 行次3（项目号“P3”） 经费计划数（栏次6）：值“1,234.50”是文字而不是数字（tbl4.dPlanPay）" << "";
        // The two bytes 31 and 32 are the characters "12". SQLite does not convert a blob to suit
        // the column, so the value stays binary although it looks like a number in the message.
        QTest::newRow("an amount stored as a blob")
            << "sql:update tbl1 set E1 = x'3132';" << "QZ2012.mdb" << failed << "：值“12”是二进制数据而不是数字（tbl1.E1）" << "";
        QTest::newRow("an amount in words")
            << "sql:" + line4 + "'十二元');" << "QZ2012.mdb" << failed
            << "表三 行次4（项目号“P4”） 国际旅费（栏次8）：值“十二元”是文字而不是数字（tbl3.dIntViaticum）" << "";
        QTest::newRow("two lines whose sum no amount holds")
            << "sql:" + line4 + "92233720368547);\ninsert into tbl3 (nLineID, sProjectID, dIntViaticum) "
                                "values (5, 'P5', 92233720368547);"
            << "QZ2012.mdb" << failed
            << "表三 行次2（合计） 国际旅费（栏次8）：按文件中的数据计算超出金额能容纳的范围，不能保存（tbl3.dIntViaticum）"
            << "";
        // The table is dropped and made again to give sOrganizeExpert its NOT NULL. The other
        // columns are written out, so that a lacking column does not become the reason for the
        // refusal.
        QTest::newRow("a column that may not be empty")
            << "sql:drop table tbl3;\n"
               "create table tbl3 (nLineID INTEGER, sProjectID TEXT, sProjectName TEXT, sProjectType TEXT, "
               "sOrganizeExpert TEXT NOT NULL, sDLTExpert TEXT, dateBegin TEXT, dateEnd TEXT, ddateNum INTEGER, "
               "nExpertNumber INTEGER, sExpertName TEXT, sExpertCountry TEXT, dExpertPay REAL, dIntViaticum REAL, "
               "dExpertPocketMoney REAL, dRBTraffic REAL, dCityTraffic REAL, dOfferupEnc REAL, dOtherOutlay REAL, "
               "dTotal REAL);"
            << "QZ2012.mdb" << failed << "（tbl3.sOrganizeExpert） 不允许为空（NOT NULL）" << "";
        // The same dropped column is accepted in the next row. The difference is the row in
        // tblOptions: without it, the file is refused for the lack of the column.
        QTest::newRow("no options row, without the columns the start adds")
            << "sql:delete from tblOptions;\nalter table tbl5 drop column dExpertPocketMoney;" << "QZ2012.mdb"
            << failed << "缺少字段 表五（tbl5.dExpertPocketMoney）（文件中没有选项记录" << "";
        QTest::newRow("without the columns the start adds") << "sql:alter table tbl5 drop column dExpertPocketMoney;"
                                                           << "QZ2012.mdb" << ok << "" << "imported";
        // Two boxes are expected, the mismatch and then the failure. As reason is empty, the
        // second must be the bare sentence with no further line.
        QTest::newRow("named after another year")
            << "database" << "QZ2011.mdb"
            << "选择要引入的文件 QZ2011.mdb 与要恢复的 QZ2012 不匹配，请重新选择正确的年度|" + failed << "" << "";
        QTest::newRow("dialog cancelled") << "database" << "" << failed << "" << "";
    }
    void importYear()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QFETCH(QString, mark);
        m_inst->addYear("2012");
        const QString staged = ProgramFolder::receiveFolder("2012") + "/QZ2012.mdb";
        // What an earlier import left in the staging folder.
        writeFile(staged, yearDatabaseBytes("stale"));
        const QByteArray before = readFile(ProgramFolder::yearDatabase("2012"));

        QTemporaryDir picked;
        // For the cancelled dialog a good source file is written all the same, so the failure can
        // come only from the cancelling.
        const QString source = picked.filePath(fileName.isEmpty() ? "QZ2012.mdb" : fileName);
        const QByteArray database = yearDatabaseBytes("imported");
        if (kind == "database")
            writeFile(source, database);
        else if (kind == "template")
            QVERIFY(QFile::copy(ProgramFolder::templateDatabase(), source));
        else if (kind == "older")
            writeFile(source, yearDatabaseBytes("imported", withoutUpgradeColumns));
        else if (kind == "zip")
            ArchiveWriter::write(source, "zip", {{"QZ2012.mdb", database}});
        else if (kind == "7zip, subfolder")
            ArchiveWriter::write(source, "7zip", {{"readme.txt", "x"}, {"年度数据/2012/qz2012.mdb", database}});
        else if (kind == "zip, two")
            ArchiveWriter::write(source, "zip", {{"a/QZ2012.mdb", yearDatabaseBytes("first")}, {"QZ2012.mdb", database}});
        else if (kind == "zip, other entry")
            ArchiveWriter::write(source, "zip", {{"QZ2013.mdb", database}});
        else if (kind == "zip, encrypted")
            ArchiveWriter::write(source, "zip", {{"QZ2012.mdb", database}}, "secret");
        else if (kind == "sparse tar.gz") {
            // A few bytes of data in a 3 GB file of holes; the limit is lowered so the test writes 1 MB at most.
            Member huge{"QZ2012.mdb", database.left(4096)};
            // The shift is done in 64 bits, because 3 << 30 is 3,221,225,472 and does not fit into
            // an int.
            huge.sparseSize = qint64(3) << 30;
            // The empty passphrase skips the encryption, and gzip is laid over the whole pax
            // archive to suit the name ".tar.gz".
            ArchiveWriter::write(source, "pax", {huge}, {}, "gzip");
            LibArchiveReader::setEntrySizeLimit(1 << 20);
        } else if (kind == "text")
            writeFile(source, "Standard Jet DB, or anything else");
        else if (kind == "two tables")
            writeFile(source, twoTableDatabaseBytes());
        else if (kind == "damaged")
            writeFile(source, damagedDatabaseBytes());
        else if (kind == "trigger")
            writeFile(source, yearDatabaseBytes("imported", "create trigger trgOpening after insert on tbl7 begin "
                                                            "update tbl1 set E1 = 999999; end;"));
        else if (kind == "view")
            writeFile(source, yearDatabaseBytes("imported", "create view vwLines as select * from tbl3;"));
        else if (kind == "far line")
            writeFile(source, yearDatabaseBytes("imported", "insert into tbl3 (nLineID) values (300000000);"));
        else if (kind.startsWith("sql:"))
            writeFile(source, yearDatabaseBytes("imported", kind.mid(4)));
        else if (kind == "no dTotal")
            writeFile(source, yearDatabaseBytes("imported", "alter table tbl3 drop column dTotal;"));

        TfrmManageYear dlg;
        select(dlg, "2012");
        seams().queueFileName(fileName.isEmpty() ? QString() : source);
        click(dlg, "AdvGlowButton3");
        // Put back before the first check, because a failed check leaves the function at once and
        // the low limit would stay for the tests that follow.
        LibArchiveReader::setEntrySizeLimit(0);
        QStringList shown = seams().shownTexts();
        const QString failed = QStringLiteral("引入 2012 年度帐套失败");
        // A failure box with a reason has the general sentence, a line break and the explanation.
        // Once that is checked, the box is cut back to its first sentence, so that one comparison
        // with message serves all the rows.
        if (!reason.isEmpty()) {
            QVERIFY(!shown.isEmpty());
            QVERIFY2(shown.last().startsWith(failed + u'\n') && shown.last().contains(reason), qPrintable(shown.last()));
            // The box names the file the user picked, never the staging copy.
            QVERIFY2(!shown.last().contains("/Receive/"), qPrintable(shown.last()));
            shown.last() = failed;
        }
        QCOMPARE(shown, message.split('|'));
        // A refused import is compared byte for byte, the copy of the template by its schema and
        // rows, and any other import by its mark.
        if (mark.isEmpty() && message != QStringLiteral("引入 2012 年度帐套成功"))
            QCOMPARE(readFile(ProgramFolder::yearDatabase("2012")), before);
        else if (mark.isEmpty())
            QCOMPARE(contentOf(ProgramFolder::yearDatabase("2012")), contentOf(ProgramFolder::templateDatabase()));
        else
            QCOMPARE(markOf("2012"), mark);
        QCOMPARE(listed(), QStringList{"2012"});
        // A refused import leaves nothing in the staging folder: the stale file went first, then what it staged.
        if (!reason.isEmpty())
            QCOMPARE(QDir(ProgramFolder::receiveFolder("2012")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void importedDatabaseKeepsNoJournalOrLog()
    {
        m_inst->addYear("2012");
        // A hot journal of the old file, as a crash would leave it, and a source written in WAL mode.
        writeFile(ProgramFolder::yearDatabase("2012") + "-journal", "left by a crash");
        QTemporaryDir picked;
        const QString source = picked.filePath("QZ2012.mdb");
        writeFile(source, yearDatabaseBytes("imported"));
        // SQLite records WAL mode in the database file itself, so it travels with a copy. The
        // import has to turn it back, which the last check reads from the year's database.
        TestInstallation::runSql(source, "pragma journal_mode=wal;");
        TfrmManageYear dlg;
        select(dlg, "2012");
        seams().queueFileName(source);
        click(dlg, "AdvGlowButton3");
        QCOMPARE(seams().shownTexts(), QStringList{QStringLiteral("引入 2012 年度帐套成功")});
        // SQLite finds a journal by the name of its database, so one left from the old file could
        // be rolled back into the new one.
        QVERIFY(!QFileInfo::exists(ProgramFolder::yearDatabase("2012") + "-journal"));
        QCOMPARE(markOf("2012"), QStringLiteral("imported"));
        DbConnection peek(QStringLiteral("peekMode"));
        peek.open(ProgramFolder::yearDatabase("2012"));
        QCOMPARE(Query::scalar(peek, "pragma journal_mode").toString(), QStringLiteral("delete"));
    }

    // A file handed in with its -wal beside it, copied while the program that wrote it still had it open: the last
    // change lives only in the log, and the import must bring it.
    void importedDatabaseTakesWhatItsLogHolds()
    {
        m_inst->addYear("2012");
        QTemporaryDir written, picked;
        const QString original = written.filePath("y.mdb");
        const QString source = picked.filePath("QZ2012.mdb");
        writeFile(original, yearDatabaseBytes("imported"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(original);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Without automatic checkpoints SQLite does not move the log into the main file while
            // the connection is open, so the update below stays in the -wal file.
            QVERIFY(q.exec("pragma journal_mode=wal") && q.exec("pragma wal_autocheckpoint=0"));
            QVERIFY(q.exec("update tblMark set s = 'in the log'"));
            QVERIFY(QFileInfo(original + "-wal").size() > 0);
            // Both copies are made while the writer is still open. Closing the last connection
            // would move the log into the database and delete it, and there would be nothing left
            // to test.
            writeFile(source, readFile(original));
            writeFile(source + "-wal", readFile(original + "-wal"));
            q.finish();
            db.close();
        }
        // Stands outside the block because db and q must be gone first; Qt warns if a connection
        // is removed while objects still use it.
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        TfrmManageYear dlg;
        select(dlg, "2012");
        seams().queueFileName(source);
        click(dlg, "AdvGlowButton3");
        QCOMPARE(seams().shownTexts(), QStringList{QStringLiteral("引入 2012 年度帐套成功")});
        // The main file was copied with the mark "imported" still in it, so this text can come
        // only from the log.
        QCOMPARE(markOf("2012"), QStringLiteral("in the log"));
        QVERIFY(!QFileInfo::exists(ProgramFolder::yearDatabase("2012") + "-wal"));
    }

    // A year's file that cannot be written: the box names the file or folder and says why in Chinese, and the
    // year stays as it was (not listed, its database untouched).
    void yearFileFailures_data()
    {
        QTest::addColumn<QString>("command");
        // "file", "full" and "read-only" are set up at the folder that the command writes to. A
        // value that begins with a slash is itself the folder chosen for the export.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("message"); // %1: the installation's folder
        QTest::newRow("new year, a file where its folder should be")
            << "new" << "file" << "创建年度帐套失败\n无法创建文件夹“%1/data/2013”：同名的文件已存在";
        QTest::newRow("new year on a full disk")
            << "new" << "full" << "创建年度帐套失败\n无法写入文件“%1/data/2013/QZ2013.mdb”：磁盘已满";
        QTest::newRow("import on a full disk")
            << "import" << "full" << "引入 2012 年度帐套失败\n无法写入文件“%1/data/2012/Receive/QZ2012.mdb”：磁盘已满";
        QTest::newRow("import on a read-only disk")
            << "import" << "read-only"
            << "引入 2012 年度帐套失败\n无法写入文件“%1/data/2012/Receive/QZ2012.mdb”：没有写入权限（磁盘是只读的）";
        // Linux refuses a new file here even to root, so this row does not need a mounted disk.
        QTest::newRow("export into a folder that takes no file")
            << "export" << "/proc/sys" << "输出 2012 年度帐套失败\n无法写入文件“/proc/sys/QZ2012.mdb”：没有写入权限";
        QTest::newRow("export onto a full disk")
            << "export" << "full" << "输出 2012 年度帐套失败\n无法写入文件“%2/QZ2012.mdb”：磁盘已满";
    }
    void yearFileFailures()
    {
        QFETCH(QString, command);
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        m_inst->addYear("2012");
        const QByteArray before = readFile(ProgramFolder::yearDatabase("2012"));
        QTemporaryDir elsewhere;
        // The place where the command has to write: the new year's own folder, the staging folder
        // of the import, or a folder of its own for the export. It also replaces %2 in the
        // message.
        const QString folder = command == "new"      ? ProgramFolder::yearFolder("2013")
                               : command == "import" ? ProgramFolder::receiveFolder("2012")
                                                     : elsewhere.filePath("disk");
        // Declared after elsewhere, so it is released before that folder is removed, and it stays
        // in place until the checks are done.
        std::unique_ptr<SmallDisk> disk;
        if (obstacle == "file") {
            // A plain file with the name of the year's folder keeps that folder from being made.
            writeFile(folder, "a file");
        } else if (obstacle == "full" || obstacle == "read-only") {
            disk = std::make_unique<SmallDisk>(folder, 64,
                                               obstacle == "full" ? SmallDisk::Left::NoByte : SmallDisk::Left::ReadOnly);
            if (!disk->mounted())
                QSKIP("mounting a small file system needs the right to mount");
        }
        QTemporaryDir picked;
        const QString source = picked.filePath("QZ2012.mdb");
        writeFile(source, yearDatabaseBytes("imported"));

        TfrmManageYear dlg;
        if (command == "new") {
            answerInputDialog("2013");
            click(dlg, "AdvGlowButton1");
        } else {
            select(dlg, "2012");
            // An export uses only the folder of the chosen path and makes the file name itself,
            // which is why the messages speak of QZ2012.mdb and not of x.mdb.
            seams().queueFileName(command == "import" ? source
                                                      : QDir(obstacle.startsWith('/') ? obstacle : folder).filePath("x.mdb"));
            click(dlg, command == "import" ? "AdvGlowButton3" : "AdvGlowButton2");
        }
        // replace leaves a text without the placeholder as it is, so one line serves rows with %1,
        // with %2 and with neither.
        QCOMPARE(seams().shownTexts(), QStringList{message.replace("%1", m_inst->root()).replace("%2", folder)});
        QCOMPARE(listed(), QStringList{"2012"});
        QCOMPARE(readFile(ProgramFolder::yearDatabase("2012")), before);
    }

    void exportTwiceAndAnotherYear()
    {
        m_inst->addYear("2012");
        m_inst->addYear("2013");
        TestInstallation::runSql(ProgramFolder::yearDatabase("2012"),
                                 "insert into tblUnitInfo (ID, sUnitID, sUnitName) values (1, '110', '青禾/分署');");
        QTemporaryDir out;
        // The name is made of QZ, the year, the unit's number and its name: QZ, 2012, 110, 青禾_分署.
        // A slash cannot stand in a file name and becomes an underscore, while gsUnitName below
        // keeps it.
        const QString target = out.filePath("QZ2012110青禾_分署.mdb");
        const QString success = QStringLiteral("输出 2012 年度帐套成功!\n\r文件在\"%1\"\n\r中请查看").arg(target);
        TfrmManageYear dlg;
        select(dlg, "2012");
        seams().queueFileName(out.filePath("typed by the user.mdb"));
        click(dlg, "AdvGlowButton2");
        QCOMPARE(seams().shownTexts(), QStringList{success});
        QCOMPARE(databaseRows(target), databaseRows(ProgramFolder::yearDatabase("2012")));
        QCOMPARE(gsUnitID, QStringLiteral("110"));
        QCOMPARE(gsUnitName, QStringLiteral("青禾/分署"));
        // The export leaves the exported year open in the data module. The update below goes
        // through this connection.
        QVERIFY(m_dm->ADOConYear.isOpen());
        QCOMPARE(m_dm->ADOConYear.path(), ProgramFolder::yearDatabase("2012"));

        // The second export replaces the first copy.
        Query::exec(m_dm->ADOConYear, "update tblUnitInfo set sLister = ?", {"王"});
        seams().clearShown();
        seams().queueFileName(out.filePath("again.mdb"));
        click(dlg, "AdvGlowButton2");
        QCOMPARE(seams().shownTexts(), QStringList{success});
        QCOMPARE(databaseRows(target), databaseRows(ProgramFolder::yearDatabase("2012")));
        QVERIFY(databaseRows(target).join(' ').contains("王"));

        // A year without a unit row keeps the unit of the earlier export in its name.
        seams().clearShown();
        select(dlg, "2013");
        seams().queueFileName(out.filePath("x.mdb"));
        click(dlg, "AdvGlowButton2");
        QCOMPARE(seams().shownTexts().size(), 1);
        QVERIFY(seams().shownTexts().first().startsWith("输出 2013 年度帐套成功!"));
        QCOMPARE(databaseRows(out.filePath("QZ2013110青禾_分署.mdb")), databaseRows(ProgramFolder::yearDatabase("2013")));
        QCOMPARE(m_dm->ADOConYear.path(), ProgramFolder::yearDatabase("2013"));
        // Three exports have left two files, because the second went over the first.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 2);
    }

    void exportRefused_data()
    {
        QTest::addColumn<QString>("chosen"); // below the program folder; empty: cancelled
        QTest::addColumn<bool>("databaseThere");
        QTest::addColumn<QString>("message");
        // The installation has no unit row, so the export makes the plain name QZ2012.mdb. In the
        // year's own folder that is the database itself, and copying would destroy it.
        QTest::newRow("onto the year's own database")
            << "data/2012/QZ2012.mdb" << true << "输出 2012 年度帐套失败\n不能把文件复制到它自身：%1";
        QTest::newRow("dialog cancelled") << "" << true << "输出 2012 年度帐套失败";
        QTest::newRow("database missing") << "x.mdb" << false << "请查看文件 %1 是否存在";
    }
    void exportRefused()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, databaseThere);
        QFETCH(QString, message);
        m_inst->addYear("2012");
        const QString database = ProgramFolder::yearDatabase("2012");
        if (!databaseThere)
            QFile::remove(database);
        const QByteArray before = readFile(database);
        TfrmManageYear dlg;
        select(dlg, "2012");
        // A null string stands for the cancelled dialog. Otherwise the row's path is taken from
        // the installation's folder.
        seams().queueFileName(chosen.isEmpty() ? QString() : m_inst->path(chosen));
        click(dlg, "AdvGlowButton2");
        QCOMPARE(seams().shownTexts(), QStringList{QString(message).replace("%1", database)});
        QCOMPARE(readFile(database), before);
        // After a refused export the year must still be open and readable.
        if (databaseThere)
            QCOMPARE(Query::scalar(m_dm->ADOConYear, "select count(*) from tblOptions").toInt(), 1);
        // Shows that no partial copy stays behind. In the row without a database it also shows
        // that none was created, as SQLite does by default when it opens a path that does not
        // exist.
        QCOMPARE(QDir(ProgramFolder::yearFolder("2012")).entryList(QDir::Files),
                 databaseThere ? QStringList{"QZ2012.mdb"} : QStringList{});
    }
};

// The dialogs are widgets and need a QApplication, so this is not the guiless main that the
// archive tests use.
QTEST_MAIN(TestManageYear)
#include "tst_manage_year.moc"

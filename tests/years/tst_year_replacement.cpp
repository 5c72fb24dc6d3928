#include "support/TestFiles.h"
#include "support/TestInstallation.h"
#include "core/common/FileCopy.h"
#include "core/common/QzError.h"
#include "core/data/ProgramFolder.h"
#include "core/frame/AccountYears.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
struct Db
{
    sqlite3 *handle = nullptr;
    explicit Db(const QString &path) { sqlite3_open(QFile::encodeName(path).constData(), &handle); }
    ~Db() { sqlite3_close(handle); }
    int exec(const char *sql) const { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }
    QString text(const char *sql) const
    {
        sqlite3_stmt *stmt = nullptr;
        QString value = QStringLiteral("<%1>").arg(QString::fromUtf8(sqlite3_errstr(sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr))));
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        else if (stmt)
            value = QStringLiteral("<%1>").arg(QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_finalize(stmt);
        return value;
    }
};

// A database marked "old" of many pages, and beside it the hot journal a save killed mid-way leaves: the file
// holds half-written pages, the journal the pages as they were of those the save changed, the first page (whose
// free list the deletion changed) among them.
void writeCrashedYear(const QString &target)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.mdb");
    {
        Db db(path);
        QCOMPARE(db.exec("create table tblMark (s TEXT); insert into tblMark values ('old');"
                         "create table t (x BLOB);"
                         "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                         "insert into t select randomblob(900) from n;"),
                 SQLITE_OK);
    }
    Db writer(path);
    // A cache of a few pages spills the changed pages into the file long before the commit.
    QCOMPARE(writer.exec("pragma cache_size=2; begin; delete from t where rowid > 150;"
                         "update t set x = randomblob(900) where rowid % 10 = 0;"
                         "update tblMark set s = 'half-written';"),
             SQLITE_OK);
    QVERIFY(QFileInfo(path + "-journal").size() > 0);
    writeFile(target, readFile(path));
    writeFile(target + "-journal", readFile(path + "-journal"));
    writer.exec("rollback");
}
// A source that hands out its bytes and, at its first read, notes the files then in the target's folder: the
// copy's temporary among them.
class WatchedSource : public QIODevice
{
public:
    WatchedSource(QByteArray bytes, QString folder) : m_bytes(std::move(bytes)), m_folder(std::move(folder))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    QStringList seen;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        if (seen.isEmpty())
            seen = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        const qint64 n = std::min(max, qint64(m_bytes.size()) - m_at);
        std::memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    QString m_folder;
    qint64 m_at = 0;
};

void makeFile(const QString &path, const QDateTime &modified)
{
    writeFile(path, "left over", modified);
}
} // namespace

class TestYearReplacement : public QObject
{
    Q_OBJECT

private slots:
    // Killed after any step, the year's file opens whole, with its old data (or, when only a journal was left of
    // it, as no file) or with the new; a journal of the old file never plays into the new one.
    void interruptedAtEachStep_data()
    {
        QTest::addColumn<bool>("oldFileThere");
        QTest::newRow("hot journal beside the old file") << true;
        QTest::newRow("journal left without its file") << false;
    }
    void interruptedAtEachStep()
    {
        QFETCH(bool, oldFileThere);
        QTemporaryDir dir;
        const QString source = dir.filePath("new.mdb");
        {
            Db db(source);
            QCOMPARE(db.exec("create table tblMark (s TEXT); insert into tblMark values ('new');"), SQLITE_OK);
        }
        const QString target = dir.filePath("QZ2012.mdb");
        for (int stop = 1;; ++stop) {
            const QByteArray at = "interrupted after step " + QByteArray::number(stop);
            writeCrashedYear(target);
            if (QTest::currentTestFailed())
                return;
            if (!oldFileThere)
                QFile::remove(target);
            int steps = 0;
            bool interrupted = false;
            try {
                AccountYears::replaceYearDatabase(source, target, [&] {
                    if (++steps == stop)
                        throw QzError(QStringLiteral("killed"));
                });
            } catch (const QzError &) {
                interrupted = true;
            }
            // Stopped before the new file took the name, a journal left alone may stay: it meets no file.
            if (!(interrupted && !oldFileThere && !QFileInfo::exists(target))) {
                const QString mark = Db(target).text("select s from tblMark");
                QVERIFY2(Db(target).text("pragma integrity_check") == "ok", at.constData());
                QVERIFY2(mark == "new" || (interrupted && oldFileThere && mark == "old"), (at + ": " + mark.toUtf8()).constData());
            }
            QFile::remove(target);
            QFile::remove(target + "-journal");
            if (!interrupted)
                break;
        }
    }

    // A new year or an import killed before its copy took the year database's name leaves the copy's temporary,
    // full size, in the year folder. The next replacement there, or the next start, removes it and those of the
    // Receive folder, and nothing else: the user's files of like names stay.
    void leftoverTemporariesGo_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("next replacement") << false;
        QTest::newRow("next start") << true;
    }
    void leftoverTemporariesGo()
    {
        QFETCH(bool, atStart);
        TestInstallation installation;
        installation.addYear("2015");
        const QString folder = ProgramFolder::yearFolder("2015");
        const QString database = ProgramFolder::yearDatabase("2015");
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        WatchedSource source(readFile(ProgramFolder::templateDatabase()), folder);
        FileCopy::copyDeviceToFile(source, database);
        QStringList temporaries = source.seen;
        for (const QString &name : before)
            temporaries.removeOne(name);
        QCOMPARE(temporaries.size(), 1);

        // The copy's temporary, and its journal, as a run killed a day ago left them.
        const QDateTime earlierRun = QDateTime::currentDateTime().addDays(-1);
        const QString leftover = temporaries.first();
        makeFile(QDir(folder).filePath(leftover), earlierRun);
        makeFile(QDir(folder).filePath(leftover + "-journal"), earlierRun);
        QDir(folder).mkdir("Receive");
        makeFile(QDir(ProgramFolder::receiveFolder("2015")).filePath(leftover), earlierRun);
        const QStringList kept{"QZ2014.mdb.Ab12Cd", "QZ2015.mdb.abc123", "QZ2015.mdb.abc123x", "QZ2015.mdb.backup",
                               "QZ2015.mdb.bak", leftover + ".bak"};
        for (const QString &name : kept)
            makeFile(QDir(folder).filePath(name), earlierRun);

        if (atStart)
            AccountYears::removeLeftoverTemporaries();
        else
            AccountYears::replaceYearDatabase(ProgramFolder::templateDatabase(), database);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QStringList expected = kept + QStringList{"QZ2015.mdb"};
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
        if (atStart)
            QCOMPARE(QDir(ProgramFolder::receiveFolder("2015")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestYearReplacement)
#include "tst_year_replacement.moc"

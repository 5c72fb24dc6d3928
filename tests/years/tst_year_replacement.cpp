#include "support/TestFiles.h"
#include "core/common/QzError.h"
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
};

QTEST_GUILESS_MAIN(TestYearReplacement)
#include "tst_year_replacement.moc"

/*
 * Exercises opening a database file, running statements and transactions on it, probing its
 * columns, and the data module that opens the system database. The cases share no files: each
 * works in its own temporary folder or TestInstallation, and connections opened here directly have
 * names of their own. The folder is declared before the connection because C++ destroys locals in
 * reverse order, so the connection goes first. Tables a case needs are put in place before its
 * connection opens the file.
 */
#include "core/common/QzError.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/data/Transaction.h"
#include "support/TestInstallation.h"

#include <QtTest>

class TestConnections : public QObject
{
    Q_OBJECT
private slots:
    void missingFileIsAnErrorAndCreatesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("QZ2014.mdb");
        DbConnection con(QStringLiteral("t1"));
        QVERIFY_THROWS_EXCEPTION(DbError, con.open(path));
        // SQLite by default creates a missing file on opening, so the error alone would not prove
        // that the folder stayed empty.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!con.isOpen());
        QVERIFY_THROWS_EXCEPTION(DbError, Query(con, QStringLiteral("select 1")));
    }

    void pathWithUriCharacters()
    {
        QTemporaryDir dir;
        // In a URI "?" starts the query, "#" the fragment and "%" an escape; a path passed on
        // unescaped would end at "a".
        const QString folder = dir.filePath("a?b#c%d");
        QDir().mkpath(folder);
        const QString path = folder + "/QZ2014.mdb";
        TestInstallation::runSql(path, "create table t (x INTEGER);");
        DbConnection con(QStringLiteral("t2"));
        con.open(path);
        Query::exec(con, "insert into t (x) values (?)", {7});
        QCOMPARE(Query::scalar(con, "select x from t").toInt(), 7);
        // A stray file such as "a" beside the folder would show that the path had been cut.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a?b#c%d"});
    }

    void failedStatementRollsBackTheTransaction()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("y.mdb");
        TestInstallation::runSql(path, "create table tbl3 (nLineID INTEGER, sProjectID TEXT);\n"
                                       "insert into tbl3 values (2, '合计');");
        DbConnection con(QStringLiteral("t3"));
        con.open(path);
        try {
            // Leaving the try block destroys t uncommitted before the handler runs, so the checks
            // below see the table after the rollback.
            Transaction t(con);
            Query::exec(con, "delete from tbl3");
            Query::exec(con, "insert into tbl3 (nLineID, sProjectID) values (?, ?)", {3, "A1"});
            Query::exec(con, "insert into tbl3 (nLineID, sNoSuchColumn) values (?, ?)", {4, "A2"});
            t.commit();
            QFAIL("the statement should have failed");
        } catch (const DbError &e) {
            QVERIFY(e.details().contains("sNoSuchColumn"));
        }
        Query q(con, "select nLineID, sProjectID from tbl3 order by nLineID");
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("合计"));
        QVERIFY(!q.next());
    }

    void columnProbe()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("y.mdb");
        TestInstallation::runSql(path, "create table tbl4 (nLineID INTEGER, dTotal REAL);");
        DbConnection con(QStringLiteral("t4"));
        con.open(path);
        // Column names match whatever their case, as in SQL: dTotal is found as DTOTAL.
        QVERIFY(Query::hasColumn(con, "tbl4", "DTOTAL"));
        QVERIFY(!Query::hasColumn(con, "tbl4", "ddateNum"));
        Query::exec(con, "alter table tbl4 add column ddateNum INTEGER");
        // The same question as before the alter table now gets the other answer, so a probe may
        // not remember its first result.
        QVERIFY(Query::hasColumn(con, "tbl4", "ddateNum"));
    }

    void dataModuleOpensTheSystemDatabase()
    {
        TestInstallation inst;
        {
            // The inner block ends the module's life, so that frmDM can be checked both while it
            // exists and after.
            TfrmDM dm;
            QVERIFY(dm.systemOpenError().isEmpty());
            QCOMPARE(frmDM, &dm);
            QVERIFY(!Query(dm.ADOConSYS, "select nyear from tblYear order by nyear desc").next());
        }
        QVERIFY(!frmDM);
        // Without the system database the module still comes up, with the error to show.
        QFile::remove(ProgramFolder::systemDatabase());
        TfrmDM dm;
        QVERIFY(!dm.systemOpenError().isEmpty());
        QVERIFY(!dm.ADOConSYS.isOpen());
        QVERIFY(!QFile::exists(ProgramFolder::systemDatabase()));
    }

    void templateHoldsTheOptionsRow()
    {
        TestInstallation inst;
        inst.addYear(QStringLiteral("2014"));
        DbConnection con(QStringLiteral("t5"));
        con.open(ProgramFolder::yearDatabase(QStringLiteral("2014")));
        Query q(con, "select nInterval, bArrowDirection, nYear from tblOptions where id=1");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 10);
        QVERIFY(q.value(1).toBool());
        // QString compares null and empty as equal, so a NULL and an empty text both pass.
        QCOMPARE(q.value(2).toString(), QString());
        for (const char *table : {"tblUnitInfo", "tblCompare"})
            QCOMPARE(Query::scalar(con, QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"

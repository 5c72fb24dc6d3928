/*
 * Builds small year databases in temporary directories, runs the upgrade on them and reads back
 * the columns and rules it left. The main test is driven by cases that say which columns exist,
 * which rules are taken out of tblAuditing and which ones the upgrade must then add. The expected
 * rules are worked out beside the SQL that fills the table, and both sides are compared as sorted
 * text lines. Two further tests cover an upgrade stopped by a missing table and a stripped
 * template taken through the later steps until it matches TableSchema.
 */
#include "core/audit/AuditListNumbers.h"
#include "core/common/QzError.h"
#include "core/data/ColumnAdditions.h"
#include "core/data/DataSet.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TableSchema.h"
#include "core/data/YearDatabaseUpgrade.h"
#include "support/TestInstallation.h"
#include "support/VectorGrid.h"

#include <QtTest>

using RuleTexts = QMap<int, QString>;

namespace {

// Written as table.column and split at the dot by upgrade(). tbl10.nExpertNum already stands in
// both table sets below, so only failingStatementKeepsWhatWasDone shows it being added.
const QStringList kNewColumns{"tbl3.ddateNum",  "tbl4.ddateNum", "tbl4.dExpertPocketMoney", "tbl5.ddateNum",
                              "tbl5.dExpertPocketMoney", "tbl10.ddateNum", "tbl10.nExpertNum"};

// Holds each column of kNewColumns already, so the upgrade has no column to add. The insert names
// its columns because tbl5 has more of them than the line fills.
const QString kCurrentTables = QStringLiteral(
    "create table tbl3 (nLineID INTEGER, sProjectID TEXT, ddateNum INTEGER);\n"
    "create table tbl4 (nLineID INTEGER, ddateNum INTEGER, dExpertPocketMoney REAL);\n"
    "create table tbl5 (nLineID INTEGER, sProjectID TEXT, ddateNum INTEGER, dExpertPocketMoney REAL);\n"
    "insert into tbl5 (nLineID, sProjectID) values (3, 'P-5');\n"
    "create table tbl10 (nLineID INTEGER, ddateNum INTEGER, nExpertNum INTEGER);\n");

// An early database: the list tables without any of the later columns. tbl5's line must survive either way.
const QString kEarlyTables = QStringLiteral(
    "create table tbl3 (nLineID INTEGER, sProjectID TEXT);\n"
    "create table tbl4 (nLineID INTEGER);\n"
    "create table tbl5 (nLineID INTEGER, sProjectID TEXT);\n"
    "insert into tbl5 values (3, 'P-5');\n"
    "create table tbl10 (nLineID INTEGER, nExpertNum INTEGER);\n");

// Every rule number the upgrade knows of, held with a text of an earlier installation.
const QList<int> kAllRules{115, 311, 312, 401, 402, 404, 405, 406, 407, 408, 409, 410, 501, 502,
                           504, 505, 506, 507, 508, 509, 510, 602, 704, 705, 706, 707, 708, 709, 710};

// Texts a rule must carry after the upgrade whenever it is in the table, whether it was there
// before or was added in the same run.
const QMap<int, QString> kRewordings{
    {408, "【表4】12栏【城市间交通费】>3000"},        {508, "【表5】12栏【城市间交通费】>3000"},
    {401, "【表4】7栏 ≤ 14栏"},                      {402, "【表4】2行4栏 =【表10】4行 全年累计数"},
    {501, "【表5】7栏 ≤ 14栏"},                      {502, "【表5】2行4栏 =【表10】6行 全年累计数"},
};

// The rules added when 311 is missing. 408 and 508 appear here with column 11, the wording they
// are added with; kRewordings then turns both into column 12.
const QMap<int, QString> kGroup2{
    {311, "【表3】存在其他年度的项目"},
    {312, "【表3】起止时间差要大于等于专家来华天数"},
    {404, "【表4】存在其他年度的项目"},
    {405, "【表4】起止时间差要大于等于专家来华天数"},
    {406, "【表4】9栏【国际旅费】>15000"},
    {407, "【表4】10栏【专家生活费】>天数*600"},
    {408, "【表4】11栏【城市间交通费】>3000"},
    {504, "【表5】存在其他年度的项目"},
    {505, "【表5】起止时间差要大于等于专家来华天数"},
    {506, "【表5】9栏【国际旅费】>15000"},
    {507, "【表5】10栏【专家生活费】>天数*600"},
    {508, "【表5】11栏【城市间交通费】>3000"},
    {602, "【表6】存在其他年度的项目"},
    {704, "【表7】10栏【国际旅费】>15000"},
    {705, "【表7】11栏【专家生活费】>天数*600"},
    {706, "【表7】12栏【城市间交通费】>3000"},
    {707, "【表7】存在其他年度的项目"},
    {708, "【表7】起止时间差要大于等于专家来华天数"},
    {709, "【表7】专家数不能大于3"},
    {710, "【表7】专家来华天数小于30天（1人要大于等于30,2-3人要大于等于60天）"},
};

// Gives a text that differs from those the upgrade writes, such as 旧规则408, so a rule left alone
// can be told from one that was added or reworded.
QString earlierText(int rule)
{
    return QStringLiteral("旧规则%1").arg(rule);
}

// tblAuditing as "rule|text" lines in row order, duplicates kept.
QStringList rulesOf(const DbConnection &con)
{
    QStringList rows;
    // The rowid settles the order of rows sharing a number, so a rule added twice shows up as an
    // extra line in a repeatable place.
    Query q(con, "select nLineID, sRelation from tblAuditing order by nLineID, rowid");
    while (q.next())
        rows << QStringLiteral("%1|%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
    return rows;
}

QStringList linesOf(const QMap<int, QString> &rules)
{
    QStringList rows;
    // QMap iterates by ascending key, the same order as rulesOf's query, and holds a number once.
    // A doubled row in the table therefore makes the comparison fail.
    for (auto it = rules.begin(); it != rules.end(); ++it)
        rows << QStringLiteral("%1|%2").arg(it.key()).arg(it.value());
    return rows;
}

// A table's columns as "name TYPE", sorted: columns added later stand at the end of the stored table.
QStringList storedColumns(const DbConnection &con, const QString &table)
{
    QStringList columns;
    Query q(con, QStringLiteral("select name, type from pragma_table_info(?)"), {table});
    while (q.next())
        columns << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString().toUpper();
    columns.sort();
    return columns;
}

QStringList schemaColumns(const TableSchema &table)
{
    QStringList columns;
    for (const ColumnMetadata &c : table.columns())
        columns << c.name + QLatin1Char(' ') + c.sqlType();
    columns.sort();
    return columns;
}

} // namespace

// Qt Test pairs upgrade with upgrade_data by name and runs it once per row; the other two slots
// run once.
class TestYearUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void upgrade_data()
    {
        // The column names must equal the variable names in upgrade()'s QFETCH lines, and each row
        // streams its values in this order.
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QList<int>>("missingRules");
        QTest::addColumn<RuleTexts>("added");

        QTest::newRow("all present") << kCurrentTables << QList<int>{} << QMap<int, QString>{};

        // 115 is the guard of a group that never adds it: the group adds 409 and 410 once, and the last group,
        // finding 409, adds nothing, so 509 and 510 stay missing.
        QTest::newRow("115 missing")
            << kCurrentTables << QList<int>{115, 409, 410, 509, 510}
            << QMap<int, QString>{{409, "【表4】其他应付款期末有数，请附说明"},
                                  {410, "【表4】专家领用费和专家工薪不能同时有发生数"}};

        // With 409 in place the group guarded by 115 adds nothing either.
        QTest::newRow("115 missing, 409 present") << kCurrentTables << QList<int>{115} << QMap<int, QString>{};

        QList<int> group2 = kGroup2.keys();
        // The same keys are left out and expected back, so the whole group has to return, not just
        // 311.
        QTest::newRow("311 missing") << kCurrentTables << group2 << kGroup2;

        // 115 is present here, so the last group does the adding. Its texts for 409 and 410 differ
        // from those in the "115 missing" row, which shows which group ran.
        QTest::newRow("409 missing")
            << kCurrentTables << QList<int>{409, 410, 509, 510}
            << QMap<int, QString>{{409, "【表4】11栏【专家零用费】>>天数*300"},
                                  {410, "【表4】零用费和工薪不能同时有发生额"},
                                  {509, "【表5】11栏【专家零用费】>天数*300"},
                                  {510, "【表5】零用费和工薪不能同时有发生额"}};

        QTest::newRow("columns missing") << kEarlyTables << QList<int>{} << QMap<int, QString>{};
    }

    void upgrade()
    {
        QFETCH(QString, tables);
        QFETCH(QList<int>, missingRules);
        // The alias is needed because the comma in QMap<int, QString> would split the macro's
        // argument.
        QFETCH(RuleTexts, added);

        QTemporaryDir dir;
        const QString path = dir.filePath("QZ2014.mdb");
        // nLineID carries no unique constraint, so the table accepts a second row for a rule and
        // rulesOf can expose it.
        QString sql = tables + "create table tblAuditing (nLineID INTEGER, sRelation TEXT, sPosition TEXT, "
                               "bError INTEGER, IID INTEGER);\n";
        QMap<int, QString> expected;
        for (int rule : kAllRules) {
            if (missingRules.contains(rule))
                continue;
            sql += QStringLiteral("insert into tblAuditing (nLineID, sRelation, bError) values (%1, '%2', 0);\n")
                       .arg(rule)
                       .arg(earlierText(rule));
            expected.insert(rule, earlierText(rule));
        }
        TestInstallation::runSql(path, sql);
        expected.insert(added);
        // Must follow the insert of the added rules: in the "311 missing" case 408 arrives with
        // column 11 and is expected with column 12. The check keeps a rule that is absent from
        // being expected.
        for (auto it = kRewordings.begin(); it != kRewordings.end(); ++it)
            if (expected.contains(it.key()))
                expected[it.key()] = it.value();

        // Declared after dir, so it is destroyed before the temporary directory is removed.
        DbConnection con(QStringLiteral("upgrade"));
        con.open(path);
        // The second run must change nothing. With 115 missing this matters most: its guard is
        // still absent, and only the 409 added by the first run stops the group from being added
        // again.
        for (int run = 1; run <= 2; ++run) {
            YearDatabaseUpgrade::run(con);
            QCOMPARE(rulesOf(con), linesOf(expected));
            for (const QString &c : kNewColumns)
                QVERIFY2(Query::hasColumn(con, c.section('.', 0, 0), c.section('.', 1)), qPrintable(c));
        }
        QCOMPARE(Query::scalar(con, "select sProjectID from tbl5 where nLineID = 3").toString(), QStringLiteral("P-5"));
    }

    void failingStatementKeepsWhatWasDone()
    {
        // tbl10 is missing: the columns of tbl3 to tbl5 are added, then the upgrade stops with the database's
        // error before it touches the rules; the next start goes on from there.
        QTemporaryDir dir;
        const QString path = dir.filePath("QZ2014.mdb");
        TestInstallation::runSql(path, "create table tbl3 (nLineID INTEGER);\n"
                                       "create table tbl4 (nLineID INTEGER);\n"
                                       "create table tbl5 (nLineID INTEGER);\n"
                                       "create table tblAuditing (nLineID INTEGER, sRelation TEXT);\n"
                                       "insert into tblAuditing values (408, '旧规则408');");
        DbConnection con(QStringLiteral("upgrade"));
        con.open(path);
        try {
            YearDatabaseUpgrade::run(con);
            QFAIL("the upgrade should have failed");
        } catch (const DbError &e) {
            QVERIFY2(e.details().contains("tbl10"), qPrintable(e.details()));
        }
        // The last column added before the failure is still there, so the finished steps were not
        // rolled back.
        QVERIFY(Query::hasColumn(con, "tbl5", "dExpertPocketMoney"));
        // 408 is one of the reworded rules; its old text proves that the rules had not been
        // reached.
        QCOMPARE(rulesOf(con), QStringList{"408|旧规则408"});

        // con stays open while the missing table is created, and the same connection then
        // completes the upgrade.
        TestInstallation::runSql(path, "create table tbl10 (nLineID INTEGER);");
        YearDatabaseUpgrade::run(con);
        QVERIFY(Query::hasColumn(con, "tbl10", "nExpertNum"));
        QCOMPARE(Query::scalar(con, "select sRelation from tblAuditing where nLineID = 408").toString(),
                 QStringLiteral("【表4】12栏【城市间交通费】>3000"));
    }

    // The template without every column a later step adds, taken through all of those steps (the start's upgrade,
    // the entry window's opening and the audit print), holds exactly the schema's columns with their types.
    void oldestTemplateUpgradedHoldsTheSchema()
    {
        TestInstallation installation;
        QTemporaryDir dir;
        const QString path = dir.filePath("QZ2014.mdb");
        // Works on a copy, since the columns are dropped from the file itself.
        QVERIFY(QFile::copy(ProgramFolder::templateDatabase(), path));
        DbConnection con(QStringLiteral("oldest"));
        con.open(path);
        int dropped = 0;
        for (const TableSchema &table : TableSchema::yearDatabase())
            for (const ColumnMetadata &c : table.columns())
                if (c.origin != ColumnOrigin::Template) {
                    Query::exec(con, QStringLiteral("alter table %1 drop column %2").arg(table.name(), c.name));
                    ++dropped;
                }
        // Without this the test would pass with nothing dropped and prove nothing about the
        // additions.
        QVERIFY(dropped > 0);

        YearDatabaseUpgrade::run(con);
        ColumnAdditions::addBeforeReading(con, ReportLayout::Layout2011);
        VectorGrid list(3, 1);
        DataSet result;
        AuditListNumbers::number(con, list, result);
        result.close();

        // Comparing whole lists catches a column that is missing, one too many or of another type.
        for (const TableSchema &table : TableSchema::yearDatabase())
            QCOMPARE(storedColumns(con, table.name()), schemaColumns(table));
    }
};

// Runs under QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestYearUpgrade)
#include "tst_year_upgrade.moc"

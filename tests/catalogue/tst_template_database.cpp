/*
 * Checks the template year database against what the program expects of it: table schemas, the
 * columns of each report variant, starting records, audit rule texts and grid widths. initTestCase
 * opens the template once and the test slots only read from it through m_db, so they do not depend
 * on each other's order. Rule numbers, the table each rule names and the default widths are
 * written out here a second time. A deliberate change to the template therefore has to be made in
 * these lists too.
 */
#include "core/common/QzError.h"
#include "core/data/AuditRuleTexts.h"
#include "core/data/DataVersion.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/data/TableSchema.h"
#include "core/data/YearBreakpoints.h"
#include "support/TestInstallation.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {

// Every rule number of both rule sets; each needs its row or its result is lost.
QList<int> listedRuleNumbers()
{
    // The order matters as well as the content: the list is compared with sorted map keys and with
    // AuditRuleTexts::all() as it stands. A new number has to go in at its ascending place.
    QList<int> numbers;
    // Both ends are included, so span(399, 399) adds the single number 399.
    auto span = [&numbers](int from, int to) {
        for (int n = from; n <= to; ++n)
            numbers << n;
    };
    span(101, 116);
    span(201, 215);
    span(301, 312);
    span(399, 399);
    span(401, 410);
    span(499, 499);
    span(501, 510);
    span(599, 599);
    span(601, 602);
    span(699, 699);
    span(701, 710);
    span(799, 799);
    span(899, 899);
    span(903, 907);
    span(1101, 1111);
    return numbers;
}

// The table a rule's text names first: the hundreds of the number, except 表十一's rules and the rules only
// the through-2010 set has, which start from the table of their first figure.
int ruleReportNumber(int rule)
{
    // Has to come before the test for 900, which would otherwise turn 1101 into 201.
    if (rule >= 1100)
        return 11;
    // 903 gives 3 and 907 gives 7. 899 is not above 900 and falls through to the division, which
    // gives 8.
    if (rule > 900)
        return rule - 900; // required fields of 表三 to 表七
    // The hundreds would give 2 for these two, but their texts begin with 表1.
    if (rule == 207 || rule == 208)
        return 1;
    // 213 gives 3, 214 gives 4 and 215 gives 5.
    if (rule >= 213 && rule <= 215)
        return rule - 210; // 表三, 表四, 表五 against 表九
    // Integer division drops the rest: 116 gives 1, 499 gives 4, 710 gives 7.
    return rule / 100;
}

// Default widths in pixels per grid and column index, over every variant of both entry windows.
const std::map<int, QList<int>> &defaultWidths()
{
    // The key is bytTableID and the position in the list is bytColID, counted from 0. A width
    // inserted in the middle therefore moves the columns after it.
    static const std::map<int, QList<int>> widths{
        {1, {220, 40, 160, 160, 220, 40, 160, 160}},
        {2, {220, 40, 160, 220, 40, 160}},
        {3, {40, 160, 100, 120, 120, 100, 100, 100, 120, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140}},
        {4, {40, 160, 200, 100, 140, 140, 140, 200, 200, 140, 140, 140, 140, 140, 140, 140, 140}},
        {5, {40, 160, 200, 100, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140}},
        {6, {40, 160, 200, 100, 100, 200, 140, 140}},
        {7, {40, 160, 200, 200, 140, 140}},
        {8, {40, 120, 120, 140, 140, 40, 120, 120, 140, 140}},
        {9, {40, 200, 200, 40, 120, 240}},
        {10, {40, 160, 200, 100, 120, 120, 120, 120, 120, 140, 140, 140, 140, 140, 140, 140, 140}},
        {11, {120, 140, 120, 140, 120, 240}},
    };
    return widths;
}

// The table name is joined into the statement because SQL cannot bind a name as a parameter, so
// pass fixed table names only.
int rowCount(const DbConnection &db, const QString &table)
{
    return Query::scalar(db, QStringLiteral("select count(*) from ") + table).toInt();
}

} // namespace

class TestTemplateDatabase : public QObject
{
    Q_OBJECT
private:
    // Declared before the connection, so that even without cleanupTestCase the connection is
    // destroyed first and the installation after it.
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<DbConnection> m_db;

private slots:
    // Runs once before the test slots. If the installation is not valid, QVERIFY fails here and Qt
    // Test skips the slots, so they can use m_db without checking it.
    void initTestCase()
    {
        m_installation = std::make_unique<TestInstallation>();
        QVERIFY(m_installation->isValid());
        m_db = std::make_unique<DbConnection>(QStringLiteral("template"));
        m_db->open(ProgramFolder::templateDatabase());
    }

    // Closes the connection before the installation goes, the reverse of the order in
    // initTestCase.
    void cleanupTestCase()
    {
        m_db.reset();
        m_installation.reset();
    }

    // Compares in both directions: each described column must be stored with its type, and each
    // stored column must be described. The table names are then compared as whole lists, so an
    // extra table fails too.
    void holdsEveryTableAndColumnWithItsType()
    {
        QStringList expectedTables;
        for (const TableSchema &schema : TableSchema::yearDatabase()) {
            expectedTables << schema.name();
            std::map<QString, QString> stored; // column -> declared type
            bool hasKey = false;
            Query info(*m_db, QStringLiteral("select name, type, pk from pragma_table_info(?)"), {schema.name()});
            while (info.next()) {
                // Upper-casing makes the case of the declared type irrelevant, but sqlType()
                // itself has to return upper case.
                stored[info.value(0).toString()] = info.value(1).toString().toUpper();
                // pk is non-zero for a column that is part of the primary key; one such column is
                // enough to fail the table.
                hasKey = hasKey || info.value(2).toInt() != 0;
            }
            QVERIFY2(!stored.empty(), qPrintable(schema.name() + " is missing"));
            QVERIFY2(!hasKey, qPrintable(schema.name() + " has a primary key"));
            for (const ColumnMetadata &c : schema.columns()) {
                const auto it = stored.find(c.name);
                QVERIFY2(it != stored.end(), qPrintable(schema.name() + "." + c.name + " is missing"));
                QCOMPARE(it->second, c.sqlType());
            }
            for (const auto &[name, type] : stored)
                QVERIFY2(schema.column(name), qPrintable(schema.name() + "." + name + " is not described"));
        }

        QStringList storedTables;
        Query tables(*m_db, QStringLiteral("select name from sqlite_master where type = 'table' order by name"));
        while (tables.next())
            storedTables << tables.value(0).toString();
        // Both sides end up in plain character order, with tbl10 and tbl11 before tbl2, so the
        // lists can be compared directly.
        expectedTables.sort();
        QCOMPARE(storedTables, expectedTables);
    }

    void everyLayoutFindsItsColumns()
    {
        // What a variant stores must exist: a select naming exactly those columns runs on the template.
        for (ReportVariant v : {ReportVariant::OldVersionData, ReportVariant::Layout2010, ReportVariant::Y2011,
                                ReportVariant::Y2013, ReportVariant::Y2014, ReportVariant::Y2015}) {
            for (const ReportTable &t : ReportCatalog::tables(YearBreakpoints::traits(v).layout)) {
                const QStringList columns = TableSchema::find(t.dbTable())->columnNames(v);
                // Without this the statement would have no column between select and from, and
                // SQLite would reject it.
                if (columns.isEmpty())
                    continue; // 表十一 before 2013
                QVERIFY(columns.contains(QStringLiteral("nLineID")));
                try {
                    // The result is not read; preparing the statement is the test. The names are
                    // unquoted, so SQLite reports an unknown one as an error instead of taking it
                    // for a text.
                    Query(*m_db, QStringLiteral("select %1 from %2").arg(columns.join(u','), t.dbTable()));
                } catch (const DbError &e) {
                    // Turns the exception into an ordinary test failure that shows the database's
                    // message.
                    QFAIL(qPrintable(e.text()));
                }
            }
        }
        // Spot checks of later-added columns that belong to one variant only.
        QVERIFY(TableSchema::find("tbl4")->columnNames(ReportVariant::Y2014).contains("ddateNum"));
        // The pocket money column must be absent in 2014 and present in 2015, so a column assigned
        // one variant too early is noticed.
        QVERIFY(!TableSchema::find("tbl4")->columnNames(ReportVariant::Y2014).contains("dExpertPocketMoney"));
        QVERIFY(TableSchema::find("tbl4")->columnNames(ReportVariant::Y2015).contains("dExpertPocketMoney"));
        QVERIFY(!TableSchema::find("tbl10")->columnNames(ReportVariant::Y2013).contains("nExpertNum"));
        QVERIFY(TableSchema::find("tbl9")->columnNames(ReportVariant::Y2011).contains("E34"));
        QVERIFY(!TableSchema::find("tbl9")->columnNames(ReportVariant::Layout2010).contains("E34"));
    }

    void holdsTheOneRecordsAndNoLines()
    {
        for (const char *table : {"tbl1", "tbl2"}) {
            QCOMPARE(rowCount(*m_db, table), 1);
            Query row(*m_db, QStringLiteral("select * from ") + table);
            // Moves to the first record; the values below can be read only after that.
            QVERIFY(row.next());
            QCOMPARE(row.value("nLineID").toInt(), 1);
            for (const ColumnMetadata &c : TableSchema::find(table)->columns()) {
                if (c.kind != ColumnKind::Money)
                    continue;
                const QVariant v = row.value(c.name);
                // The null check is needed because a null value also converts to 0.0 and would
                // pass the comparison alone.
                QVERIFY2(!v.isNull() && v.toDouble() == 0.0, qPrintable(QString(table) + "." + c.name));
            }
        }
        for (const char *table :
             {"tbl3", "tbl4", "tbl5", "tbl6", "tbl7", "tbl8", "tbl9", "tbl10", "tbl11", "tblUnitInfo", "tblCompare"})
            QVERIFY2(rowCount(*m_db, table) == 0, table);

        Query options(*m_db, QStringLiteral("select id, bArrowDirection, nInterval, nYear from tblOptions"));
        QVERIFY(options.next());
        QCOMPARE(options.value(0).toInt(), 1);
        QVERIFY(!options.value(1).isNull());
        QVERIFY(options.value(2).toInt() >= 1 && options.value(2).toInt() <= 30);
        // The marker has to read as new data; with 2002 in nYear the template would count as old
        // data.
        QCOMPARE(DataVersion::fromOptionsRow(true, options.value(3)), DataVersion::newVersionText());
        // A second next() that finds nothing proves there is exactly one options record.
        QVERIFY(!options.next());
    }

    void holdsOneRuleRowPerRuleWithItsText()
    {
        std::map<int, QString> texts;
        QSet<QString> distinct;
        Query rows(*m_db, QStringLiteral("select nLineID, sRelation, bError, sPosition from tblAuditing"));
        while (rows.next()) {
            const int rule = rows.value(0).toInt();
            const QString text = rows.value(1).toString();
            // Checked before the assignment, which would overwrite the first text and hide the
            // duplicate.
            QVERIFY2(!texts.count(rule), qPrintable(QStringLiteral("rule %1 twice").arg(rule)));
            texts[rule] = text;
            // A null in either column passes too, since it reads as 0 and as an empty text.
            QCOMPARE(rows.value(2).toInt(), 0);
            QCOMPARE(rows.value(3).toString(), QString());
            // Rule 213 must start with 【表3】 and rule 1101 with 【表11】; the next check also demands
            // some text after the label.
            const QString label = QStringLiteral("【表%1】").arg(ruleReportNumber(rule));
            QVERIFY2(text.startsWith(label) && text.size() > label.size(), qPrintable(text));
            // The through-2010 audit print finds a rule's row by its text.
            QVERIFY2(!distinct.contains(text), qPrintable(text));
            distinct.insert(text);
        }
        QList<int> stored;
        // The map yields its keys in ascending order, so the select needs no order by.
        for (const auto &[rule, text] : texts)
            stored << rule;
        QCOMPARE(stored, listedRuleNumbers());
    }

    void carriesTheTextOfEveryRuleFromTheTableOfRuleTexts()
    {
        QList<int> fromTable;
        // Going through the program's own rule texts ties each one to its row by number, so a text
        // edited on one side alone fails here.
        for (const AuditRuleText &rule : AuditRuleTexts::all()) {
            fromTable << rule.lineId;
            QCOMPARE(Query::scalar(*m_db, QStringLiteral("select sRelation from tblAuditing where nLineID = ?"),
                                   {rule.lineId})
                         .toString(),
                     QString::fromUtf8(rule.text));
        }
        QCOMPARE(fromTable, listedRuleNumbers());
    }

    void holdsTheDefaultWidthOfEveryGridColumn()
    {
        for (const auto &[grid, widths] : defaultWidths()) {
            QList<int> stored;
            Query rows(*m_db,
                       QStringLiteral("select bytColID, lngColWidth from tblColWidth where bytTableID = ? "
                                      "order by bytColID"),
                       {grid});
            while (rows.next()) {
                // The id must equal the number of columns read so far: ids 0, 2 fail at the second
                // row because 2 is not 1, and ids 0, 0 because 0 is not 1.
                QCOMPARE(rows.value(0).toInt(), stored.size()); // no gap, no duplicate
                // Widths are stored as 12 units per pixel, so 220 pixels is 2640. The remainder is
                // checked first because the division would hide it: 2645 / 12 is also 220.
                QCOMPARE(rows.value(1).toInt() % 12, 0);
                stored << rows.value(1).toInt() / 12;
            }
            // Comparing whole lists also catches columns missing at the end, which the running id
            // check cannot see.
            QVERIFY2(stored == widths, qPrintable(QStringLiteral("grid %1").arg(grid)));
        }
        // The loop asks for the listed grids only, so rows for any other grid number are looked
        // for separately.
        QCOMPARE(Query::scalar(*m_db, QStringLiteral("select count(*) from tblColWidth where bytTableID "
                                                      "not between 1 and 11"))
                     .toInt(),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestTemplateDatabase)
#include "tst_template_database.moc"

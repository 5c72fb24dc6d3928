#include "core/audit/AuditResults.h"
#include "core/audit/AuditRules2010.h"
#include "core/audit/AuditRun.h"
#include "core/audit/AuditScripts.h"
#include "core/common/QzError.h"
#include "core/data/DataVersion.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "support/LaterColumns.h"
#include "support/QueryRows.h"
#include "support/TestFiles.h"
#include "support/TestInstallation.h"

#include <QDir>
#include <QtTest>

#include <memory>
#include <numeric>

namespace {

// A fresh year database of the installation, open on ADOConYear, and an audit run on it that records the
// progress it reports.
struct AuditYear
{
    explicit AuditYear(const QString &year) : yearText(year)
    {
        installation.addYear(year);
        dm = std::make_unique<TfrmDM>();
        dm->ADOConYear.open(ProgramFolder::yearDatabase(year));
    }

    const DbConnection &db() const { return dm->ADOConYear; }
    void sql(const QString &text) const
    {
        QStringList statements;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                statements << line;
        if (!statements.join(QString()).trimmed().isEmpty())
            TestInstallation::runSql(ProgramFolder::yearDatabase(yearText), statements.join(QLatin1Char('\n')));
    }
    const ReportVariantTraits &traits() const
    {
        return YearBreakpoints::traits(YearBreakpoints::variantOf(DataVersion::newVersionText(), yearText));
    }
    AuditRunContext context()
    {
        const auto opened = [this](int maximum) {
            // Whether the reset has run when the bar opens.
            const bool reset = Query::scalar(db(), "select count(*) from tblAuditing where bError <> 0").toInt() == 0;
            opening = QStringLiteral("%1 %2").arg(maximum).arg(reset ? "after reset" : "before reset");
        };
        return AuditRunContext{db(), traits(), yearText, opened, [this](int steps) { advances << steps; }};
    }
    // The year's rule set; through 2010 the set of its own window.
    void run()
    {
        if (traits().auditRules == AuditRuleSet::AuditRules2010)
            AuditRun::run(context(), AuditScripts::RunAudit2010(context()));
        else
            AuditRun::run(context());
    }
    void run(const AuditScript &script) { AuditRun::run(context(), script); }

    // Every row that is failed or carries positions: nLineID|bError|sPosition.
    QStringList marked() const
    {
        return queryRows(db(), "select nLineID, bError, sPosition from tblAuditing "
                               "where bError <> 0 or sPosition <> '' order by nLineID");
    }
    QStringList everything() const
    {
        return queryRows(db(), "select nLineID, sRelation, bError, sPosition, IID from tblAuditing order by rowid");
    }
    int advanced() const { return std::accumulate(advances.begin(), advances.end(), 0); }

    QString yearText;
    TestInstallation installation;
    std::unique_ptr<TfrmDM> dm;
    QString opening;
    QList<int> advances;
};

// A script of one line rule over 表三's lines with 其他费用, guarded by the table's probe when told.
AuditScript otherOutlayScript(bool probed)
{
    const LineRule rule{308, {QStringLiteral("select nLineID from tbl3 where nLineID <> 2 and dOtherOutlay <> 0 "
                                             "order by nLineID"),
                              {}}};
    AuditStep step{rule, 2};
    if (!probed)
        return AuditScript{10, false, {step}};
    TableProbe probe{QStringLiteral("tbl3"), {}, {}};
    probe.guarded.push_back(step);
    return AuditScript{10, false, {AuditStep{std::move(probe), 0}, AuditStep::advanceOnly(1)}};
}

const char *kTbl3Lines = R"(
insert into tbl3 (nLineID, sProjectID, dOtherOutlay) values (2, '合计', 0);
insert into tbl3 (nLineID, sProjectID, dOtherOutlay) values (3, 'P-3', 10);
insert into tbl3 (nLineID, sProjectID, dOtherOutlay) values (4, 'P-4', 0);
insert into tbl3 (nLineID, sProjectID, dOtherOutlay) values (5, 'P-5', 2.5);
insert into tbl3 (nLineID, sProjectID, dOtherOutlay) values (9, 'P-9', 1);
)";

const char *kTbl10Total = "insert into tbl10 (nLineID, sProjectID) values (2, '合计');";
const char *kTbl10Line =
    "insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, "
    "nExpertNum, sExpertName, sExpertCountry) values (3, 'XK-3', '配套项目', '千人计划项目', '2014-03-01', "
    "'2014-04-30', 40, 1, 1, '汉斯', '德国');";

QString rule710(const AuditYear &y)
{
    return Query::scalar(y.db(), "select sRelation from tblAuditing where nLineID = 710").toString();
}

QString readText(const QString &path)
{
    return QString::fromUtf8(readFile(path));
}

// One case of a folder's table: its name, its statements and the rows it expects.
struct TableCase
{
    QString name;
    QString statements;
    QStringList expected;
};

QList<TableCase> tableCases(const QString &text)
{
    QList<TableCase> cases;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("== ")))
            cases.append(TableCase{line.mid(3).trimmed(), {}, {}});
        else if (cases.isEmpty())
            continue; // the table's own comments
        else if (line.startsWith(QLatin1String("-> ")))
            cases.last().expected << line.mid(3).trimmed();
        else
            cases.last().statements += line + QLatin1Char('\n');
    }
    return cases;
}

} // namespace

class TestAuditRules : public QObject
{
    Q_OBJECT

private slots:
    // Each folder of cases/ holds a fixture over the template year (fixture.sql, where {year} and {yy} stand for
    // the year and its last two digits), the years it runs for (year.txt) and the rows of tblAuditing the run
    // leaves failed or with positions (expected.txt, or expected-<year>.txt for a year that differs; one
    // nLineID|bError|sPosition a line); every other row must be passed and empty. Before the fixture every row
    // is marked failed, so a rule the run does not decide shows as a reset row.
    // A folder whose rules share a fixture may hold instead a table of cases (cases.txt): each case opens with
    // "== <name>", runs its statements after the fixture, if any, and expects its "-> " rows.
    void goldenCases_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("statements");
        QTest::addColumn<QStringList>("expected");
        const QDir cases(QStringLiteral(QZ_AUDIT_CASES));
        const QStringList folders = cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY(!folders.isEmpty());
        for (const QString &name : folders) {
            const QString folder = cases.filePath(name);
            const QStringList years =
                readText(folder + "/year.txt").split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            QVERIFY2(!years.isEmpty(), qPrintable(name));
            if (QFile::exists(folder + "/cases.txt")) {
                const QList<TableCase> table = tableCases(readText(folder + "/cases.txt"));
                QVERIFY2(!table.isEmpty(), qPrintable(name));
                for (const TableCase &c : table)
                    for (const QString &year : years)
                        QTest::newRow(qPrintable(name + " " + c.name + " " + year))
                            << folder << year << c.statements << c.expected;
                continue;
            }
            for (const QString &year : years) {
                const QString forYear = folder + "/expected-" + year + ".txt";
                const QString expected = readText(QFile::exists(forYear) ? forYear : folder + "/expected.txt");
                QTest::newRow(qPrintable(name + " " + year))
                    << folder << year << QString() << expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            }
        }
    }
    void goldenCases()
    {
        QFETCH(QString, folder);
        QFETCH(QString, year);
        QFETCH(QString, statements);
        QFETCH(QStringList, expected);
        AuditYear y(year);
        y.sql("update tblAuditing set bError = 1, sPosition = ' 99';");
        const auto forYear = [&](QString text) { return text.replace("{year}", year).replace("{yy}", year.right(2)); };
        if (QFile::exists(folder + "/fixture.sql"))
            y.sql(forYear(readText(folder + "/fixture.sql")));
        y.sql(forYear(statements));
        y.run();
        QCOMPARE(y.marked(), expected);
    }

    // The bar opens before the reset for the run of 2011 to 2013, after it from 2014; the advances are those of
    // the scripts (表三's probe adds 14 in the 2011 run when the table holds lines).
    void progress_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("advanced");
        const QString lines = kTbl3Lines;
        QTest::newRow("2010") << "2010" << QString() << "62 before reset" << 50;
        QTest::newRow("2010 with 表三 lines") << "2010" << lines << "62 before reset" << 60;
        QTest::newRow("2012") << "2012" << QString() << "106 before reset" << 102;
        QTest::newRow("2013 with 表三 lines") << "2013" << lines << "106 before reset" << 116;
        QTest::newRow("2014") << "2014" << lines << "50 after reset" << 42;
        QTest::newRow("2016") << "2016" << QString() << "50 after reset" << 42;
    }
    void progress()
    {
        QFETCH(QString, year);
        QFETCH(QString, fixture);
        QFETCH(QString, opening);
        QFETCH(int, advanced);
        AuditYear y(year);
        y.sql("update tblAuditing set bError = 1;");
        y.sql(fixture);
        y.run();
        QCOMPARE(y.opening, opening);
        QCOMPARE(y.advanced(), advanced);
        if (y.traits().auditRules == AuditRuleSet::AuditRules2014 || y.traits().auditRules == AuditRuleSet::AuditRules2015)
            QCOMPARE(y.advances, (QList<int>{6, 6, 6, 4, 4, 4, 4, 4, 4}));
    }

    // Offending lines are appended in order after one blank each; the total line is not among them; a second
    // run gives the same rows, and a line corrected in between drops out.
    void lineRulePositions()
    {
        AuditYear y("2015");
        y.sql(kTbl3Lines);
        y.run(otherOutlayScript(false));
        QCOMPARE(y.marked(), QStringList{"308|1| 3 5 9"});
        const QStringList once = y.everything();
        y.run(otherOutlayScript(false));
        QCOMPARE(y.everything(), once);

        y.sql("update tbl3 set dOtherOutlay = 0 where nLineID = 5;");
        y.run(otherOutlayScript(false));
        QCOMPARE(y.marked(), QStringList{"308|1| 3 9"});
        y.sql("update tbl3 set dOtherOutlay = NULL;");
        y.run(otherOutlayScript(false));
        QCOMPARE(y.marked(), QStringList());
    }

    // The probe runs its group only when the table holds more than its total line; a skipped group leaves the
    // reset values and advances nothing.
    void tableProbe()
    {
        AuditYear y("2015");
        y.sql("update tblAuditing set bError = 1, sPosition = ' 7' where nLineID = 308;");
        y.sql("insert into tbl3 (nLineID, sProjectID, dOtherOutlay) values (2, '合计', 4);");
        y.run(otherOutlayScript(true));
        QCOMPARE(y.marked(), QStringList());
        QCOMPARE(y.advances, QList<int>{1});

        y.advances.clear();
        y.sql("insert into tbl3 (nLineID, sProjectID, dOtherOutlay) values (3, 'P-3', 4);");
        y.run(otherOutlayScript(true));
        QCOMPARE(y.marked(), QStringList{"308|1| 3"});
        QCOMPARE(y.advances, (QList<int>{2, 1}));
    }

    // A statement failing midway (a 2013 表二 without E16, read by 111/112 after 101-110 are decided) rolls the
    // whole run back: the stored results stay exactly as they were.
    void failingStatementKeepsStoredResults()
    {
        AuditYear y("2013");
        y.sql("update tblAuditing set bError = 1, sPosition = ' 3 4' where nLineID in (102, 308);");
        y.sql("update tbl1 set A2 = 5;");
        y.sql("alter table tbl2 drop column E16;");
        const QStringList before = y.everything();
        QVERIFY_THROWS_EXCEPTION(DbError, y.run());
        QCOMPARE(y.everything(), before);
        // The connection is usable again: the transaction is gone.
        y.sql("alter table tbl2 add column E16 REAL;");
        y.run();
        QCOMPARE(y.marked(), QStringList{"101|1|"});
    }

    // From 2014 the rules of 表七 give rule 710 its present text whenever they run, and only then.
    void rule710Text_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("dataLine");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("2014 with a line") << "2014" << true << true;
        QTest::newRow("2015 with a line") << "2015" << true << true;
        QTest::newRow("2014 total line alone") << "2014" << false << false;
        QTest::newRow("2013 with a line") << "2013" << true << false;
    }
    void rule710Text()
    {
        QFETCH(QString, year);
        QFETCH(bool, dataLine);
        QFETCH(bool, rewritten);
        AuditYear y(year);
        const QString before = rule710(y);
        y.sql(kTbl10Total);
        if (dataLine)
            y.sql(kTbl10Line);
        y.run();
        QCOMPARE(rule710(y), rewritten ? QStringLiteral("【表7】专家来华天数小于30天或千人计划<180天") : before);
    }

    // A run that fails after the text is written (表八 lacks a column 899 names) takes the text back too.
    void rule710TextRolledBack()
    {
        AuditYear y("2014");
        y.sql(kTbl10Total);
        y.sql(kTbl10Line);
        y.sql("alter table tbl7 drop column sUnitName;");
        const QStringList before = y.everything();
        QVERIFY_THROWS_EXCEPTION(DbError, y.run());
        QCOMPARE(y.everything(), before);
    }

    // The selections name columns no condition reads; a list table lacking one ends the run, stored table or not.
    void listTableLackingColumn_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("drop");
        QTest::newRow("表三's probe to 2013") << "2013" << "alter table tbl3 drop column sDLTExpert;";
        QTest::newRow("表五's probe from 2015") << "2015" << "alter table tbl5 drop column dOfferupEnc;";
        QTest::newRow("表七's 701 to 2013") << "2013" << "alter table tbl10 drop column dExpertPay;";
    }
    void listTableLackingColumn()
    {
        QFETCH(QString, year);
        QFETCH(QString, drop);
        AuditYear y(year);
        y.sql(drop);
        QVERIFY_THROWS_EXCEPTION(DbError, y.run());
    }

    // A year whose 2011-onward entry window never opened lacks the columns that window adds (a year import takes
    // such a file): the audit adds them first, as the window does, and decides every rule as on a year that has
    // them. A through-2010 year is audited without them and keeps not having them.
    void yearWithoutTheEntryWindowsColumns_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("added");
        QTest::newRow("2015") << "2015" << true;
        QTest::newRow("2012") << "2012" << true;
        QTest::newRow("2010") << "2010" << false;
    }
    void yearWithoutTheEntryWindowsColumns()
    {
        QFETCH(QString, year);
        QFETCH(bool, added);
        const auto audit = [&](bool withoutColumns, QStringList *lacked) {
            AuditYear y(year);
            if (withoutColumns)
                dropLaterColumns(ProgramFolder::yearDatabase(year), ColumnOrigin::Reading2011);
            y.sql(kTbl3Lines);
            y.sql("insert into tbl4 (nLineID, sProjectID) values (2, '合计');\n"
                  "insert into tbl4 (nLineID, sProjectID, nExpertNumber, dOtherOutlay) values (3, 'R-3', 1, 5);");
            y.run();
            if (lacked)
                *lacked = lackedLaterColumns(y.db(), ColumnOrigin::Reading2011);
            return y.marked();
        };
        QStringList lacked;
        const QStringList without = audit(true, &lacked);
        QVERIFY(!without.isEmpty());
        QCOMPARE(without, audit(false, nullptr));
        QCOMPARE(lacked.isEmpty(), added);
    }

    // The listing: failed rules in rule-number order, an empty text as it is, rows that merely carry positions
    // or are missing never listed.
    void failedRules()
    {
        AuditYear y("2015");
        y.sql("update tblAuditing set bError = 1 where nLineID in (1101, 102, 205);");
        y.sql("update tblAuditing set sRelation = NULL, sPosition = ' 3' where nLineID = 205;");
        y.sql("update tblAuditing set sPosition = ' 8' where nLineID = 308;");
        QStringList listed;
        for (const AuditFinding &f : AuditResults::failedRules(y.db()))
            listed << QStringLiteral("%1|%2|%3").arg(f.rule).arg(f.relation, f.position);
        QCOMPARE(listed, (QStringList{"102|【表1】资产部类总计年末数 = 负债部类总计年末数|", "205|| 3",
                                      "1101|【表11】澜岳司普通专家经费支出数大于计划数|"}));
    }

    // The through-2010 run gives nine rules whose numbers mean other rules from 2011 their own texts, each unlike
    // every other row's; a run of 2011 leaves the template's texts, and a failing run the texts it found.
    void texts2010()
    {
        const auto nineTexts = [](const AuditYear &y) {
            return queryRows(y.db(), "select nLineID, sRelation from tblAuditing "
                                     "where nLineID in (109, 110, 111, 201, 202, 203, 204, 205, 206) order by nLineID");
        };
        QStringList expected;
        for (const RuleText &t : AuditRules2010::texts())
            expected << QStringLiteral("%1|%2").arg(t.rule).arg(t.text);

        AuditYear later("2011");
        const QStringList template2011 = nineTexts(later);
        later.run();
        QCOMPARE(nineTexts(later), template2011);
        QVERIFY(template2011 != expected);

        AuditYear y("2010");
        y.sql("alter table tbl7 drop column sUnitName;");
        QVERIFY_THROWS_EXCEPTION(DbError, y.run());
        QCOMPARE(nineTexts(y), template2011);
        y.sql("alter table tbl7 add column sUnitName TEXT;");
        y.run();
        QCOMPARE(nineTexts(y), expected);
        QCOMPARE(Query::scalar(y.db(), "select count(*) - count(distinct sRelation) from tblAuditing").toInt(), 0);
    }

    // Years whose rule set is not the 2011-onward one are refused by its choice before anything is changed.
    void otherRuleSetsRefused()
    {
        AuditYear y("2010");
        y.sql("update tblAuditing set bError = 1;");
        const QStringList before = y.everything();
        QVERIFY_THROWS_EXCEPTION(QzError, AuditRun::run(y.context()));
        QCOMPARE(y.everything(), before);
    }
};

QTEST_GUILESS_MAIN(TestAuditRules)
#include "tst_audit_rules.moc"

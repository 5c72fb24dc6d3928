#include "core/data/DataVersion.h"
#include "core/common/CurrencyOverflow.h"
#include "core/data/Query.h"
#include "core/entry/CellAmount.h"
#include "core/entry/EntryTables.h"
#include "core/entry/RecomputeFailure.h"
#include "core/grid/ReportGridModel.h"
#include "core/entry/TableSaveError.h"
#include "support/FixtureYear.h"

#include <QtTest>

namespace {

// What the table doubles did, in order ("load tbl3", "save tbl11" ...), and which of them should fail.
struct Journal
{
    QStringList calls;
    QString failingLoad;  // a DB table name
    QString failingSave;  // a DB table name, fails with its table message
    QString brokenSave;   // a DB table name, fails with a plain database error
    QString failingRecompute; // every recompute fails so: "unreadable", "overflow", "database"
    QMap<QString, ReportVariantTraits> traits;
};

// Each save writes one marker line into tblCompare, so a test sees what a rollback took back.
class RecordingRoutines : public ReportTableRoutines
{
public:
    RecordingRoutines(const EntryTableContext &context, Journal &journal)
        : ReportTableRoutines(context), m_journal(journal)
    {
        m_journal.traits.insert(table().dbTable(), traits());
    }
    void layout(ReportGridModel &grid) override
    {
        note("layout");
        grid.setColumnCount(2);
        grid.setRowCount(2);
    }
    LoadNotes load(ReportGridModel &grid) override
    {
        note("load");
        if (m_journal.failingLoad == table().dbTable())
            Query::exec(db(), QStringLiteral("select nothing from no_such_table"));
        grid.setCellText(1, 1, QStringLiteral("loaded"));
        return {};
    }
    void recompute(ReportGridModel &grid) override
    {
        note("recompute");
        if (m_journal.failingRecompute == QLatin1String("unreadable"))
            CellAmount::read(grid, 1, 1);
        else if (m_journal.failingRecompute == QLatin1String("overflow"))
            throw CurrencyOverflow();
        else if (m_journal.failingRecompute == QLatin1String("database"))
            Query::exec(db(), QStringLiteral("select nothing from no_such_table"));
    }
    // Column 1 can be typed into, column 0 cannot.
    CellEditor editor(const ReportGridModel &, int column, int) const override
    {
        return column == 1 ? CellEditor::of(edNormal) : CellEditor::readOnly();
    }
    void style(const ReportGridModel &, int, int, CellStyle &) const override {}
    void save(ReportGridModel &grid) override
    {
        note("save");
        Query::exec(db(), QStringLiteral("insert into tblCompare (nLineID, sRelation) values (?, ?)"),
                    {table().dbTableNumber, grid.cellText(1, 1)});
        if (m_journal.failingSave == table().dbTable())
            throw TableSaveError(QStringLiteral("保存表%1数据失败！").arg(table().reportNumber));
        if (m_journal.brokenSave == table().dbTable())
            Query::exec(db(), QStringLiteral("delete from no_such_table"));
    }
    // 表十一 fills itself from the tables stored before it, as its own routines do.
    bool fillFromStoredTables(ReportGridModel &) override { return table().id == ReportTableId::JointReview; }

private:
    void note(const char *what) { m_journal.calls << QString::fromLatin1(what) + QLatin1Char(' ') + table().dbTable(); }
    Journal &m_journal;
};

struct Tables
{
    explicit Tables(const QString &year = QStringLiteral("2015"), const QString &dataVersion = {}) : fixture(year)
    {
        fixture.sql(QStringLiteral("delete from tblCompare"));
        tables = std::make_unique<EntryTables>(fixture.year(), year, dataVersion,
                                               [this](const EntryTableContext &c) {
                                                   return std::make_unique<RecordingRoutines>(c, journal);
                                               });
        tables->addColumnsAndLayOut();
    }
    QStringList callsOf(const QString &what) const { return journal.calls.filter(QRegularExpression("^" + what + " ")); }
    QStringList markers() const
    {
        QStringList found;
        Query q(fixture.year(), QStringLiteral("select nLineID from tblCompare order by rowid"));
        while (q.next())
            found << QStringLiteral("tbl%1").arg(q.value(0).toInt());
        return found;
    }

    FixtureYear fixture;
    Journal journal;
    std::unique_ptr<EntryTables> tables;
};

QStringList prefixed(const QString &prefix, const QStringList &tables)
{
    QStringList out;
    for (const QString &t : tables)
        out << prefix + QLatin1Char(' ') + t;
    return out;
}

const QStringList kWorkOrder2010{"tbl1", "tbl2", "tbl3", "tbl4", "tbl5", "tbl6", "tbl7", "tbl8", "tbl9"};
const QStringList kWorkOrder{"tbl1", "tbl2", "tbl3", "tbl4", "tbl5", "tbl10", "tbl6", "tbl7", "tbl8", "tbl9"};

} // namespace

class TestEntryTables : public QObject
{
    Q_OBJECT
private slots:
    // Each table's routines get the variant of the year; 表十一 is laid out every year but loaded and stored from
    // 2013 only, and the progress bar closes at 100 before that.
    void yearMatrix_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("tbl11");
        QTest::addColumn<bool>("days");
        QTest::addColumn<bool>("pocketMoney");
        QTest::addColumn<bool>("newTbl2Lines");
        QTest::newRow("2011") << "2011" << false << false << false << false;
        QTest::newRow("2012") << "2012" << false << false << false << false;
        QTest::newRow("2013") << "2013" << true << false << false << true;
        QTest::newRow("2014") << "2014" << true << true << false << true;
        QTest::newRow("2015") << "2015" << true << true << true << true;
        QTest::newRow("2016") << "2016" << true << true << true << true;
    }
    void yearMatrix()
    {
        QFETCH(QString, year);
        QFETCH(bool, tbl11);
        QFETCH(bool, days);
        QFETCH(bool, pocketMoney);
        QFETCH(bool, newTbl2Lines);
        Tables t(year);
        QCOMPARE(t.callsOf("layout"), prefixed("layout", kWorkOrder + QStringList{"tbl11"}));
        for (const char *table : {"tbl3", "tbl4", "tbl5", "tbl10"})
            QCOMPARE(t.journal.traits.value(QString::fromLatin1(table)).daysColumns, days);
        for (const char *table : {"tbl4", "tbl5"})
            QCOMPARE(t.journal.traits.value(QString::fromLatin1(table)).pocketMoneyTbl4And5, pocketMoney);
        QCOMPARE(t.journal.traits.value("tbl2").newTbl2Lines, newTbl2Lines);

        int steps = 0;
        QVERIFY(t.tables->loadAll([&] { ++steps; }).ok);
        const QStringList stored = kWorkOrder + (tbl11 ? QStringList{"tbl11"} : QStringList{});
        QCOMPARE(t.callsOf("load"), prefixed("load", stored));
        QCOMPARE(steps * EntryTables::ProgressStep, tbl11 ? 110 : 100);
        QCOMPARE(t.tables->grid(10).cellText(1, 1), tbl11 ? QStringLiteral("loaded") : QString());

        // 表十一 is stored twice, around its computation, inside the same transaction.
        steps = 0;
        QVERIFY(t.tables->saveAll([&] { ++steps; }).ok);
        QCOMPARE(t.callsOf("save"), prefixed("save", stored + (tbl11 ? QStringList{"tbl11"} : QStringList{})));
        QCOMPARE(steps * EntryTables::ProgressStep, tbl11 ? 110 : 100);

        // Editing 表十一 before 2013 recomputes nothing.
        t.tables->recompute(10);
        t.tables->recompute(1);
        QCOMPARE(t.callsOf("recompute"), prefixed("recompute", tbl11 ? QStringList{"tbl11", "tbl2"} : QStringList{"tbl2"}));
    }

    // A table failing to store takes back what the tables before it stored: the message is the table's own, or,
    // for an error outside the table's statements, one that says the save was undone.
    void aFailedSaveRollsEveryTableBack_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("tableMessage");
        QTest::addColumn<QString>("message");
        QTest::newRow("table message") << "tbl6" << true << "保存表6数据失败！";
        QTest::newRow("database error") << "tbl8" << false << "保存报表失败，本次保存的数据已全部撤消！";
        QTest::newRow("last table") << "tbl11" << true << "保存表11数据失败！";
    }
    void aFailedSaveRollsEveryTableBack()
    {
        QFETCH(QString, failing);
        QFETCH(bool, tableMessage);
        QFETCH(QString, message);
        Tables t;
        QVERIFY(t.tables->loadAll({}).ok);
        QVERIFY(t.tables->saveAll({}).ok);
        const QStringList before = t.markers();
        QCOMPARE(before.size(), 12);

        (tableMessage ? t.journal.failingSave : t.journal.brokenSave) = failing;
        t.tables->grid(0).setCellText(1, 1, QStringLiteral("typed"));
        const EntryOutcome outcome = t.tables->saveAll({});
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message.section(QLatin1Char('\n'), 0, 0), message);
        QCOMPARE(t.markers(), before);
        QCOMPARE(t.tables->grid(0).cellText(1, 1), QStringLiteral("typed"));
        // The table saves after the failing one never ran.
        QCOMPARE(t.callsOf("save").last(), "save " + failing);
    }

    // A load that fails stops at that table, and nothing can be stored over the tables that were not read.
    void aFailedLoadBlocksStoring()
    {
        Tables t;
        t.journal.failingLoad = QStringLiteral("tbl10");
        const EntryOutcome outcome = t.tables->loadAll({});
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.message.startsWith(QStringLiteral("读取表7数据失败！")));
        QCOMPARE(t.callsOf("load"), prefixed("load", {"tbl1", "tbl2", "tbl3", "tbl4", "tbl5", "tbl10"}));
        QVERIFY(!t.tables->canStore());

        const EntryOutcome refused = t.tables->saveAll({});
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message, EntryTables::refusalText());
        QCOMPARE(t.callsOf("save"), QStringList());
        QCOMPARE(t.markers(), QStringList());
    }

    // Through 2010: nine tables in tab order, a load failure told by the error alone, a failure outside a table's
    // own statements told by the general message, everything taken back.
    void layout2010()
    {
        Tables t(QStringLiteral("2009"));
        QVERIFY(!t.tables->loadShowsProgress());
        QCOMPARE(t.callsOf("layout"), prefixed("layout", kWorkOrder2010));
        int steps = 0;
        QVERIFY(t.tables->loadAll([&] { ++steps; }).ok);
        QCOMPARE(steps * EntryTables::ProgressStep, t.tables->progressMaximum());
        QCOMPARE(t.tables->progressMaximum(), 90);
        QVERIFY(t.tables->saveAll({}).ok);
        QCOMPARE(t.callsOf("save"), prefixed("save", kWorkOrder2010));
        const QStringList before = t.markers();

        t.journal.brokenSave = QStringLiteral("tbl5");
        EntryOutcome outcome = t.tables->saveAll({});
        QCOMPARE(outcome.message, QStringLiteral("保存数据失败！"));
        QVERIFY(!outcome.details.isEmpty());
        QCOMPARE(t.markers(), before);
        t.journal.brokenSave.clear();
        t.journal.failingSave = QStringLiteral("tbl5");
        QCOMPARE(t.tables->saveAll({}).message, QStringLiteral("保存表5数据失败！"));
        QCOMPARE(t.markers(), before);

        t.journal.failingLoad = QStringLiteral("tbl4");
        outcome = t.tables->loadAll({});
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message, QStringLiteral("数据库的表结构与程序不符"));
        QVERIFY(outcome.details.contains("no_such_table"));
        QVERIFY(!t.tables->canStore());
    }

    // A recompute that fails: a text that does not read as a number and a total too large go quietly while typing
    // and are named after 删行; anything else is shown after both, with its own text.
    void aFailedRecomputeIsToldByWhatRanIt_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("afterEdit");
        QTest::addColumn<QString>("afterRemoval");
        QTest::newRow("none") << QString() << QString() << QString();
        QTest::newRow("unreadable text") << "unreadable" << QString() << RecomputeFailure::unreadableText();
        QTest::newRow("total too large") << "overflow" << QString() << CurrencyOverflow().text();
        QTest::newRow("database") << "database" << "数据库的表结构与程序不符" << "数据库的表结构与程序不符";
    }
    void aFailedRecomputeIsToldByWhatRanIt()
    {
        QFETCH(QString, failure);
        QFETCH(QString, afterEdit);
        QFETCH(QString, afterRemoval);
        Tables t;
        QVERIFY(t.tables->loadAll({}).ok);
        QStringList reported;
        t.tables->setEditReport([&](const QString &text) { reported << text; });
        t.tables->setActiveTable(2);
        t.journal.failingRecompute = failure;

        QVERIFY(t.tables->grid(2).userEdit(1, 1, QStringLiteral("12x")));
        QCOMPARE(t.callsOf("recompute"), QStringList{"recompute tbl3"});
        QCOMPARE(reported.size(), afterEdit.isEmpty() ? 0 : 1);
        QVERIFY(reported.value(0).contains(afterEdit));

        const QString told =
            RecomputeFailure::run(RecomputeFailure::Cause::RowCommand, [&] { t.tables->recompute(2); });
        QCOMPARE(t.callsOf("recompute").size(), 2);
        QCOMPARE(told.isEmpty(), afterRemoval.isEmpty());
        QVERIFY(told.contains(afterRemoval));
    }

    // Old-version data, whatever its year, is laid out and loaded with the through-2010 tables and never recomputed
    // or stored.
    void oldVersionDataIsOnlyShown()
    {
        Tables t(QStringLiteral("2014"), DataVersion::oldVersionText());
        QVERIFY(t.tables->isOldVersionData());
        QCOMPARE(t.tables->layout(), ReportLayout::Layout2010);
        QVERIFY(t.tables->loadAll({}).ok);
        QCOMPARE(t.callsOf("load"), prefixed("load", kWorkOrder2010));
        QVERIFY(!t.tables->canStore());
        t.tables->setActiveTable(2);
        t.tables->grid(2).userEdit(1, 1, QStringLiteral("typed"));
        t.tables->recompute(2);
        QCOMPARE(t.callsOf("recompute"), QStringList());
        QCOMPARE(t.tables->saveAll({}).message, EntryTables::refusalText());
        QCOMPARE(t.callsOf("save"), QStringList());
        QCOMPARE(t.markers(), QStringList());

        // An empty version is new data.
        Tables empty(QStringLiteral("2009"));
        QVERIFY(!empty.tables->isOldVersionData());
    }
};

QTEST_GUILESS_MAIN(TestEntryTables)
#include "tst_entry_tables.moc"

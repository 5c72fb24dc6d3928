/*
 * Table-driven checks of how a data version and a year together select a command's window, its
 * Excel template and the year's table layout. One pair of slots feeds version and year to
 * CommandRoute::choose, another to YearBreakpoints::traits, and a third looks reports up in the
 * catalogue by number and by database table. The remaining slots check the version marker and the
 * print item lists directly. The column names in a _data slot must match the QFETCH names in its
 * partner. The tests share nothing but the two version texts, so their order does not matter.
 */
#include "core/data/CommandRoute.h"
#include "core/data/DataVersion.h"
#include "support/CatalogLookup.h"
#include "core/data/YearBreakpoints.h"

#include <QtTest>

// Makes the enums known to QVariant, which carries the test table cells from newRow to QFETCH. The
// macro has to stand at global scope, so it stays above the anonymous namespace.
Q_DECLARE_METATYPE(CommandTarget)
Q_DECLARE_METATYPE(AuditRuleSet)
Q_DECLARE_METATYPE(ReportLayout)

namespace {

// Has to equal the text DataVersion::fromOptionsRow returns for the marker 2002;
// dataVersionComesFromTheOptionsMarker compares the two.
const QString oldData = QStringLiteral("老版本数据");
const QString newData = QStringLiteral("新版本数据");

} // namespace

class TestCommandRoute : public QObject
{
    Q_OBJECT
private slots:
    // The rows sit on both sides of each change: the windows switch between 2010 and 2011, the
    // template between 2012 and 2013, and the template together with the export between 2013 and
    // 2014. When a breakpoint moves, the rows on both sides of it need another look.
    void commandsOpenTheWindowOfVersionAndYear_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("year");
        QTest::addColumn<CommandTarget>("entry");
        QTest::addColumn<CommandTarget>("audit");
        QTest::addColumn<CommandTarget>("print");
        QTest::addColumn<CommandTarget>("exportExcel");
        // Print and export share this one column, so a row cannot expect different templates for
        // the two.
        QTest::addColumn<QString>("reportTemplate");

        using enum CommandTarget;
        // Old data expects the same O windows and Model.xlt in 2014 as in 2009: the version
        // decides before the year does.
        QTest::newRow("old data 2014") << oldData << "2014" << TfrmInReportO << Refused << TfrmPrintRepO
                                       << ExportTablesO << "Model.xlt";
        QTest::newRow("old data 2009") << oldData << "2009" << TfrmInReportO << Refused << TfrmPrintRepO
                                       << ExportTablesO << "Model.xlt";
        // An empty version expects exactly what the new data row of the same year expects, here
        // 2014 and below 2010.
        QTest::newRow("empty version 2014") << QString() << "2014" << TfrmInReport << TfrmAuditing << TfrmPrintRep
                                            << ExportTables2015 << "NModel2015.xlt";
        QTest::newRow("empty version 2010") << QString() << "2010" << TfrmInReportO << TfrmAuditingO
                                            << TfrmPrintRepO << ExportTablesO << "NModel.xlt";
        QTest::newRow("2010") << newData << "2010" << TfrmInReportO << TfrmAuditingO << TfrmPrintRepO
                              << ExportTablesO << "NModel.xlt";
        QTest::newRow("2011") << newData << "2011" << TfrmInReport << TfrmAuditing << TfrmPrintRep
                              << ExportTables2011 << "NModel2011.xlt";
        QTest::newRow("2012") << newData << "2012" << TfrmInReport << TfrmAuditing << TfrmPrintRep
                              << ExportTables2011 << "NModel2011.xlt";
        // 2013 has a template of its own but still exports through ExportTables2011, so template
        // and export target do not change in the same year.
        QTest::newRow("2013") << newData << "2013" << TfrmInReport << TfrmAuditing << TfrmPrintRep
                              << ExportTables2011 << "NModel2013.xlt";
        QTest::newRow("2014") << newData << "2014" << TfrmInReport << TfrmAuditing << TfrmPrintRep
                              << ExportTables2015 << "NModel2015.xlt";
        QTest::newRow("2016") << newData << "2016" << TfrmInReport << TfrmAuditing << TfrmPrintRep
                              << ExportTables2015 << "NModel2015.xlt";
    }

    void commandsOpenTheWindowOfVersionAndYear()
    {
        QFETCH(QString, version);
        QFETCH(QString, year);
        QFETCH(CommandTarget, entry);
        QFETCH(CommandTarget, audit);
        QFETCH(CommandTarget, print);
        QFETCH(CommandTarget, exportExcel);
        QFETCH(QString, reportTemplate);

        // Entry fills no workbook, so its route must leave the template empty for each version and
        // year in the table.
        const CommandRoute entryRoute = CommandRoute::choose(MainCommand::ReportEntry, version, year);
        QCOMPARE(entryRoute.target, entry);
        QVERIFY(entryRoute.templateFile.isEmpty());

        const CommandRoute auditRoute = CommandRoute::choose(MainCommand::Audit, version, year);
        QCOMPARE(auditRoute.target, audit);
        // The message belongs to the refused route alone. Old data expects this text, while a
        // route that opens an audit window must leave the refusal empty.
        if (audit == CommandTarget::Refused)
            QCOMPARE(auditRoute.refusal, QStringLiteral("本系统不支持旧版本数据的审核功能"));
        else
            QVERIFY(auditRoute.refusal.isEmpty());

        const CommandRoute printRoute = CommandRoute::choose(MainCommand::Print, version, year);
        QCOMPARE(printRoute.target, print);
        QCOMPARE(printRoute.templateFile, reportTemplate);

        const CommandRoute exportRoute = CommandRoute::choose(MainCommand::ExportExcel, version, year);
        QCOMPARE(exportRoute.target, exportExcel);
        QCOMPARE(exportRoute.templateFile, reportTemplate);
    }

    // The year is a number here, whereas choose takes it as text. The flags come on in steps and
    // stay on: newTbl2Lines and storesTbl11 in 2013, daysColumns in 2014, pocketMoney in 2015.
    void breakpointsChangeTheYearsTables_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("year");
        QTest::addColumn<ReportLayout>("layout");
        QTest::addColumn<bool>("newTbl2Lines");
        QTest::addColumn<bool>("storesTbl11");
        QTest::addColumn<bool>("daysColumns");
        QTest::addColumn<bool>("pocketMoney");
        QTest::addColumn<AuditRuleSet>("rules");

        using enum AuditRuleSet;
        constexpr auto L10 = ReportLayout::Layout2010;
        constexpr auto L11 = ReportLayout::Layout2011;
        // Old data in 2015 expects the 2010 layout, no flags and no audit rules, although new data
        // of that year has each flag on.
        QTest::newRow("old data 2015") << oldData << 2015 << L10 << false << false << false << false << None;
        QTest::newRow("2010") << newData << 2010 << L10 << false << false << false << false << AuditRules2010;
        QTest::newRow("2012") << newData << 2012 << L11 << false << false << false << false << AuditRules2011;
        QTest::newRow("2013") << newData << 2013 << L11 << true << true << false << false << AuditRules2011;
        QTest::newRow("2014") << newData << 2014 << L11 << true << true << true << false << AuditRules2014;
        QTest::newRow("2015") << QString() << 2015 << L11 << true << true << true << true << AuditRules2015;
        // A year well past the last breakpoint keeps the 2015 traits, so later years need no entry
        // of their own.
        QTest::newRow("2020") << newData << 2020 << L11 << true << true << true << true << AuditRules2015;
    }

    void breakpointsChangeTheYearsTables()
    {
        QFETCH(QString, version);
        QFETCH(int, year);
        QFETCH(ReportLayout, layout);
        QFETCH(bool, newTbl2Lines);
        QFETCH(bool, storesTbl11);
        QFETCH(bool, daysColumns);
        QFETCH(bool, pocketMoney);
        QFETCH(AuditRuleSet, rules);

        // The traits are compared field by field, so a failure names the one that differs. The
        // catalogue must then agree on 表十一: not stored in 2012, stored in 2013.
        const ReportVariantTraits &t = YearBreakpoints::traits(version, year);
        QCOMPARE(t.layout, layout);
        QCOMPARE(t.newTbl2Lines, newTbl2Lines);
        QCOMPARE(t.storesTbl11, storesTbl11);
        QCOMPARE(t.daysColumns, daysColumns);
        QCOMPARE(t.pocketMoneyTbl4And5, pocketMoney);
        QCOMPARE(t.auditRules, rules);
        // 表十一 is part of the 2011 layout in every year but stored only where the breakpoint says.
        if (layout == ReportLayout::Layout2011)
            QCOMPARE(catalogTableNumbered(layout, 11)->isStoredIn(year), storesTbl11);
    }

    void dataVersionComesFromTheOptionsMarker()
    {
        // The marker is recognised both as text and as a number, so the type the column delivers
        // does not matter.
        QCOMPARE(DataVersion::fromOptionsRow(true, QStringLiteral("2002")), oldData);
        QCOMPARE(DataVersion::fromOptionsRow(true, 2002), oldData);
        // A blank marker, like 2014, means new data; 2002 is the value that means old.
        QCOMPARE(DataVersion::fromOptionsRow(true, QString()), newData);
        QCOMPARE(DataVersion::fromOptionsRow(true, QStringLiteral("2014")), newData);
        // With false as first argument the marker 2002 is ignored and the version stays empty,
        // which is not the same as new data.
        QCOMPARE(DataVersion::fromOptionsRow(false, QStringLiteral("2002")), QString());
        // An empty version is new data in every window, but only a marked one is upgraded.
        QVERIFY(!DataVersion::isOld(QString()));
        QVERIFY(!DataVersion::runsStartUpgrade(QString()));
        QVERIFY(DataVersion::runsStartUpgrade(newData));
    }

    // The report number is not the number in the table name: tbl7 holds report 8 in the 2011
    // layout but report 7 in the 2010 one. 2010 表六 is the plain case where both agree.
    void reportNumbersCrossTableNumbersFrom2011_data()
    {
        QTest::addColumn<ReportLayout>("layout");
        QTest::addColumn<int>("report");
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<QString>("formNumber");
        QTest::addColumn<QString>("printItem");

        constexpr auto L10 = ReportLayout::Layout2010;
        constexpr auto L11 = ReportLayout::Layout2011;
        QTest::newRow("2011 表七") << L11 << 7 << "tbl10" << "财决07表" << "7、千人计划配套引智经费支持明细表";
        QTest::newRow("2011 表八") << L11 << 8 << "tbl7" << "财决08表"
                                   << "8、引进人才专项费用“拨出经费”科目余额明细表";
        QTest::newRow("2011 表十") << L11 << 10 << "tbl9" << "财决10表" << "10、引进人才专项费用基本数字表";
        QTest::newRow("2010 表七") << L10 << 7 << "tbl7" << "财决07表"
                                   << "7、引进人才专项费用“拨出经费”科目余额明细表";
        QTest::newRow("2010 表六") << L10 << 6 << "tbl6" << "财决06表" << "6、引智成果推广费实际支出明细表";
    }

    void reportNumbersCrossTableNumbersFrom2011()
    {
        QFETCH(ReportLayout, layout);
        QFETCH(int, report);
        QFETCH(QString, dbTable);
        QFETCH(QString, formNumber);
        QFETCH(QString, printItem);

        const ReportTable *t = catalogTableNumbered(layout, report);
        // QVERIFY leaves the slot when the lookup finds nothing, so the lines below can
        // dereference the pointer.
        QVERIFY(t);
        QCOMPARE(t->dbTable(), dbTable);
        QCOMPARE(t->formNumber(), formNumber);
        QCOMPARE(t->printItem, printItem);
        // Compares pointers: looking up by table name must lead to the same catalogue entry as
        // looking up by report number, not to an equal copy.
        QCOMPARE(catalogTableStoredIn(layout, dbTable), t);
        // The print item's index is the tab index: report number minus 1.
        QCOMPARE(ReportCatalog::printItems(layout).indexOf(printItem), report - 1);
    }

    // The cover takes the number after the last table: 11 tables and the cover make 12 items from
    // 2011, 9 tables and the cover make 10 before.
    void layoutsListTheirTablesAndTheCover()
    {
        const QStringList items2011 = ReportCatalog::printItems(ReportLayout::Layout2011);
        QCOMPARE(items2011.size(), 12);
        QCOMPARE(items2011.last(), QStringLiteral("12、封面"));
        const QStringList items2010 = ReportCatalog::printItems(ReportLayout::Layout2010);
        QCOMPARE(items2010.size(), 10);
        QCOMPARE(items2010.last(), QStringLiteral("10、封面"));
        // The 2010 layout has neither table, so the lookup must return null rather than an entry
        // of the other layout.
        QVERIFY(!catalogTableStoredIn(ReportLayout::Layout2010, QStringLiteral("tbl10")));
        QVERIFY(!catalogTableStoredIn(ReportLayout::Layout2010, QStringLiteral("tbl11")));
    }
};

// Runs without a GUI application object, so nothing tested here may create a widget. The moc
// include below is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCommandRoute)
#include "tst_command_route.moc"

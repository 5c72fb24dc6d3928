/*
 * Drives the real main window against throwaway year databases and checks what it shows, which
 * windows its commands request and what state it leaves in the data module and the global program
 * values. A test writes a database for one year, has the window created for that year, then
 * triggers menu actions or toolbar buttons by object name. Window requests arrive through a
 * recorder, messages through the UI seams and opened files through a fake shell, so results are
 * compared as plain string lists. Setup and teardown surround each test function and each data
 * row, because the globals and those hooks outlive a single window.
 */
#include "core/common/AppTexts.h"
#include "core/data/DbConnection.h"
#include "core/data/InstallationSettings.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/frame/ProgramValues.h"
#include "core/platform/Shell.h"
#include "support/TestInstallation.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/UiSeams.h"
#include "ui/common/WindowFactory.h"
#include "ui/frame/TfrmMain.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// A year database as an installation of the day makes it, with the given options and unit rows.
void makeYear(const QString &year, const QString &rows)
{
    // The folder has to exist before the script can put a database file in it; mkpath also creates
    // missing parents and succeeds when the folder is already there.
    QDir().mkpath(ProgramFolder::yearFolder(year));
    // The caller's rows go last in the script, since their inserts need the tables created above
    // them. tbl3 is made without ddateNum on purpose: statusBar() looks for that column to tell
    // whether the window's creation upgraded the year.
    TestInstallation::runSql(
        ProgramFolder::yearDatabase(year),
        "create table tblOptions (id INTEGER, bArrowDirection INTEGER, nInterval INTEGER, nYear TEXT);\n"
        "create table tblUnitInfo (ID INTEGER, sUnitID TEXT, sUnitName TEXT, dateReportDate TEXT, "
        "sUnitMaster TEXT, sFinanceMaster TEXT, sLister TEXT);\n"
        "create table tblAuditing (nLineID INTEGER, sRelation TEXT, sPosition TEXT, bError INTEGER, IID INTEGER);\n"
        "insert into tblAuditing (nLineID, sRelation) values (115, 'r115'), (311, 'r311'), (409, 'r409');\n"
        "create table tbl3 (nLineID INTEGER);\n"
        "create table tbl4 (nLineID INTEGER, ddateNum INTEGER, dExpertPocketMoney REAL);\n"
        "create table tbl5 (nLineID INTEGER, ddateNum INTEGER, dExpertPocketMoney REAL);\n"
        "create table tbl10 (nLineID INTEGER, ddateNum INTEGER, nExpertNum INTEGER);\n"
            + rows);
}

// Both arguments are pasted in as SQL literals, so the caller decides on quotes: "'2002'" is a
// text, "2002" a number, "NULL" no value and "''" an empty text.
QString options(const QString &interval, const QString &nYear)
{
    // options("25", "''") gives "insert into tblOptions values (1, 1, 25, '');", so the interval
    // lands in nInterval and the last value in nYear.
    return QStringLiteral("insert into tblOptions values (1, 1, %1, %2);\n").arg(interval, nYear);
}

// Unlike options(), this puts the quotes around the values itself, so callers pass bare text that
// contains no apostrophe.
QString unit(const QString &code, const QString &name)
{
    return QStringLiteral("insert into tblUnitInfo values (1, '%1', '%2', '2015-01-20', '甲', '乙', '丙');\n")
        .arg(code, name);
}

// Stands in for the platform's shell so that help() can see which file would have been opened and
// choose whether the opening succeeds.
class FakeShell : public Shell
{
public:
    bool openFile(const QString &path) override
    {
        // The path is recorded before the answer is given, so a refused opening is listed too.
        opened << path;
        return answer;
    }
    QStringList opened;
    bool answer = true;
};

} // namespace

// Test fixture and test cases in one. The members are rebuilt by init() for each run; m_main stays
// empty until a test calls start(), because the database has to be prepared first.
class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<TfrmDM> m_dm;
    std::unique_ptr<TfrmMain> m_main;
    // Names passed to the window factory's recorder, in the order of the requests. It keeps
    // growing until a test or requestsOf() clears it.
    QStringList m_requested;

    // The main window's creation after a login to the year.
    TfrmMain &start(const QString &year)
    {
        // The year is set before the window is constructed, because the constructor already opens
        // that year's database and fills the status bar.
        gsCurYear = year;
        // The new window is built before the assignment destroys an old one, so a test that starts
        // twice resets m_main in between.
        m_main = std::make_unique<TfrmMain>();
        return *m_main;
    }

    QString panel(int n) const
    {
        // The labels are found by object name, StatusPanel1 to StatusPanel5. The lookup is not
        // checked, so n has to be in that range.
        return m_main->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(n))->text();
    }

    QStringList panels() const { return {panel(1), panel(2), panel(3), panel(4), panel(5)}; }

    void trigger(const char *item)
    {
        QAction *action = m_main->findChild<QAction *>(QLatin1String(item));
        // A missing action fails the test with its name, but the macro returns just from this
        // helper; by default the calling test runs on to its next check.
        QVERIFY2(action, item);
        action->trigger();
    }

    QStringList requestsOf(const char *item)
    {
        // Window requests and shown messages are both cleared first, so what a test reads
        // afterwards belongs to this one command. Messages from the window's creation must
        // therefore be checked before the first call.
        m_requested.clear();
        UiSeams::instance().clearShown();
        trigger(item);
        return m_requested;
    }

    // The panel texts as they stand when creation stops before filling the status bar. Panel 4 is
    // empty then, while panel 5 has the same text as after a successful start.
    static QStringList designTexts()
    {
        return {"当前年度：", "单位名称：", "自动保存时间间隔：", "", InstallationSettings::statusPanel5()};
    }

private slots:
    void init()
    {
        // Global values and recorded messages survive from one test to the next, so they are reset
        // before anything new is built. The installation comes before the data module, and both
        // exist before start() creates a window.
        ResetProgramValues();
        UiSeams::instance().reset();
        UiSeams::instance().setAnswering(true);
        m_installation = std::make_unique<TestInstallation>();
        m_dm = std::make_unique<TfrmDM>();
        m_requested.clear();
        WindowFactory::setRecorder([this](const QString &name) { m_requested << name; });
    }

    void cleanup()
    {
        // The recorder captures this fixture, so it is removed first. The rest goes in the reverse
        // order of its creation: the window before the data module it uses, and that before the
        // installation holding the databases.
        WindowFactory::setRecorder({});
        Shell::install(nullptr);
        m_main.reset();
        m_dm.reset();
        m_installation.reset();
    }

    void statusBar_data()
    {
        // "rows" is SQL added to makeYear(), "expected" holds panels 1 to 4, and "upgraded" says
        // whether tbl3 must have gained its ddateNum column.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("upgraded");

        const QString phones = "客服电话：" + QStringLiteral("010-62345678  010-62345679");
        // An empty nYear counts as the new version, and the year is upgraded.
        QTest::newRow("new version")
            << options("25", "''") + unit("1001", "青禾实验室")
            << QStringList{"当前年度：【2014 新版本数据】", "单位编码：1001  单位名称：青禾实验室",
                           "自动保存时间间隔：25 分钟", phones}
            << true;
        // Without an options row no version text follows the year, the interval falls back to 10
        // minutes and the database is not upgraded.
        QTest::newRow("no options row")
            << unit("1001", "青禾实验室")
            << QStringList{"当前年度：【2014 】", "单位编码：1001  单位名称：青禾实验室", "自动保存时间间隔：10 分钟",
                           phones}
            << false;
        QTest::newRow("old version") << options("5", "'2002'") + unit("1001", "青禾实验室")
                                     << QStringList{"当前年度：【2014 老版本数据】",
                                                    "单位编码：1001  单位名称：青禾实验室", "自动保存时间间隔：5 分钟",
                                                    phones}
                                     << false;
        // The unquoted 2002 must be recognised as the old version just like the quoted one. There
        // is no unit row here, so panel 2 keeps its two captions with nothing after them.
        QTest::newRow("old version stored as a number")
            << options("5", "2002")
            << QStringList{"当前年度：【2014 老版本数据】", "单位编码：  单位名称：", "自动保存时间间隔：5 分钟", phones}
            << false;
        // An interval of 0 is replaced by 10 minutes, as is NULL in the next row; NULL as nYear
        // counts as the new version, like an empty text.
        QTest::newRow("interval 0")
            << options("0", "'2014'")
            << QStringList{"当前年度：【2014 新版本数据】", "单位编码：  单位名称：", "自动保存时间间隔：10 分钟", phones}
            << true;
        QTest::newRow("interval empty")
            << options("NULL", "NULL")
            << QStringList{"当前年度：【2014 新版本数据】", "单位编码：  单位名称：", "自动保存时间间隔：10 分钟", phones}
            << true;
    }

    void statusBar()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, expected);
        QFETCH(bool, upgraded);
        makeYear("2014", rows);

        start("2014");
        // A normal start shows no message; if one appears, its text becomes the failure message.
        QVERIFY2(UiSeams::instance().shownTexts().isEmpty(), qPrintable(UiSeams::instance().shownTexts().join('\n')));
        // Panel 5 does not depend on the database rows, so it is appended here instead of being
        // repeated in each data row.
        QCOMPARE(panels(), expected << InstallationSettings::statusPanel5());
        // Every text fits its panel, and no panel is narrower than its set width.
        const int widths[] = {175, 300, 200, 240, 50};
        for (int n = 1; n <= 5; ++n) {
            auto *label = m_main->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(n));
            QVERIFY(label->width() >= widths[n - 1]);
            // The text's pixel width is compared with the label's contents rectangle, which
            // excludes margins and frame.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
        }
        // The currency is set in each of these rows, even without options. The failure tests below
        // rely on this: an empty gsCurrency there shows that creation stopped early.
        QCOMPARE(gsCurrency, QStringLiteral("元"));
        QCOMPARE(Query::hasColumn(m_dm->ADOConYear, "tbl3", "ddateNum"), upgraded);
        // The test never opens this connection itself, so the path proves that the window's
        // creation did.
        QCOMPARE(m_dm->ADOConYear.path(), ProgramFolder::yearDatabase("2014"));
        QCOMPARE(m_main->windowTitle(), AppTexts::mainCaption);
    }

    // A unit name of 40 characters is cut in its panel, which stops short of the interval's panel, and shows
    // whole as the panel's tooltip; the other panels keep their texts whole. So it stays once the unit dialog
    // has written the panel again.
    void longUnitNameKeepsToItsPanel()
    {
        const QString name = QStringLiteral("青禾署国际人才交流与引进智力项目管理中心华北地区第一分中心直属综合业务管理处本部");
        // Guards the premise of the test: an edit that shortens the name could let it fit and make
        // the checks below meaningless.
        QCOMPARE(name.size(), 40);
        makeYear("2014", options("10", "'2014'") + unit("110105001", name));
        start("2014");
        // A maximized window would not keep the size set next, and whether the name is cut depends
        // on that width.
        m_main->setWindowState(Qt::WindowNoState);
        m_main->resize(1366, 740);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        const auto label = [&](int n) { return m_main->findChild<ElidedLabel *>(QStringLiteral("StatusPanel%1").arg(n)); };
        // Retried for a while, because the layout may still be settling after the window is
        // exposed.
        QTRY_VERIFY(label(2)->geometry().right() < label(3)->geometry().left());
        QVERIFY(label(2)->width() >= 300);
        // text() keeps the full string although the label is cut; what is painted comes from
        // shownText(), which ends in the ellipsis character U+2026.
        QCOMPARE(label(2)->text(), QStringLiteral("单位编码：110105001  单位名称：") + name);
        QVERIFY(label(2)->isCut());
        QVERIFY(label(2)->shownText().endsWith(QChar(0x2026)));
        // Panel 2 is left out because it is the one that is cut. Panel 5 has no right neighbour,
        // so it is compared with the status bar's width after the loop.
        for (int n : {1, 3, 4}) {
            QVERIFY(!label(n)->isCut());
            QVERIFY(label(n)->geometry().right() < label(n + 1)->geometry().left());
        }
        QVERIFY(label(5)->geometry().right() <= m_main->statusBar()->width());

        QCOMPARE(requestsOf("miUnitInfo"), QStringList{"TfrmUnitInfo"});
        // Lets pending layout work run, so that the geometry checked next is the one after the
        // panel was written again.
        QCoreApplication::processEvents();
        QVERIFY(label(2)->geometry().right() < label(3)->geometry().left());
        QVERIFY(label(2)->isCut());
    }

    void missingYearDatabase()
    {
        // makeYear() is not called, so there is no database for 2014 when the window is created.
        start("2014");
        const QString path = QDir::toNativeSeparators(ProgramFolder::yearDatabase("2014"));
        QCOMPARE(UiSeams::instance().shownTexts(), QStringList{"请查看文件 " + path + " 是否存在"});
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, QStringLiteral("提示"));
        QCOMPARE(panels(), designTexts());
        QVERIFY(gsCurrency.isEmpty());
        QVERIFY(!m_dm->ADOConYear.isOpen());

        // A command that reads the year database ends with the database's error, not as if there were no unit.
        QCOMPARE(requestsOf("miInReport"), QStringList{});
        // requestsOf() has cleared the message about the missing file, so this single box comes
        // from the command itself.
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        QVERIFY(!UiSeams::instance().shownTexts().contains("请进入单位信息中进行单位信息录入"));
    }

    void failingStatementStopsTheCreation()
    {
        // The options row is read, then the unit table is missing: the error is shown under the application
        // title and the status bar keeps its design texts.
        QDir().mkpath(ProgramFolder::yearFolder("2014"));
        // Just tblOptions is created, so reading the options succeeds and the next table read
        // fails.
        TestInstallation::runSql(ProgramFolder::yearDatabase("2014"),
                                 "create table tblOptions (id INTEGER, bArrowDirection INTEGER, nInterval INTEGER, "
                                 "nYear TEXT);\n" +
                                     options("20", "'2002'"));
        start("2014");
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        QCOMPARE(UiSeams::instance().shownTexts().first(), QStringLiteral("读取2014年度的数据失败！"));
        QVERIFY(UiSeams::instance().shownBoxes().first().details.contains("tblUnitInfo"));
        QCOMPARE(panels(), designTexts());
        // Values read before the failure stay in the globals: the interval is 20 and the version
        // is the old one, although panels 1 and 3 still show their design texts.
        QCOMPARE(gnInterval, 20);
        QCOMPARE(gsDataVersion, QStringLiteral("老版本数据"));
        QVERIFY(gsCurrency.isEmpty());
    }

    void exportedYearLeavesNothingBehind()
    {
        // Two years made from the installation's template; the account-year manager's export of 2013 left its
        // connection and its unit behind.
        m_installation->addYear("2013");
        m_installation->addYear("2014");
        // The unit goes into 2013 alone, so any unit seen after starting 2014 would be a leftover.
        TestInstallation::runSql(ProgramFolder::yearDatabase("2013"), unit("2013-01", "往年单位"));
        m_dm->ADOConYear.open(ProgramFolder::yearDatabase("2013"));
        gsUnitID = "2013-01";
        gsUnitName = "往年单位";
        const QString rulesSql = "select group_concat(nLineID || sRelation, '|') from tblAuditing";
        // Read while the connection still points at 2013, since start() moves it to 2014. The two
        // years come from the same template, so equal strings mean the upgrade changed no rule.
        const QString templateRules = Query::scalar(m_dm->ADOConYear, rulesSql).toString();

        start("2014");
        QCOMPARE(UiSeams::instance().shownTexts(), QStringList{});
        QCOMPARE(m_dm->ADOConYear.path(), ProgramFolder::yearDatabase("2014"));
        // The template is up to date: the upgrade finds nothing to add or reword.
        QCOMPARE(Query::scalar(m_dm->ADOConYear, rulesSql).toString(), templateRules);
        QCOMPARE(panel(2), QStringLiteral("单位编码：  单位名称："));
        QVERIFY(gsUnitID.isEmpty() && gsUnitName.isEmpty());
        // With no unit entered, the report command requests no window and asks for the unit data
        // instead.
        QCOMPARE(requestsOf("miInReport"), QStringList{});
        QCOMPARE(UiSeams::instance().shownTexts(), QStringList{"请进入单位信息中进行单位信息录入"});

        // Also when the year's database is missing, the other year's unit is gone.
        m_main.reset();
        m_dm->ADOConYear.open(ProgramFolder::yearDatabase("2013"));
        gsUnitID = "2013-01";
        gsUnitName = "往年单位";
        // No database was made for 2015, so the connection opened on 2013 must end up closed
        // rather than stay in use.
        start("2015");
        QVERIFY(!m_dm->ADOConYear.isOpen());
        QVERIFY(gsUnitID.isEmpty() && gsUnitName.isEmpty());
    }

    void routing_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("optionsRow");
        // The four entries follow the order of the items array in routing(). An empty entry means
        // that the command must be refused with a message.
        QTest::addColumn<QStringList>("opened"); // 报表录入, 审核, 打印, 输出EXCEL

        // An nYear of 2002 outweighs the account year: even 2014 gets the windows ending in O, and
        // auditing is refused.
        QTest::newRow("old version 2014") << "2014" << options("10", "'2002'")
                                          << QStringList{"TfrmInReportO", "", "TfrmPrintRepO", "ExportTablesO"};
        QTest::newRow("old version 2009") << "2009" << options("10", "'2002'")
                                          << QStringList{"TfrmInReportO", "", "TfrmPrintRepO", "ExportTablesO"};
        // Without an options row the account year alone decides, so 2014 and 2010 match the rows
        // for those years further down.
        QTest::newRow("no options row 2014") << "2014" << QString()
                                             << QStringList{"TfrmInReport", "TfrmAuditing", "TfrmPrintRep",
                                                            "ExportTables2015"};
        QTest::newRow("no options row 2010") << "2010" << QString()
                                             << QStringList{"TfrmInReportO", "TfrmAuditingO", "TfrmPrintRepO",
                                                            "ExportTablesO"};
        // These rows sit on the edges of the year ranges. 2010 still uses the O windows but does
        // offer auditing, 2011 and 2013 use the current windows with ExportTables2011, and from
        // 2014 the export is ExportTables2015.
        QTest::newRow("2010") << "2010" << options("10", "''")
                              << QStringList{"TfrmInReportO", "TfrmAuditingO", "TfrmPrintRepO", "ExportTablesO"};
        QTest::newRow("2011") << "2011" << options("10", "'2011'")
                              << QStringList{"TfrmInReport", "TfrmAuditing", "TfrmPrintRep", "ExportTables2011"};
        QTest::newRow("2013") << "2013" << options("10", "''")
                              << QStringList{"TfrmInReport", "TfrmAuditing", "TfrmPrintRep", "ExportTables2011"};
        QTest::newRow("2014") << "2014" << options("10", "''")
                              << QStringList{"TfrmInReport", "TfrmAuditing", "TfrmPrintRep", "ExportTables2015"};
        QTest::newRow("2016") << "2016" << options("10", "''")
                              << QStringList{"TfrmInReport", "TfrmAuditing", "TfrmPrintRep", "ExportTables2015"};
    }

    void routing()
    {
        QFETCH(QString, year);
        QFETCH(QString, optionsRow);
        QFETCH(QStringList, opened);
        // The unit row is needed because the report command asks for unit data, and opens nothing,
        // when there is none.
        makeYear(year, optionsRow + unit("1001", "青禾实验室"));
        start(year);
        QVERIFY(UiSeams::instance().shownTexts().isEmpty());

        const char *items[] = {"miInReport", "miAuditing", "miPrint", "miExport"};
        for (int i = 0; i < 4; ++i) {
            const QStringList requested = requestsOf(items[i]);
            if (opened[i].isEmpty()) {
                QCOMPARE(requested, QStringList{});
                // The refusal has to be the sole message, so a command that merely did nothing
                // would fail here.
                QCOMPARE(UiSeams::instance().shownTexts(), QStringList{"本系统不支持旧版本数据的审核功能"});
            } else {
                QCOMPARE(requested, QStringList{opened[i]});
                QCOMPARE(UiSeams::instance().shownTexts(), QStringList{});
            }
        }
    }

    void toolbarAndMenuShareTheirCommands()
    {
        makeYear("2014", options("10", "''") + unit("1001", "青禾实验室"));
        start("2014");
        const QList<std::pair<const char *, const char *>> pairs{
            {"tlbnUnitInfo", "miUnitInfo"}, {"tlbnInReport", "miInReport"}, {"tlbnAuditing", "miAuditing"},
            {"tlbnOutputData", "miOutputData"}, {"tlbnPrint", "miPrint"}, {"tlbnOptions", "miOptions"}};
        for (const auto &[button, item] : pairs) {
            // The button is clicked directly, not through requestsOf(), so earlier names have to
            // be cleared by hand.
            m_requested.clear();
            m_main->findChild<QToolButton *>(QLatin1String(button))->click();
            const QStringList byButton = m_requested;
            // Without this check, a button and a menu item that both did nothing would compare as
            // equal.
            QVERIFY2(!byButton.isEmpty(), button);
            QCOMPARE(requestsOf(item), byButton);
        }
    }

    void frameCommands()
    {
        makeYear("2014", options("10", "''"));
        start("2014");
        QCOMPARE(requestsOf("miTransYearData"), QStringList{"TfrmTransYearData"});
        QCOMPARE(requestsOf("miOptions"), QStringList{"TfrmOptions"});
        // This command is recorded under a handler's name, not a window's.
        QCOMPARE(requestsOf("miOutputData"), QStringList{"miOutputDataClick"});

        // What the unit dialog has entered shows in panel 2 as soon as it closes.
        gsUnitID = "1001";
        gsUnitName = "青禾实验室";
        QCOMPARE(requestsOf("miUnitInfo"), QStringList{"TfrmUnitInfo"});
        QCOMPARE(panel(2), QStringLiteral("单位编码：1001  单位名称：青禾实验室"));

        m_requested.clear();
        // Triggered twice to show that a second use requests the window again.
        trigger("miAbout");
        trigger("miAbout");
        QCOMPARE(m_requested, (QStringList{"TfmAbout", "TfmAbout"}));
    }

    void exitClosesTheConnections()
    {
        makeYear("2013", options("10", "''"));
        makeYear("2014", options("10", "''"));
        start("2014");
        // The window is shown first, as the final check for invisibility would otherwise pass
        // without the exit doing anything.
        m_main->show();
        // Opened by the test so that there is a second connection for the exit command to close.
        m_dm->ADOConLyear.open(ProgramFolder::yearDatabase("2013"));
        m_main->findChild<QToolButton *>("tlbnExit")->click();
        QVERIFY(!m_dm->ADOConYear.isOpen());
        QVERIFY(!m_dm->ADOConLyear.isOpen());
        QVERIFY(!m_main->isVisible());
    }

    void captions()
    {
        makeYear("2014", options("10", "''"));
        start("2014");
        QStringList menus;
        for (QAction *top : m_main->menuBar()->actions()) {
            menus << top->text();
            for (QAction *a : top->menu()->actions()) {
                // Items are indented by two spaces to set them apart from their menu's title, and
                // separators become "-", so one flat list pins texts, order and grouping.
                menus << (a->isSeparator() ? QStringLiteral("-") : "  " + a->text());
                // The "Ctrl+U" and similar endings are plain caption text; none of the actions
                // carries a shortcut of its own.
                QVERIFY(a->shortcut().isEmpty());
            }
        }
        QCOMPARE(menus, (QStringList{"系统(&S)", "  年度数据结转(&G)", "  退出(&X)", "报表(&R)", "  单位信息(&U) Ctrl+U",
                                     "  报表录入(&R) Ctrl+R", "-", "  审核(&A)     Ctrl+A", "  报盘(&D)", "-",
                                     "  打印(&P)     Ctrl+P", "  输出EXCEL(&E)", "工具(&T)", "  选项(&O)", "-",
                                     "帮助(&H)", "  帮助(&C)", "  关于(&A)"}));
        QStringList buttons;
        // Selects by object name prefix. The result follows the order of the child objects, so the
        // expected list also fixes that order.
        for (QToolButton *b : m_main->findChildren<QToolButton *>(QRegularExpression("^tlbn")))
            buttons << b->text();
        QCOMPARE(buttons, (QStringList{"单位", "报表", "审核", "报盘", "打印", "选项", "帮助", "   退出   "}));
    }

    void help_data()
    {
        QTest::addColumn<bool>("helpFile");
        QTest::addColumn<bool>("shellOpens");
        QTest::addColumn<QString>("opened"); // below the program folder; "manual" is the user manual
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("help file") << true << true << "Helvane4.chm" << QStringList{};
        // When the help file exists but cannot be opened, there is neither a message nor a
        // fallback to the manual. The message belongs to the manual alone, as the last row shows.
        QTest::newRow("help file that does not open") << true << false << "Helvane4.chm" << QStringList{};
        QTest::newRow("manual") << false << true << "manual" << QStringList{};
        QTest::newRow("no manual") << false << false << "manual" << QStringList{"请确认是否安装Word软件"};
    }

    void help()
    {
        QFETCH(bool, helpFile);
        QFETCH(bool, shellOpens);
        QFETCH(QString, opened);
        QFETCH(QStringList, shown);
        FakeShell shell;
        shell.answer = shellOpens;
        Shell::install(&shell);
        // Any file under this name will do, since the fake shell never reads it; running a small
        // script is a handy way to create one.
        if (helpFile)
            TestInstallation::runSql(ProgramFolder::file("Helvane4.chm"), "create table t (x INTEGER);");
        makeYear("2014", options("10", "''"));
        start("2014");

        UiSeams::instance().clearShown();
        m_main->findChild<QToolButton *>("tlbnHelp")->click();
        // "manual" is a marker from the data rows and is replaced by the manual's file name; other
        // values are file names already.
        const QString expected = ProgramFolder::file(opened == "manual" ? "用户手册2011.doc" : opened);
        QCOMPARE(shell.opened, QStringList{expected});
        QCOMPARE(UiSeams::instance().shownTexts(), shown);
        // Help requests no window from the factory. The call also runs the menu item, so the
        // shell's list, which requestsOf() does not clear, grows to two entries.
        QCOMPARE(requestsOf("miHelp"), QStringList{});
        QCOMPARE(shell.opened.size(), 2);
    }
};

// Supplies main() with an application object and runs the private slots. The moc output is
// included below it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"

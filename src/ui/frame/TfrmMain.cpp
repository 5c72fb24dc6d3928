/*
 * Builds the main window and sends its commands to the windows that carry them out. The
 * constructor lays out menu, toolbar, background and status bar, and then FormCreate opens the
 * year and fills the panels. Menu items and toolbar buttons share the same handlers. Commands that
 * depend on the year ask routeOf for a target, computed from the global year and data version, and
 * open the matching window. The unit and options dialogs report back through signals that redraw
 * their status panels.
 */
#include "ui/frame/TfrmMain.h"

#include "core/common/AppTexts.h"
#include "core/data/CommandRoute.h"
#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/frame/MainStatusTexts.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/UnitInfo.h"
#include "core/frame/YearStart.h"
#include "ui/audit/TfrmAuditing.h"
#include "ui/audit/TfrmAuditingO.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/OpenHelpFile.h"
#include "ui/common/ToolPictures.h"
#include "ui/common/WindowFactory.h"
#include "ui/entry/TfrmInReport.h"
#include "ui/entry/TfrmInReportO.h"
#include "ui/frame/DataDiskCommand.h"
#include "ui/frame/TfmAbout.h"
#include "ui/frame/TfrmOptions.h"
#include "ui/frame/TfrmTransYearData.h"
#include "ui/frame/TfrmUnitInfo.h"
#include "ui/output/ExportReportTables.h"
#include "ui/output/TfrmPrintRep.h"
#include "ui/output/TfrmPrintRepO.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// Names the window constructed last; the constructor sets it first, so code called during creation
// can already reach the window.
TfrmMain *frmMain = nullptr;

using Keep = WindowFactory::Keep;

namespace {

// Reads the globals at each call, so a command follows the year and data version in force when it
// is chosen, not those at window creation.
CommandRoute routeOf(MainCommand command)
{
    return CommandRoute::choose(command, gsDataVersion, gsCurYear);
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent)
{
    frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTexts::mainCaption);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    setFont(font);
    setWindowState(Qt::WindowMaximized);

    createMenu();
    createToolBar();

    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("imgBackground"));
    // With the Ignored size policy below, the picture's own size puts no lower limit on the
    // window; scaled contents stretch it over the central area.
    background->setPixmap(QPixmap(ProgramFolder::dataFile(QStringLiteral("main_background.png"))));
    background->setScaledContents(true);
    background->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCentralWidget(background);

    createStatusBar();

    // Must come after createStatusBar, because FormCreate writes into the panels and m_panels
    // holds null pointers until then.
    RunCommand([this] { FormCreate(); });
}

TfrmMain::~TfrmMain()
{
    // A window that is no longer the registered one must not clear the pointer to its successor.
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::createMenu()
{
    // Adds one entry and ties it to a member function. The generic parameter pack swallows the
    // checked flag that triggered sends, so the handlers can take no arguments.
    auto item = [this](QMenu *menu, const char *name, const QString &caption, void (TfrmMain::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, guarded([this, handler](auto &&...) { (this->*handler)(); }));
    };

    QMenu *system = menuBar()->addMenu(QStringLiteral("系统(&S)"));
    item(system, "miTransYearData", QStringLiteral("年度数据结转(&G)"), &TfrmMain::miTransYearDataClick);
    item(system, "miExit", QStringLiteral("退出(&X)"), &TfrmMain::miExitClick);

    // "Ctrl+U" and the like are part of the captions; no shortcut is bound to them.
    QMenu *report = menuBar()->addMenu(QStringLiteral("报表(&R)"));
    item(report, "miUnitInfo", QStringLiteral("单位信息(&U) Ctrl+U"), &TfrmMain::miUnitInfoClick);
    item(report, "miInReport", QStringLiteral("报表录入(&R) Ctrl+R"), &TfrmMain::miInReportClick);
    report->addSeparator();
    item(report, "miAuditing", QStringLiteral("审核(&A)     Ctrl+A"), &TfrmMain::miAuditingClick);
    item(report, "miOutputData", QStringLiteral("报盘(&D)"), &TfrmMain::miOutputDataClick);
    report->addSeparator();
    item(report, "miPrint", QStringLiteral("打印(&P)     Ctrl+P"), &TfrmMain::miPrintClick);
    item(report, "miExport", QStringLiteral("输出EXCEL(&E)"), &TfrmMain::miExportClick);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    item(tools, "miOptions", QStringLiteral("选项(&O)"), &TfrmMain::miOptionsClick);
    tools->addSeparator();

    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    item(help, "miHelp", QStringLiteral("帮助(&C)"), &TfrmMain::miHelpClick);
    item(help, "miAbout", QStringLiteral("关于(&A)"), &TfrmMain::miAboutClick);
}

void TfrmMain::createToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // Hides the bar's entry in the main window's context menu, through which a user could
    // otherwise switch the toolbar off.
    bar->toggleViewAction()->setVisible(false);
    bar->setFixedHeight(61);
    bar->setIconSize(QSize(32, 32));
    bar->setStyleSheet(QStringLiteral("QToolBar { border-top: 1px solid palette(mid); "
                                      "border-bottom: 1px solid palette(mid); }"));

    // Toolbar counterpart of the menu's item helper: the same wrapper around the same kind of
    // handler, with a picture and a fixed size added.
    auto button = [this, bar](const char *name, const QString &caption, const QString &picture,
                              void (TfrmMain::*handler)()) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setIcon(ToolPicture(picture));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedSize(75, 52);
        connect(b, &QToolButton::clicked, this, guarded([this, handler](auto &&...) { (this->*handler)(); }));
        bar->addWidget(b);
    };

    button("tlbnUnitInfo", QStringLiteral("单位"), QStringLiteral("unit"), &TfrmMain::miUnitInfoClick);
    button("tlbnInReport", QStringLiteral("报表"), QStringLiteral("report"), &TfrmMain::miInReportClick);
    bar->addSeparator();
    button("tlbnAuditing", QStringLiteral("审核"), QStringLiteral("audit"), &TfrmMain::miAuditingClick);
    button("tlbnOutputData", QStringLiteral("报盘"), QStringLiteral("disk"), &TfrmMain::miOutputDataClick);
    bar->addSeparator();
    button("tlbnPrint", QStringLiteral("打印"), QStringLiteral("print"), &TfrmMain::miPrintClick);
    button("tlbnOptions", QStringLiteral("选项"), QStringLiteral("options"), &TfrmMain::miOptionsClick);
    bar->addSeparator();
    button("tlbnHelp", QStringLiteral("帮助"), QStringLiteral("help"), &TfrmMain::miHelpClick);
    bar->addSeparator();
    button("tlbnExit", QStringLiteral("   退出   "), QStringLiteral("exit"), &TfrmMain::miExitClick);
}

namespace {
// Panels 1 to 4 are at least this wide; panel 5 takes the rest of the bar.
constexpr int panelWidths[] = {175, 300, 200, 240, 50};
// Counted from 0, so this is the second panel, the one named StatusPanel2.
constexpr int unitPanel = 1;
} // namespace

// Creates the five panels with their design texts. The list from MainStatusTexts::design must hold
// at least five entries, since it is indexed without a check.
void TfrmMain::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const QStringList texts = MainStatusTexts::design();
    for (int i = 0; i < 5; ++i) {
        auto *panel = new ElidedLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken); // the lines between the panels
        panel->setIndent(2);
        // The last panel alone has a stretch factor, so the spare width of the bar goes to it.
        bar->addWidget(panel, i == 4 ? 1 : 0);
        // Stored before the text is set, because showPanelText finds its label through this array.
        m_panels[i] = panel;
        showPanelText(i, texts[i]);
    }
    // 19 pixels, or what the panels' font needs so that no line is cut at the bottom.
    bar->setFixedHeight(std::max(19, m_panels[0]->sizeHint().height() + 2));
}

// Sets a panel's text and adapts its width. The index counts from 0 and must be below 5; the panel
// must already be in m_panels.
void TfrmMain::showPanelText(int panel, const QString &text)
{
    ElidedLabel *label = m_panels[panel];
    label->setText(text);
    // A cut text would show a wrong year or interval: these panels grow to fit it. The unit's panel grows only
    // as far as the bar leaves room for the others; a longer unit name ends in "…" and shows whole as its tooltip.
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() + 2 * label->indent() + 2;
    // For panel 0 with a text 200 pixels wide, a frame of 1 and an indent of 2, needed is 200 + 2
    // + 4 + 2 = 208, which beats the 175 of the table. A text of 100 needs 108, and the panel
    // stays at 175.
    const int width = std::max(panelWidths[panel], needed);
    if (panel == 4) {
        // A minimum and no maximum, so the stretch factor can still widen this panel.
        label->setMinimumWidth(width);
    } else if (panel == unitPanel) {
        // The bar's layout gives the panel its width; a width set here would stay over the next panels.
        label->setMinimumWidth(panelWidths[panel]);
        // Recomputed for each text, so a shorter unit name lowers the limit again.
        label->setMaximumWidth(width);
    } else {
        label->setFixedWidth(width);
    }
}

// Runs inside the command wrapper: a missing year database or a failing statement ends it early, the window
// still opens, and the status bar keeps its design texts.
void TfrmMain::FormCreate()
{
    try {
        YearStart::run(frmDM->ADOConYear);
    } catch (const YearStart::DatabaseMissing &e) {
        // Turns a missing database into a hint. Other errors are not caught here and pass on to
        // the RunCommand in the constructor.
        AbortWithHint(e.text());
    }
    showPanelText(0, MainStatusTexts::year());
    showUnitPanel();
    showIntervalPanel();
    showPanelText(3, MainStatusTexts::support());
    gsCurrency = QStringLiteral("元");
}

// Called at start, on the unit dialog's signal and once more after that dialog has returned.
void TfrmMain::showUnitPanel()
{
    showPanelText(1, MainStatusTexts::unit());
}

void TfrmMain::showIntervalPanel()
{
    showPanelText(2, MainStatusTexts::interval());
}

void TfrmMain::miTransYearDataClick()
{
    WindowFactory::showModal<TfrmTransYearData>(this, Keep::UntilProgramEnds);
}

// Closes both year connections before the window. The isOpen tests let the command work when a
// connection was never opened, for example after a start without a year database.
void TfrmMain::miExitClick()
{
    if (frmDM->ADOConYear.isOpen())
        frmDM->ADOConYear.close();
    if (frmDM->ADOConLyear.isOpen())
        frmDM->ADOConLyear.close();
    close();
}

void TfrmMain::miUnitInfoClick()
{
    WindowFactory::showModal<TfrmUnitInfo>(this, Keep::UntilProgramEnds, [this](TfrmUnitInfo &dialog) {
        // Redraws the panel as soon as the dialog reports an update, while it is still open.
        connect(&dialog, &TfrmUnitInfo::unitUpdated, this, &TfrmMain::showUnitPanel);
    });
    // Covers the case where the dialog ends without having sent the signal.
    showUnitPanel();
}

void TfrmMain::miInReportClick()
{
    // Without an open year database this read fails with the database's error, never as "no unit".
    if (!UnitInfo::read(frmDM->ADOConYear))
        AbortWithHint(QStringLiteral("请进入单位信息中进行单位信息录入"));
    // Any target other than TfrmInReport leads to the TfrmInReportO window.
    if (routeOf(MainCommand::ReportEntry).target == CommandTarget::TfrmInReport)
        WindowFactory::showModal<TfrmInReport>(this, Keep::ReleaseOnClose);
    else
        WindowFactory::showModal<TfrmInReportO>(this, Keep::ReleaseOnClose);
}

// Opens the audit window for the current route. Unlike the entry and print commands, this one
// handles a refusal, whose text comes with the route.
void TfrmMain::miAuditingClick()
{
    const CommandRoute route = routeOf(MainCommand::Audit);
    switch (route.target) {
    case CommandTarget::Refused:
        ShowHintBox(route.refusal);
        break;
    case CommandTarget::TfrmAuditing:
        WindowFactory::showModal<TfrmAuditing>(this, Keep::UntilProgramEnds);
        break;
    // A target not named above opens TfrmAuditingO, so a new audit window needs its own case here.
    default:
        WindowFactory::showModal<TfrmAuditingO>(this, Keep::UntilProgramEnds);
        break;
    }
}

void TfrmMain::miOutputDataClick()
{
    // The leading :: selects the free function from DataDiskCommand.h. Without it the name would
    // be found as this method, which takes no argument.
    WindowFactory::run(QStringLiteral("miOutputDataClick"), [this] { ::miOutputDataClick(this); });
}

void TfrmMain::miPrintClick()
{
    // The dialog opens with its first item ticked (nTableIndex stays 0).
    if (routeOf(MainCommand::Print).target == CommandTarget::TfrmPrintRep)
        WindowFactory::showModal<TfrmPrintRep>(this, Keep::UntilProgramEnds);
    else
        WindowFactory::showModal<TfrmPrintRepO>(this, Keep::UntilProgramEnds);
}

void TfrmMain::miExportClick()
{
    // The routes name the export by its years; one routine fills whichever template the year has.
    QString name = QStringLiteral("ExportTablesO");
    // The choice affects the name handed to WindowFactory::run and nothing else; a target outside
    // the two cases keeps ExportTablesO.
    switch (routeOf(MainCommand::ExportExcel).target) {
    case CommandTarget::ExportTables2011:
        name = QStringLiteral("ExportTables2011");
        break;
    case CommandTarget::ExportTables2015:
        name = QStringLiteral("ExportTables2015");
        break;
    default:
        break;
    }
    WindowFactory::run(name, [this] { ExportReportTables(this); });
}

void TfrmMain::miOptionsClick()
{
    WindowFactory::showModal<TfrmOptions>(this, Keep::UntilProgramEnds, [this](TfrmOptions &dialog) {
        // This signal is what refreshes the interval panel after saving; unlike the unit command,
        // nothing redraws it once the dialog has returned.
        connect(&dialog, &TfrmOptions::intervalSaved, this, &TfrmMain::showIntervalPanel);
    });
}

void TfrmMain::miHelpClick()
{
    OpenHelpFile();
}

// Opened modeless, so the main window stays usable beside it.
void TfrmMain::miAboutClick()
{
    WindowFactory::showModeless<TfmAbout>(this);
}

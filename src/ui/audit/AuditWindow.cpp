/*
 * Shows one list that holds either the failed audit rules or the differences from last year's
 * data, with buttons to check, compare, print and write it out. The grid's cells are the shared
 * state: an audit and a comparison each replace them, and the output writes whatever they hold at
 * that moment. After an audit the list is read from the year database, while a comparison returns
 * its texts directly. Row 0 is the caption, and row 1 stays in place even when nothing was found.
 */
#include "ui/audit/AuditWindow.h"

#include "core/audit/AuditListText.h"
#include "core/audit/AuditResults.h"
#include "core/audit/AuditRun.h"
#include "core/audit/LastYearComparison.h"
#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/grid/ReportGridModel.h"
#include "core/frame/CarryForward.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/OpenHelpFile.h"
#include "ui/common/LongRun.h"
#include "ui/common/ProgressWindow.h"
#include "ui/common/ReportGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include <optional>

namespace {

QFont songTi()
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    return font;
}

// The 16 x 16 pictures of the window's buttons, painted by the build into data/.
QIcon ImageList16(const QString &name)
{
    return QIcon(ProgramFolder::dataFile(QStringLiteral("audit16_%1.png").arg(name)));
}

} // namespace

AuditWindow::AuditWindow(const QString &className, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(className);
    setWindowTitle(QStringLiteral("审核报表"));
    setFont(songTi());
    setWindowState(Qt::WindowMaximized);

    auto *Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(49);
    // Left edges are absolute: each is the previous left plus its width plus a gap of 4, as in 214
    // + 114 + 4 = 332. Widening one button means moving all those after it.
    const auto button = [&](const char *name, const QString &caption, const QString &picture, int left, int width) {
        auto *b = new QPushButton(ImageList16(picture), caption, Panel2);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 4, width, 41);
        b->setIconSize(QSize(16, 16));
        // Push buttons in a QDialog are auto-default, so without this the Enter key could click
        // one of them.
        b->setAutoDefault(false);
        return b;
    };
    AdvbnPrint = button("AdvbnPrint", QStringLiteral("打印"), QStringLiteral("print"), 6, 100);
    AdvbnOutput = button("AdvbnOutput", QStringLiteral("输出"), QStringLiteral("output"), 110, 100);
    AdvbnChick = button("AdvbnChick", QStringLiteral("检查/审核"), QStringLiteral("check"), 214, 114);
    AdvbnChkPre = button("AdvbnChkPre", QStringLiteral("与上年数据比较"), QStringLiteral("compare"), 332, 177);
    AdvbnHelp = button("AdvbnHelp", QStringLiteral("帮助"), QStringLiteral("help"), 513, 100);
    AdvbnExit = button("AdvbnExit", QStringLiteral("退出"), QStringLiteral("exit"), 617, 100);
    // Every button's handler runs inside RunCommand, so a new button should be connected through
    // this helper too.
    const auto command = [this](QPushButton *b, void (AuditWindow::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { RunCommand([&] { (this->*handler)(); }); });
    };
    command(AdvbnPrint, &AuditWindow::AdvbnPrintClick);
    command(AdvbnOutput, &AuditWindow::AdvbnOutputClick);
    command(AdvbnChick, &AuditWindow::AdvbnChickClick);
    command(AdvbnChkPre, &AuditWindow::AdvbnChkPreClick);
    command(AdvbnHelp, &AuditWindow::AdvbnHelpClick);
    command(AdvbnExit, &AuditWindow::AdvbnExitClick);

    // The list of failed rules belongs to its grid.
    auto *errors = new ReportGridModel;
    sgerror = new ReportGrid(*errors, this);
    errors->setParent(sgerror);
    sgerror->setObjectName(QStringLiteral("sgerror"));
    // A long rule text wraps in a row that grows to show it; 出错位置 takes the room to the window's edge.
    sgerror->setRowsGrowWithText(true);
    sgerror->setLastColumnFillsView(true);

    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(19);
    StatusBar1 = new QStatusBar(Panel1);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const int widths[] = {200, 50};
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(StatusBar1);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        m_panels[i]->setFixedWidth(widths[i]);
        StatusBar1->addWidget(m_panels[i]);
    }
    // The second panel shows the comparison's result while its message is up: it grows to show the text whole.
    m_panels[1]->setMinimumWidth(widths[1]);
    // The loop above gave both panels a fixed width, which also caps the maximum; lifting the cap
    // lets this one grow.
    m_panels[1]->setMaximumWidth(QWIDGETSIZE_MAX);
    auto *bottom = new QVBoxLayout(Panel1);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(StatusBar1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    // The list alone has a stretch factor, so it takes all the height that the two fixed strips
    // leave.
    layout->addWidget(sgerror, 1);
    layout->addWidget(Panel1);

    // Must come after sgerror is created, because it sets up that grid's cells.
    FormCreate();
}

QLabel *AuditWindow::statusPanel(int number) const
{
    // Panels are numbered from 1, so only 1 and 2 are valid; there is no range check.
    return m_panels[number - 1];
}

// The rows of a list filled anew: as high as their texts need, and no higher.
void AuditWindow::fitRowsToTexts()
{
    // Every row goes back to the default height first, so a row that held a long text before does
    // not stay tall for a short one.
    const ReportGridModel &list = sgerror->cells();
    for (int row = 0; row < list.rowCount(); ++row)
        sgerror->setGridRowHeight(row, list.defaultRowHeight());
    sgerror->growRowsToText();
}

// The list: three read-only columns under a caption row that scrolls with the others.
void AuditWindow::FormCreate()
{
    ReportGridModel &list = sgerror->cells();
    list.setColumnCount(3);
    // The caption and one blank row, the smallest size the list takes later as well.
    list.setRowCount(2);
    const int widths[] = {40, 460, 200};
    for (int c = 0; c < 3; ++c)
        list.setColumnWidth(c, widths[c]);
    list.setDefaultRowHeight(25);
    list.setCellText(0, 0, QStringLiteral("序号"));
    list.setCellText(1, 0, QStringLiteral("审核关系"));
    list.setCellText(2, 0, QStringLiteral("出错位置"));
    list.setEditorChoice([](int, int) { return CellEditor::readOnly(); });
    list.setStyler([](int, int row, CellStyle &style) {
        style.textColor = CellColors::Black;
        style.bold = false;
        style.align = row == 0 ? CellStyle::Align::Center : CellStyle::Align::Left;
    });
}

void AuditWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only a show by the program reloads the list.
    if (!event->spontaneous())
        RunCommand([this] { FormShow(); });
}

void AuditWindow::FormShow()
{
    listFailedRules();
}

// Refills the list from the year database and returns the number of failed rules, which runAudit
// uses to tell whether the audit passed.
int AuditWindow::listFailedRules()
{
    const QList<AuditFinding> findings = AuditResults::failedRules(frmDM->ADOConYear);
    ReportGridModel &list = sgerror->cells();
    // Without findings this gives 2, with one finding also 2, and with five findings 6.
    const int rows = std::max(2, int(findings.size()) + 1);
    // Rows about to be cut off are emptied while they still exist.
    for (int row = rows; row < list.rowCount(); ++row)
        list.clearGridRow(row);
    list.setRowCount(rows);
    // The loop below does not run when there are no findings, so row 1 would keep its old text,
    // and printing takes a blank row 1 as an empty list.
    if (findings.isEmpty())
        list.clearGridRow(1);
    for (int k = 1; k <= findings.size(); ++k) {
        const AuditFinding &f = findings[k - 1];
        list.setCellText(0, k, QString::number(k));
        list.setCellText(1, k, f.relation);
        list.setCellText(2, k, f.position);
    }
    fitRowsToTexts();
    return int(findings.size());
}

// Runs the script that the given function builds from the context, then shows the outcome. An
// exception from the run leaves the list as it was.
void AuditWindow::runAudit(const std::function<AuditScript(const AuditRunContext &)> &script)
{
    {
        // The inner block ends the long run and removes the progress window before the list is
        // refilled and a message appears.
        LongRun run;
        // The window is created only once the run reports its maximum; steps reported before that
        // are ignored.
        std::optional<ProgressWindow> progress;
        const AuditRunContext context{
            frmDM->ADOConYear,
            YearBreakpoints::traits(YearBreakpoints::variantOf(gsDataVersion, gsCurYear)),
            gsCurYear,
            [&](int maximum) { progress.emplace(maximum); },
            [&](int steps) {
                if (progress)
                    progress->step(steps);
            },
        };
        AuditRun::run(context, script(context));
    }
    if (listFailedRules() == 0)
        ShowHintBox(QStringLiteral("审核通过无出错记录"));
    statusPanel(2)->clear();
}

void AuditWindow::AdvbnPrintClick()
{
    // Column 0 of row 1 holds a number as soon as there is one finding, so a blank there means an
    // empty list.
    if (sgerror->cells().cellText(0, 1).isEmpty())
        AbortWithHint(QStringLiteral("无可打印的内容"));
    printList();
}

void AuditWindow::AdvbnChkPreClick()
{
    compareLastYear();
    // The result text stays in the panel while the message is up and is cleared once it has been
    // closed.
    statusPanel(2)->clear();
}

// The list shows the findings afterwards; last year's database stays open read-only on ADOConLyear after a
// comparison that ran to its end, and is closed after one that failed.
void AuditWindow::compareLastYear()
{
    // The old list is emptied before anything can fail, so a missing database or a failed
    // comparison leaves it blank instead of showing earlier findings.
    ReportGridModel &list = sgerror->cells();
    for (int row = 2; row < list.rowCount(); ++row)
        list.clearGridRow(row);
    list.setRowCount(2);
    list.clearGridRow(1);

    const QString lastYear = ProgramFolder::yearDatabase(CarryForward::previousYear(gsCurYear));
    if (!QFileInfo(lastYear).isFile())
        AbortWithHint(QStringLiteral("上年数据不存在，不能进行比较"));
    // An earlier comparison that succeeded left this connection open, so it is closed before being
    // opened again.
    frmDM->ADOConLyear.close();
    frmDM->ADOConLyear.open(lastYear, DbConnection::Access::ReadOnly);

    // Declared outside the try block so that the texts outlive the progress window, which is gone
    // before the list is filled or a message is shown.
    QStringList findings;
    try {
        LongRun run;
        // Ten callbacks of 10 steps each add up to this maximum of 100.
        ProgressWindow progress(100);
        findings = LastYearComparison::run(ComparisonRules::of(comparisonVariant()), frmDM->ADOConLyear,
                                           frmDM->ADOConYear, [&progress] { progress.step(10); });
    } catch (const std::exception &) {
        // The exception stops here: the user sees one general message and its own text is not
        // shown.
        frmDM->ADOConLyear.close();
        ShowHintBox(QStringLiteral("比较上年数据失败！"));
        return;
    }

    list.setRowCount(std::max(2, int(findings.size()) + 1));
    for (int n = 1; n <= findings.size(); ++n) {
        // A comparison sets only the first two columns, so clearing the row keeps old text out of
        // the third.
        list.clearGridRow(n);
        list.setCellText(0, n, QString::number(n));
        list.setCellText(1, n, findings[n - 1]);
    }
    fitRowsToTexts();
    const QString done = findings.isEmpty() ? QStringLiteral("比较完成,未出现不同") : QStringLiteral("比较上年数据完成！");
    // Set before the message box so that the panel already shows the result while the message is
    // open.
    statusPanel(2)->setText(done);
    ShowHintBox(done);
}

void AuditWindow::AdvbnOutputClick()
{
    // The dialog starts from the file chosen last in this window, or from the home folder the
    // first time.
    const QString proposed = m_lastFileName.isEmpty() ? QDir::homePath() : m_lastFileName;
    const QString name =
        PickSaveFileName(this, gsCurYear + QStringLiteral("数据输出"), proposed, QStringLiteral("文件类型 (*.TxT)"));
    // An empty name means the dialog was cancelled; the remembered file stays unchanged.
    if (name.isEmpty())
        return;
    // Remembered before writing, so the choice is proposed again even if the write fails.
    m_lastFileName = name;
    AuditListText::write(name, sgerror->cells());
}

void AuditWindow::AdvbnHelpClick()
{
    OpenHelpFile();
}

void AuditWindow::AdvbnExitClick()
{
    close();
}

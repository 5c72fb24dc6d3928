#include "ui/entry/ReportEntryFrame.h"

#include "core/output/WorkbookSave.h"
#include "core/data/ProgramFolder.h"
#include "core/entry/ProjectListImport.h"
#include "core/entry/ProjectListTemplate.h"
#include "core/platform/SheetArea.h"
#include "core/data/ReportCatalog.h"
#include "core/data/TfrmDM.h"
#include "core/entry/EntryTables.h"
#include "core/entry/LegalityCheck.h"
#include "core/entry/ListTableRows.h"
#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"
#include "core/common/QzError.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/YearOptions.h"
#include "core/grid/GridKeys.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/LinePrinter.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/OpenHelpFile.h"
#include "ui/common/LongRun.h"
#include "ui/common/ProgressWindow.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/SortGridRows.h"
#include "ui/common/ToolPictures.h"
#include "ui/entry/ReportTabPage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Marks the window busy for as long as it lives, so that the autosave waits.
class BusyScope
{
public:
    explicit BusyScope(int &counter) : m_counter(counter) { ++m_counter; }
    ~BusyScope() { --m_counter; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    int &m_counter;
};

QFont songTi(int pixelSize)
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

ReportEntryFrame::ReportEntryFrame(const QString &objectName, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("报表录入"));
    setFont(songTi(12));
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // Maximised, the window manager fits the window, frame included, into the screen's work area.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    pgReport = new QTabWidget(this);
    pgReport->setObjectName(QStringLiteral("pgReport"));
    pgReport->setFont(songTi(12));
    pgReport->setUsesScrollButtons(false);
    m_tables = std::make_unique<EntryTables>(frmDM->ADOConYear, gsCurYear, gsDataVersion);
    m_tables->setEditReport([](const QString &text) { ShowHintBox(text); });
    for (int tab = 0; tab < m_tables->count(); ++tab) {
        const ReportTable &t = m_tables->table(tab);
        auto *page = new ReportTabPage(t, m_tables->grid(tab), pgReport);
        pgReport->addTab(page, t.tabCaption);
        m_pages << page;
    }
    pgReport->addTab(createLegalityTab(), QStringLiteral("合法提示"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    layout->addWidget(createToolBar());
    layout->addWidget(pgReport, 1);

    const bool enterDown = YearOptions::enterRunsDown(frmDM->ADOConYear);
    for (int tab = 0; tab < m_pages.size(); ++tab) {
        ReportGrid *g = m_pages[tab]->grid();
        const GridOptions options = m_tables->routines(tab).gridOptions();
        const bool listTable = m_tables->routines(tab).listDescription() != nullptr;
        g->setKeyLayout({.listTable = listTable, .enterDown = enterDown});
        if (listTable)
            g->setLineAdder([this, tab] { return addLineByTab(tab); });
        g->setRowSizing(options.rowSizing);
        g->setRowsGrowWithText(options.rowsGrowWithText);
        g->setScrollBarsAlwaysShown(options.scrollBarsAlwaysShown);
        const ListTableDescription *list = m_tables->routines(tab).listDescription();
        if (list && list->freezesProjectColumns)
            connectFrozenColumnSwitch(g);
        if (list && list->importsProjectList())
            connectProjectListButtons(tab);
    }
    // Edits recompute the table on the front tab only.
    m_tables->setActiveTable(pgReport->currentIndex());
    connect(pgReport, &QTabWidget::currentChanged, this, [this](int index) {
        m_tables->setActiveTable(index);
        if (!m_pageByCode)
            pgReportChange(index);
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &ReportEntryFrame::Timer1Timer);

    FormCreate();
}

ReportEntryFrame::~ReportEntryFrame()
{
    // The grids show the document's models: they go before it.
    delete pgReport;
}

QWidget *ReportEntryFrame::createToolBar()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    const auto button = [&](const char *name, const QString &caption, const QString &picture) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(ToolPicture(picture));
        b->setIconSize(QSize(16, 16));
        row->addWidget(b);
        return b;
    };
    connectCommand(button("AdvbnReportW", QStringLiteral("列宽保存"), QStringLiteral("widths")),
                   &ReportEntryFrame::AdvbnReportWClick);
    // The row and sort commands act on the list tables' grids.
    m_rowButtons << button("AdvbnInsertRow", QStringLiteral("插行"), QStringLiteral("insert_row"))
                 << button("AdvbnAddRow", QStringLiteral("增行"), QStringLiteral("add_row"))
                 << button("AdvbnDelRow", QStringLiteral("删行"), QStringLiteral("delete_row"));
    m_sortButtons << button("AdvbnARow", QStringLiteral("升序"), QStringLiteral("ascending"))
                  << button("AdvbnDRow", QStringLiteral("降序"), QStringLiteral("descending"));
    connectCommand(m_rowButtons[0], &ReportEntryFrame::AdvbnInsertRowClick);
    connectCommand(m_rowButtons[1], &ReportEntryFrame::AdvbnAddRowClick);
    connectCommand(m_rowButtons[2], &ReportEntryFrame::AdvbnDelRowClick);
    connectCommand(m_sortButtons[0], &ReportEntryFrame::AdvbnARowClick);
    connectCommand(m_sortButtons[1], &ReportEntryFrame::AdvbnDRowClick);
    m_save = button("AdvbnSave", QStringLiteral("保存"), QStringLiteral("save"));
    connectCommand(m_save, &ReportEntryFrame::AdvbnSaveClick);
    connectCommand(button("AdvbnPrint", QStringLiteral("打印"), QStringLiteral("print")),
                   &ReportEntryFrame::AdvbnPrintClick);
    m_audit = button("AdvbnCheck", QStringLiteral("审核"), QStringLiteral("audit"));
    connectCommand(m_audit, &ReportEntryFrame::AdvbnCheckClick);
    connectCommand(button("AdvbnHelp", QStringLiteral("帮助"), QStringLiteral("help")), &ReportEntryFrame::AdvbnHelpClick);
    connectCommand(button("AdvbnExit", QStringLiteral("退出"), QStringLiteral("exit")), &ReportEntryFrame::AdvbnExitClick);
    row->addStretch(1);
    if (m_tables->layout() == ReportLayout::Layout2010) {
        // A marker only: it carries no action.
        auto *marker = new QRadioButton(QStringLiteral("老版本数据"), panel);
        marker->setObjectName(QStringLiteral("RadioButton1"));
        marker->setFont(songTi(19));
        marker->setFocusPolicy(Qt::NoFocus);
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->setStyleSheet(QStringLiteral("QRadioButton { background-color: red; }"));
        marker->setVisible(m_tables->isOldVersionData());
        row->addWidget(marker);
    }
    return panel;
}

QWidget *ReportEntryFrame::createLegalityTab()
{
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("tbsErr"));
    auto *panel = new QWidget(tab);
    auto *buttons = new QHBoxLayout(panel);
    auto *print = new QPushButton(QStringLiteral("打印"), panel);
    print->setObjectName(QStringLiteral("bbnPrintErr"));
    connectCommand(print, &ReportEntryFrame::bbnPrintErrClick);
    auto *hide = new QPushButton(QStringLiteral("隐藏"), panel);
    hide->setObjectName(QStringLiteral("bbnHide"));
    connectCommand(hide, &ReportEntryFrame::bbnHideClick);
    buttons->addWidget(print);
    buttons->addWidget(hide);
    buttons->addStretch(1);
    Memo = new QPlainTextEdit(tab);
    Memo->setObjectName(QStringLiteral("Memo"));
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addWidget(Memo, 1);
    return tab;
}

void ReportEntryFrame::connectCommand(QPushButton *button, void (ReportEntryFrame::*handler)())
{
    connect(button, &QPushButton::clicked, this, [this, handler] {
        BusyScope busy(m_busy);
        RunCommand([&] { (this->*handler)(); });
    });
}

ReportGrid *ReportEntryFrame::grid(int tab) const
{
    return tab >= 0 && tab < m_pages.size() ? m_pages[tab]->grid() : nullptr;
}

int ReportEntryFrame::legalityTab() const
{
    return ReportCatalog::legalityTab(m_tables->layout());
}

int ReportEntryFrame::tabOf(ReportTableId id) const
{
    return ReportCatalog::indexOf(m_tables->layout(), id);
}

int ReportEntryFrame::activeTab() const
{
    return pgReport->currentIndex();
}

QWidget *ReportEntryFrame::lastingOwner()
{
    return parentWidget() ? parentWidget() : this;
}

void ReportEntryFrame::FormCreate()
{
    for (ReportTabPage *page : m_pages)
        page->showHeaderTexts(m_tables->year().yearText);
    // A creation that stops early leaves the window open with what was done; storing stays refused.
    if (RunCommand([this] { m_tables->addColumnsAndLayOut(); }))
        LoadAllTables();
    for (QPushButton *b : m_rowButtons + m_sortButtons)
        b->setEnabled(false);
    if (m_tables->isOldVersionData()) {
        m_save->setEnabled(false);
        m_audit->setEnabled(false);
    }
    m_ticks.reset();
    activatePage(0);
    hideLegalityTab();
    Timer1->start();
}

void ReportEntryFrame::LoadAllTables()
{
    BusyScope busy(m_busy);
    EntryOutcome outcome;
    if (m_tables->loadShowsProgress()) {
        ProgressWindow progress(m_tables->progressMaximum());
        outcome = m_tables->loadAll([&] { progress.step(EntryTables::ProgressStep); });
    } else {
        outcome = m_tables->loadAll({});
    }
    for (ReportTabPage *page : m_pages)
        page->grid()->growRowsToText();
    // A failure, or the stored values that a cell shows otherwise.
    if (!outcome.message.isEmpty())
        ShowHintBox(outcome.message, outcome.details);
}

bool ReportEntryFrame::SaveAllTables(bool tellRefusal)
{
    BusyScope busy(m_busy);
    for (ReportTabPage *page : m_pages)
        page->grid()->commitOpenEditor();
    EntryOutcome outcome;
    {
        ProgressWindow progress(m_tables->progressMaximum());
        outcome = m_tables->saveAll([&] { progress.step(EntryTables::ProgressStep); });
    }
    if (!outcome.ok && tellRefusal) {
        // The user sees the cell the refusal names behind the box, and the next keys go to it.
        if (outcome.cell)
            showCell(outcome.cell->tab, outcome.cell->column, outcome.cell->row);
        ShowHintBox(outcome.message, outcome.details);
    }
    return outcome.ok;
}

void ReportEntryFrame::showCell(int tab, int column, int row)
{
    ReportGrid *g = grid(tab);
    if (!g)
        return;
    // As if the user picked the tab: the row and sort buttons follow it.
    pgReport->setCurrentIndex(tab);
    const ListTableDescription *list = m_tables->routines(tab).listDescription();
    if (list && list->freezesProjectColumns)
        freezeProjectColumns(g, column);
    g->selectCell(column, row);
    g->setFocus();
    activateWindow(); // the progress window had the keyboard
}

void ReportEntryFrame::RecalcActiveTable()
{
    m_tables->recompute(pgReport->currentIndex());
}

bool ReportEntryFrame::CheckLegality(bool showFindings)
{
    BusyScope busy(m_busy);
    Memo->clear();
    const int active = pgReport->currentIndex();
    QList<LegalityFinding> found;
    const auto fillMemo = [&] {
        Memo->setPlainText(LegalityCheck::memoLines(found, gsCurYear).join(QLatin1Char('\n')));
    };
    try {
        // The rules of the document's own tables, for its layout and data version.
        LegalityCheck::findings(*m_tables, found);
    } catch (...) {
        // A cell the check cannot read ends it: the memo keeps what was found before, the tab stays as it was.
        fillMemo();
        throw;
    }
    if (!found.isEmpty()) {
        fillMemo();
        m_pageByCode = true;
        pgReport->setTabVisible(legalityTab(), true);
        m_pageByCode = false;
        if (showFindings) {
            activatePage(legalityTab());
            repaint();
        }
        return false;
    }
    activatePage(active);
    hideLegalityTab();
    return true;
}

void ReportEntryFrame::Timer1Timer()
{
    if (m_tables->isOldVersionData())
        return;
    // An interval that falls due while a figure is being typed waits until its editor closes.
    bool editing = false;
    for (ReportTabPage *page : m_pages)
        editing = editing || page->grid()->openEditor();
    if (!m_ticks.tick(gnInterval, m_busy > 0 || editing))
        return;
    BusyScope busy(m_busy);
    // The user goes on typing where they are: the tab, the cell and the keyboard focus stay; findings show on the
    // 合法提示 tab without bringing it to the front, and a save refused waits for the next 保存 to be told.
    QPointer<QWidget> focus = QApplication::focusWidget();
    RunCommand([this] {
        if (CheckLegality(false))
            SaveAllTables(false);
    });
    if (focus && QApplication::focusWidget() != focus) {
        focus->activateWindow(); // the progress window had the keyboard
        focus->setFocus();
    }
}

void ReportEntryFrame::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

void ReportEntryFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ReportEntryFrame::FormCloseQuery()
{
    if (m_tables->isOldVersionData())
        return true;
    BusyScope busy(m_busy);
    const auto answer = ConfirmBox(QStringLiteral("要保存报表么？"), QMessageBox::Ok | QMessageBox::Cancel,
                                   QMessageBox::Warning, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return true;
    // A save that fails keeps the window open with what was typed.
    return SaveAllTables();
}

void ReportEntryFrame::pgReportChange(int index)
{
    if (m_tables->isOldVersionData())
        return;
    const ListTableDescription *list = index >= 0 && index < m_tables->count() ? m_tables->routines(index).listDescription() : nullptr;
    for (QPushButton *b : m_rowButtons)
        b->setEnabled(list != nullptr);
    for (QPushButton *b : m_sortButtons)
        b->setEnabled(list && list->sortable);
}

void ReportEntryFrame::activatePage(int index)
{
    // Pages switched by the program leave the buttons as the user's last pick set them.
    m_pageByCode = true;
    pgReport->setCurrentIndex(index);
    m_pageByCode = false;
}

void ReportEntryFrame::AdvbnReportWClick()
{
    m_tables->saveColumnWidths();
}

const ListTableDescription *ReportEntryFrame::activeList() const
{
    const int tab = pgReport->currentIndex();
    return tab >= 0 && tab < m_tables->count() ? m_tables->routines(tab).listDescription() : nullptr;
}

void ReportEntryFrame::connectProjectListButtons(int tab)
{
    const auto [model, import] = m_pages[tab]->addProjectListButtons();
    const auto run = [this, tab](void (ReportEntryFrame::*handler)(int)) {
        BusyScope busy(m_busy);
        RunCommand([&] { (this->*handler)(tab); });
    };
    connect(model, &QPushButton::clicked, this, [run] { run(&ReportEntryFrame::bbnmodel3Click); });
    connect(import, &QPushButton::clicked, this, [run] { run(&ReportEntryFrame::bbnInRecord3Click); });
}

void ReportEntryFrame::bbnmodel3Click(int tab)
{
    const ProjectListTemplate &workbook = *m_tables->routines(tab).listDescription()->projectList;
    const QString offered = workbook.offeredName(gsCurYear, gsUnitName);
    // The dialog asks before it replaces a file: a filled list may carry the offered name.
    const QString name = PickSaveFileName(this, gsCurYear + QStringLiteral("表3格式"),
                                          QDir(QDir::homePath()).filePath(offered),
                                          QStringLiteral("文件类型 (*.xls)"), true);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).fileName().isEmpty())
        AbortWithHint(QStringLiteral("没有录入的文件名称，请录入文件名称"));
    WorkbookSave::place(ProgramFolder::dataFile(workbook.fileName()), name);
    ShowHintBox(QStringLiteral("输出完成！\n\r文件在\"") + name + QStringLiteral("\"\n\r中请查看"));
}

void ReportEntryFrame::bbnInRecord3Click(int tab)
{
    const QString name = PickOpenFileName(this, QStringLiteral("追加导入项目信息"), QDir::homePath(),
                                          QStringLiteral("excel (*.xls *.XLS)"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).fileName().isEmpty())
        AbortWithHint(QStringLiteral("文件来源没有选择，请选择"));
    // A long list takes a while: the office starts, reads the workbook, and the lines are converted and summed.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ProgressWindow progress(3);
    // Held until the grid is complete: appending and summing tens of thousands of lines takes a while too, and a
    // click meanwhile would start a command on a half-filled grid.
    LongRun run;
    const SheetArea area = ProjectListImport::readWorkbook(name, [&] { progress.step(); });
    progress.step();
    grid(tab)->commitOpenEditor();
    m_tables->appendProjectList(tab, area);
    progress.step();
}

void ReportEntryFrame::AdvbnAddRowClick()
{
    if (!activeList())
        return;
    const int tab = pgReport->currentIndex();
    ReportGrid *g = grid(tab);
    g->commitOpenEditor();
    m_tables->appendLine(tab);
    selectLineStart(g, g->cells().rowCount() - 1);
}

bool ReportEntryFrame::addLineByTab(int tab)
{
    if (m_tables->isOldVersionData())
        return false;
    try {
        m_tables->appendLine(tab);
    } catch (const QzError &) {
        return false; // the table is full: the key is refused
    }
    return true;
}

void ReportEntryFrame::selectLineStart(ReportGrid *g, int row)
{
    // The next figure typed goes into the line's first cell that takes typing.
    if (const std::optional<QPoint> first = GridKeys::firstOfRow(g->cells(), row)) {
        freezeProjectColumns(g, first->x());
        g->selectCell(first->x(), first->y());
    }
    g->setFocus();
}

void ReportEntryFrame::AdvbnInsertRowClick()
{
    const ListTableDescription *list = activeList();
    if (!list)
        return;
    const int tab = pgReport->currentIndex();
    ReportGrid *g = grid(tab);
    g->commitOpenEditor();
    selectLineStart(g, m_tables->insertLine(tab, g->currentRow()));
}

void ReportEntryFrame::AdvbnDelRowClick()
{
    if (!activeList())
        return;
    const int tab = pgReport->currentIndex();
    ReportGrid *g = grid(tab);
    g->commitOpenEditor();
    const int row = g->currentRow();
    const int column = g->currentColumn();
    // The totals no longer count the removed line; those written before an unreadable text keep their values.
    QString told;
    if (!m_tables->removeLine(tab, row, told))
        AbortWithHint(QStringLiteral("请选择正确的删除位置！"));
    // The current cell stays on its row, which now holds the next line, or on the new last line.
    g->selectCell(column, std::min(row, g->cells().rowCount() - 1));
    if (!told.isEmpty())
        ShowHintBox(told);
}

void ReportEntryFrame::AdvbnARowClick()
{
    sortActiveTable(true);
}

void ReportEntryFrame::AdvbnDRowClick()
{
    sortActiveTable(false);
}

void ReportEntryFrame::sortActiveTable(bool ascending)
{
    const ListTableDescription *list = activeList();
    if (!list || !list->sortable)
        return;
    const int tab = pgReport->currentIndex();
    grid(tab)->commitOpenEditor();
    RunGridSort([&] { m_tables->sortLines(tab, ascending); });
}

void ReportEntryFrame::connectFrozenColumnSwitch(ReportGrid *grid)
{
    const auto freeze = [grid](int column, int) { freezeProjectColumns(grid, column); };
    connect(grid, &ReportGrid::cellClicked, this, freeze);
    connect(grid, &ReportGrid::cellChanging, this, freeze);
}

void ReportEntryFrame::freezeProjectColumns(ReportGrid *grid, int column)
{
    // Columns 0 to 2 leave only 行次 frozen, so that 项目号 and 项目名称 can be selected.
    grid->cells().setFixedColumns(column > 2 ? 3 : 1);
}

void ReportEntryFrame::AdvbnHelpClick()
{
    OpenHelpFile();
}

void ReportEntryFrame::AdvbnExitClick()
{
    close();
}

void ReportEntryFrame::bbnPrintErrClick()
{
    // What the memo holds, typed lines included; an empty memo prints one empty page.
    LinePrinter::printOnDefault(Memo->toPlainText().split(QLatin1Char('\n')), QFont());
}

void ReportEntryFrame::printFindings(QPrinter &printer) const
{
    LinePrinter::print(printer, Memo->toPlainText().split(QLatin1Char('\n')), QFont());
}

void ReportEntryFrame::bbnHideClick()
{
    activatePage(0);
    hideLegalityTab();
}

void ReportEntryFrame::hideLegalityTab()
{
    // Hiding the active tab moves to another one, which is no pick of the user's either.
    m_pageByCode = true;
    pgReport->setTabVisible(legalityTab(), false);
    m_pageByCode = false;
}

#pragma once

#include "core/data/ReportTableId.h"
#include "core/entry/AutosaveCounter.h"

#include <QDialog>
#include <QList>
#include <memory>

class EntryTables;
struct ListTableDescription;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTimer;
class ReportGrid;
class ReportTabPage;

// What both entry windows share: one tab per report table of the year's layout in report order and a last tab,
// 合法提示, with the findings of the legality check; the toolbar, the autosave clock, the close question, the row
// and sort commands of the list tables and the saved column widths. Creation lays out and loads every table;
// 保存, the autosave clock and OK to the close question store them all in one transaction. The grids show the
// entry document, which holds the only copy of what was typed since the last save.
//
// Old-version data is only shown: typing is possible, but nothing is recomputed or stored, the clock does not
// count, closing asks nothing, and 保存, 审核 and the row and sort buttons stay off.
class ReportEntryFrame : public QDialog
{
    Q_OBJECT

public:
    ~ReportEntryFrame() override;

    void LoadAllTables();
    // Stores every table; reports its failures itself, a refusal for one cell with that cell selected on its
    // tab (tellRefusal false: a refusal is not told and nothing moves). True when the tables were stored.
    bool SaveAllTables(bool tellRefusal = true);
    // Recomputes the table on the active tab; an unreadable cell text throws.
    void RecalcActiveTable();
    // True when the check finds nothing; findings fill the memo and bring 合法提示 to the front (showFindings
    // false: the tab shows among the others and the front tab stays).
    bool CheckLegality(bool showFindings = true);
    // The clock's handler, every 10 seconds.
    void Timer1Timer();
    // The memo's lines as they stand, in the font the printer starts with.
    void printFindings(QPrinter &printer) const;

    EntryTables &tables() const { return *m_tables; }
    ReportGrid *grid(int tab) const;
    int legalityTab() const;
    // The tab of a table of the year's layout; -1 when the layout has none.
    int tabOf(ReportTableId id) const;

protected:
    // objectName: the window's class name, which its tests and the window factory know it by.
    ReportEntryFrame(const QString &objectName, QWidget *parent);

    // Both ways of closing (退出 and the close box) ask the close question first.
    void reject() override;
    // Escape belongs to the grids, where it cancels an open editor: it never closes the window.
    void keyPressEvent(QKeyEvent *event) override;

    // The commands in which the two windows differ.
    virtual void AdvbnSaveClick() = 0;
    virtual void AdvbnPrintClick() = 0;
    virtual void AdvbnCheckClick() = 0;

    int activeTab() const;
    // The owner of the windows that stay until the program ends: the window that opened this one.
    QWidget *lastingOwner();

private:
    QWidget *createToolBar();
    QWidget *createLegalityTab();
    void FormCreate();
    bool FormCloseQuery();
    void pgReportChange(int index);
    void activatePage(int index);
    void hideLegalityTab();
    // A toolbar command: runs as a command of the message loop, and keeps the autosave off while it runs.
    void connectCommand(QPushButton *button, void (ReportEntryFrame::*handler)());

    void AdvbnReportWClick();
    void AdvbnAddRowClick();
    // Tab on from the last cell of the list's last line: a line more, unless the table is full.
    bool addLineByTab(int tab);
    // The current cell on the row's first cell that takes typing, the keyboard focus on the grid.
    static void selectLineStart(ReportGrid *g, int row);
    void AdvbnInsertRowClick();
    void AdvbnDelRowClick();
    void AdvbnARowClick();
    void AdvbnDRowClick();
    void sortActiveTable(bool ascending);
    // The description of the list table on the active tab; none on a fixed form.
    const ListTableDescription *activeList() const;
    // The tables that say so keep 行次, 项目号 and 项目名称 frozen while the user works right of them.
    void connectFrozenColumnSwitch(ReportGrid *grid);
    static void freezeProjectColumns(ReportGrid *grid, int column);
    // Brings the tab to the front as the user's pick would and selects the cell, the keyboard focus on its grid.
    void showCell(int tab, int column, int row);
    // 导出模板 and 追加导入项目信息 of the project tables; tab is the tab of the button pressed.
    void connectProjectListButtons(int tab);
    void bbnmodel3Click(int tab);
    void bbnInRecord3Click(int tab);
    void AdvbnHelpClick();
    void AdvbnExitClick();
    void bbnPrintErrClick();
    void bbnHideClick();

    std::unique_ptr<EntryTables> m_tables;
    QTabWidget *pgReport = nullptr;
    QList<ReportTabPage *> m_pages;
    QPlainTextEdit *Memo = nullptr;
    QList<QPushButton *> m_rowButtons;  // 插行, 增行, 删行
    QList<QPushButton *> m_sortButtons; // 升序, 降序
    QPushButton *m_save = nullptr;
    QPushButton *m_audit = nullptr;
    QTimer *Timer1 = nullptr;
    AutosaveCounter m_ticks;
    int m_busy = 0; // saves, checks and boxes or windows of this window under way
    bool m_pageByCode = false;
};

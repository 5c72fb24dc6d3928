#pragma once

#include "core/entry/AutosaveCounter.h"

#include <QDialog>
#include <QList>
#include <memory>

class EntryTables;
struct ListTableDescription;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class ReportGrid;
class ReportTabPage;

// The entry window of the 2011-onward layout: one tab per report table in report order, and a twelfth tab,
// 合法提示, with the findings of the legality check. Creation adds the columns an older year database lacks,
// lays out and loads every table; 保存, the autosave clock and OK to the close question store them all in one
// transaction. Its grids show the entry document, which holds the only copy of what was typed since the last save.
class TfrmInReport : public QDialog
{
    Q_OBJECT

public:
    static constexpr int LegalityTab = 11;

    explicit TfrmInReport(QWidget *parent = nullptr);
    ~TfrmInReport() override;

    void LoadAllTables();
    // Stores every table; reports its failures itself. True when the tables were stored.
    bool SaveAllTables();
    // Recomputes the table on the active tab; an unreadable cell text throws.
    void RecalcActiveTable();
    // True when the check finds nothing; findings fill the memo and bring 合法提示 to the front.
    bool CheckLegality();
    // The clock's handler, every 10 seconds.
    void Timer1Timer();

    EntryTables &tables() const { return *m_tables; }
    ReportGrid *grid(int tab) const;

protected:
    // Every way of closing (退出, the close box, Escape) asks the close question first.
    void reject() override;

private:
    QWidget *createToolBar();
    QWidget *createLegalityTab();
    void FormCreate();
    bool FormCloseQuery();
    void pgReportChange(int index);
    void activatePage(int index);
    void hideLegalityTab();
    // A toolbar command: runs as a command of the message loop, and keeps the autosave off while it runs.
    void connectCommand(QPushButton *button, void (TfrmInReport::*handler)());

    void AdvbnReportWClick();
    void AdvbnAddRowClick();
    void AdvbnInsertRowClick();
    void AdvbnDelRowClick();
    void AdvbnARowClick();
    void AdvbnDRowClick();
    void sortActiveTable(bool ascending);
    // The description of the list table on the active tab; none on a fixed form.
    const ListTableDescription *activeList() const;
    // The tables that say so keep 行次, 项目号 and 项目名称 frozen while the user works right of them.
    void connectFrozenColumnSwitch(ReportGrid *grid);
    // 导出模板 and 追加导入项目信息 of the project tables; tab is the tab of the button pressed.
    void connectProjectListButtons(int tab);
    void bbnmodel3Click(int tab);
    void bbnInRecord3Click(int tab);
    void AdvbnSaveClick();
    void AdvbnPrintClick();
    void AdvbnCheckClick();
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
    QTimer *Timer1 = nullptr;
    AutosaveCounter m_ticks;
    int m_busy = 0; // saves, checks and boxes or windows of this window under way
    bool m_pageByCode = false;
};

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class ReportGrid;

// The audit window of both layouts: the button row, the result list sgerror and the status bar. It lists the
// failed rules stored in tblAuditing when it opens, writes the list to a text file, opens help and closes; each
// layout's window adds its audit run (and, later, the comparison with last year and the print).
class AuditWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AuditWindow(const QString &className, QWidget *parent = nullptr);

    ReportGrid *resultList() const { return sgerror; }

    // Runs the year's audit over the stored tables and lists its failed rules. Throws when a statement fails:
    // the stored results and the list stay as they were.
    virtual void AdvbnChickClick() = 0;

protected:
    // Fills the list with the failed rules stored in tblAuditing; returns how many there are. Without any, the
    // list holds its caption row and one empty row.
    int listFailedRules();
    QLabel *statusPanel(int number) const;

    void showEvent(QShowEvent *event) override;

    QPushButton *AdvbnExit;
    QPushButton *AdvbnPrint;
    QPushButton *AdvbnChick;
    QPushButton *AdvbnHelp;
    QPushButton *AdvbnChkPre;
    QPushButton *AdvbnOutput;
    ReportGrid *sgerror;
    QStatusBar *StatusBar1;

private:
    void FormCreate();
    void FormShow();
    void AdvbnOutputClick();
    void AdvbnHelpClick();
    void AdvbnExitClick();

    QLabel *m_panels[2];
    QString m_lastFileName; // offered again by the next 输出 of this window
};

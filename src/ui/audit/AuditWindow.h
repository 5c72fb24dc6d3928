#pragma once

#include "core/audit/AuditRunContext.h"
#include "core/audit/AuditScript.h"
#include "core/data/ReportVariantTraits.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;
class ReportGrid;

// The audit window of both layouts: the button row, the result list sgerror and the status bar. It lists the
// failed rules stored in tblAuditing when it opens, compares with last year, writes the list to a text file,
// refuses to print an empty list, opens help and closes; each layout's window adds its audit run, its comparison
// variant and its print.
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
    // Runs the script behind a progress window (freed also when the run fails), lists the failed rules, says so
    // when none failed, and empties the second status panel.
    void runAudit(const std::function<AuditScript(const AuditRunContext &)> &script);
    virtual ComparisonVariant comparisonVariant() const = 0;
    // Prints the list, which holds at least one row.
    virtual void printList() = 0;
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
    void AdvbnPrintClick();
    void AdvbnChkPreClick();
    void compareLastYear();
    void fitRowsToTexts();
    void AdvbnOutputClick();
    void AdvbnHelpClick();
    void AdvbnExitClick();

    QLabel *m_panels[2];
    QString m_lastFileName; // offered again by the next 输出 of this window
};

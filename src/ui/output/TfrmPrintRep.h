#pragma once

#include "core/output/PrintRun.h"

#include <QDialog>

class QListWidget;
class QToolButton;
class QPushButton;

// The print dialog of the 2011-onward reports: the twelve items (the report tables and the cover) to tick,
// printed or previewed through the year's report template.
class TfrmPrintRep : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPrintRep(QWidget *parent = nullptr);

    // The item ticked when the dialog is shown (the entry window passes its active tab).
    int nTableIndex = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void setAllTicked(bool ticked);
    void PrintTables(PrintRun::Mode mode);

    QListWidget *chklb = nullptr;
    QToolButton *AdvbnPrintA = nullptr;
    QToolButton *AdvbnPrintView = nullptr;
    QPushButton *AdvbnselAll = nullptr;
    QPushButton *AdvbnDelAll = nullptr;
    QToolButton *AdvbnClose = nullptr;
};

#pragma once

#include "core/data/ReportLayout.h"
#include "core/output/PrintRun.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QToolButton;

// What the print dialogs share: the items of the year's layout to tick (the report tables and the cover),
// 全部选中 and 全部取消, the item nTableIndex alone ticked when the dialog is opened (not when the window
// system shows it again after minimising), and the print or preview of the ticked items, after which the dialog
// stays open as it was. The dialogs place the buttons.
class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    // The item ticked when the dialog is shown (the entry window passes its active tab).
    int nTableIndex = 0;

protected:
    // coverPreview: a preview with the cover ticked also saves the workbook as filled up to the cover.
    PrintDialog(QWidget *parent, const QString &name, ReportLayout layout, bool coverPreview);

    void showEvent(QShowEvent *event) override;
    // The dialog cannot be minimised: it is restored at once, with its owners.
    void changeEvent(QEvent *event) override;
    // Esc leaves the dialog open: it closes by its button or its close box.
    void keyPressEvent(QKeyEvent *event) override;

    QListWidget *chklb = nullptr;
    QToolButton *AdvbnPrintA = nullptr;
    QToolButton *AdvbnPrintView = nullptr;
    QPushButton *AdvbnselAll = nullptr;
    QPushButton *AdvbnDelAll = nullptr;
    QToolButton *AdvbnClose = nullptr;

private:
    void FormShow();
    void setAllTicked(bool ticked);
    void PrintTables(PrintRun::Mode mode);

    bool m_coverPreview;
};

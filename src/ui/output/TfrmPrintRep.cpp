/*
 * Sets up the shared print dialog for Layout2011 without the cover preview file, and places its
 * buttons in a column right of the list.
 */
#include "ui/output/TfrmPrintRep.h"

#include <QPushButton>
#include <QToolButton>

TfrmPrintRep::TfrmPrintRep(QWidget *parent)
    : PrintDialog(parent, QStringLiteral("TfrmPrintRep"), ReportLayout::Layout2011, false)
{
    setFixedSize(440, 347);
    AdvbnPrintA->setGeometry(330, 17, 100, 80);
    AdvbnPrintView->setGeometry(330, 106, 100, 81);
    AdvbnselAll->setGeometry(330, 195, 100, 24);
    AdvbnDelAll->setGeometry(330, 228, 100, 24);
    AdvbnClose->setGeometry(330, 264, 100, 71);
}

/*
 * Sets up the shared print dialog for Layout2010 with the cover preview file, and keeps the
 * keyboard focus on the list.
 */
#include "ui/output/TfrmPrintRepO.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

TfrmPrintRepO::TfrmPrintRepO(QWidget *parent)
    : PrintDialog(parent, QStringLiteral("TfrmPrintRepO"), ReportLayout::Layout2010, true)
{
    setFixedSize(449, 349);
    // Replaces the object name given by the base class, so a lookup by name must use this one.
    AdvbnPrintView->setObjectName(QStringLiteral("AdvGlowButton1"));
    AdvbnPrintA->setGeometry(330, 17, 100, 60);
    AdvbnPrintView->setGeometry(330, 80, 100, 60);
    AdvbnselAll->setGeometry(330, 143, 100, 24);
    AdvbnDelAll->setGeometry(330, 170, 100, 24);
    AdvbnClose->setGeometry(330, 198, 100, 60);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{AdvbnPrintA, AdvbnPrintView, AdvbnselAll,
                                                                            AdvbnDelAll, AdvbnClose})
        button->setFocusPolicy(Qt::NoFocus);
    chklb->setFocus();
}

void TfrmPrintRepO::keyPressEvent(QKeyEvent *event)
{
    // No button is the default one.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Accepted, so the key goes no further. Enter on the number pad carries
            // KeypadModifier, hence the test for it above; with Ctrl or Alt the key still reaches
            // the base class.
            event->accept();
            return;
        }
    PrintDialog::keyPressEvent(event);
}

/*
 * Shows a PDF in a dialog that scrolls through its pages and can print it. The constructor loads
 * the file for the view, but each print hands the path on again, not the loaded document, so the
 * file must stay in place while the dialog is open. showModal builds, runs and destroys the dialog
 * in one blocking call.
 */
#include "platform/uno/PdfPreviewWindow.h"

#include "core/common/AppTexts.h"
#include "platform/uno/PdfPrinting.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

PdfPreviewWindow::PdfPreviewWindow(const QString &pdfPath, const QString &title, const QString &jobName,
                                   QWidget *parent)
    : QDialog(parent), m_pdfPath(pdfPath), m_jobName(jobName), m_document(new QPdfDocument(this)),
      m_view(new QPdfView(this))
{
    setObjectName(QStringLiteral("pdfPreviewWindow"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_document->load(pdfPath);
    m_view->setObjectName(QStringLiteral("pdfView"));
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *printButton = buttons->addButton(QStringLiteral("打印"), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("printButton"));
    // Push buttons in a dialog are auto-default; without this, Enter could start a print.
    printButton->setAutoDefault(false);
    connect(printButton, &QPushButton::clicked, this, &PdfPreviewWindow::print);
    QPushButton *closeButton = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(buttons);
    // Takes 80% of the usable screen: 1920x1040 gives 1536x832.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 0.8);
}

int PdfPreviewWindow::pageCount() const
{
    return m_document->pageCount();
}

void PdfPreviewWindow::print()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = printPdf(m_pdfPath, m_jobName);
    // Restored before the message box, which would otherwise show the wait cursor. An empty
    // failure text means success.
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        QMessageBox::warning(this, AppTexts::appTitle, QStringLiteral("无法打印：") + failure);
}

void PdfPreviewWindow::showModal(const QString &pdfPath, const QString &title, const QString &jobName)
{
    // Override cursors stack: the arrow covers a caller's wait cursor while the user works in the
    // dialog, and the guard pops it on every exit, exceptions included, so the caller's cursor
    // returns.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore = qScopeGuard([waiting] {
        if (waiting)
            QApplication::restoreOverrideCursor();
    });
    PdfPreviewWindow window(pdfPath, title, jobName);
    window.exec();
}

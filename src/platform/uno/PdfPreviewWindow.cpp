#include "platform/uno/PdfPreviewWindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

PdfPreviewWindow::PdfPreviewWindow(const QString &pdfPath, const QString &title, QWidget *parent)
    : QDialog(parent), m_document(new QPdfDocument(this)), m_view(new QPdfView(this))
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
    QPushButton *closeButton = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(buttons);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 0.8);
}

int PdfPreviewWindow::pageCount() const
{
    return m_document->pageCount();
}

void PdfPreviewWindow::showModal(const QString &pdfPath, const QString &title)
{
    PdfPreviewWindow window(pdfPath, title);
    window.exec();
}

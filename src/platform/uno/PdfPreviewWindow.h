#pragma once

#include <QDialog>

class QPdfDocument;
class QPdfView;

// The program's print preview: the pages of a PDF file in a modal window, one below the other.
class PdfPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    PdfPreviewWindow(const QString &pdfPath, const QString &title, QWidget *parent = nullptr);
    int pageCount() const;

    // Shows a PDF modally and returns when the window is closed.
    static void showModal(const QString &pdfPath, const QString &title);

private:
    QPdfDocument *m_document;
    QPdfView *m_view;
};

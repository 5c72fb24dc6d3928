#pragma once

#include <QDialog>

class QPdfDocument;
class QPdfView;

// The program's print preview: the pages of a PDF file in a modal window, one below the other, as wide as the
// window. 打印 sends them to the default printer as a job of the name given; 关闭 closes the window.
class PdfPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    PdfPreviewWindow(const QString &pdfPath, const QString &title, const QString &jobName, QWidget *parent = nullptr);
    int pageCount() const;

    // Shows a PDF modally and returns when the window is closed. A wait cursor of the run that opened it gives
    // way to the ordinary one meanwhile.
    static void showModal(const QString &pdfPath, const QString &title, const QString &jobName);

private:
    void print();

    QString m_pdfPath;
    QString m_jobName;
    QPdfDocument *m_document;
    QPdfView *m_view;
};

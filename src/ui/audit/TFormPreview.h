#pragma once

#include <QList>
#include <QPrintPreviewDialog>
#include <QStringList>

#include <memory>

class DataSet;
class QFont;
class QPaintDevice;
class QPainter;
class QPrinter;

// The preview of the through-2010 audit list ("报表预览"): the dataset's rows as a banded report on A4 portrait
// pages with 10 mm margins, a column header band above the detail bands of every page, the columns as wide as
// the list's, as many as fit the band. A detail band is 30 pixels high, or as high as its longest text wrapped in
// its column. From it the user prints, as the job AuditListWorkbook::jobName.
class TFormPreview : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    TFormPreview(const DataSet &rows, QList<int> columnWidths, QStringList captions, QWidget *parent = nullptr);
    ~TFormPreview() override;

    // Paints every page on a printer set up like the preview's (the preview itself, a print, a PDF file).
    void paintReport(QPrinter *printer) const;
    // Sets a printer up as the report's pages are: A4, portrait, 10 mm margins, and names its job.
    static void FormCreate(QPrinter &printer);

private:
    // The font of every text of the report, sized in the report's pixels (a 96 dpi screen's).
    static QFont reportFont();
    // The height of the detail band of a row's texts, in the report's pixels, measured as on that device.
    int detailHeight(const QStringList &texts, int bandWidth, QPaintDevice *device) const;
    void paintBand(QPainter &painter, int top, int height, int bandWidth, const QStringList &texts, bool header) const;

    std::unique_ptr<QPrinter> m_printer;
    const DataSet &m_rows;
    QList<int> m_widths;
    QStringList m_captions;
};

#include "ui/audit/TFormPreview.h"

#include "core/audit/AuditListWorkbook.h"
#include "core/data/DataSet.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Band height and every length of the report in pixels of a 96 dpi screen.
constexpr int kBand = 30;
constexpr double kPixelsPerInch = 96.0;

QPrinter *a4Printer()
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    TFormPreview::FormCreate(*printer);
    return printer;
}

} // namespace

TFormPreview::TFormPreview(const DataSet &rows, QList<int> columnWidths, QStringList captions, QWidget *parent)
    : QPrintPreviewDialog(a4Printer(), parent), m_printer(printer()), m_rows(rows), m_widths(std::move(columnWidths)),
      m_captions(std::move(captions))
{
    setObjectName(QStringLiteral("TFormPreview"));
    setWindowTitle(QStringLiteral("报表预览"));
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { paintReport(p); });
    // As the other previews open: four fifths of the screen, the pages at their width.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 0.8);
    if (auto *fitWidth = findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
}

TFormPreview::~TFormPreview() = default;

void TFormPreview::FormCreate(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer.setFullPage(false);
    // The job's name, as the 2011-onward list prints under.
    printer.setDocName(AuditListWorkbook::jobName);
}

QFont TFormPreview::reportFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12); // 9 points at 96 dpi
    return font;
}

int TFormPreview::detailHeight(const QStringList &texts, int bandWidth, QPaintDevice *device) const
{
    const QFontMetricsF metrics(reportFont(), device);
    double text = 0;
    int x = 0;
    for (int k = 0; k < m_widths.size() && k < texts.size() && x + m_widths[k] < bandWidth; ++k) {
        const QRectF box(0, 0, m_widths[k] - 6, 1e6);
        text = std::max(text, metrics.boundingRect(box, int(Qt::TextWordWrap), texts[k]).height());
        x += m_widths[k];
    }
    return std::max(kBand, int(std::ceil(text)) + 4);
}

void TFormPreview::paintReport(QPrinter *printer) const
{
    QPainter painter(printer);
    const double scale = printer->resolution() / kPixelsPerInch;
    painter.scale(scale, scale);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const int bandWidth = int(page.width() / scale);
    const int pageHeight = int(page.height() / scale);
    painter.setFont(reportFont());
    painter.setPen(QPen(Qt::black, 1));

    // Each page: the header band, then the rows while they fit; a row taller than a page gets one of its own.
    const QList<QVariantList> &rows = m_rows.rows();
    qsizetype next = 0;
    do {
        if (next > 0)
            printer->newPage();
        paintBand(painter, 0, kBand, bandWidth, m_captions, true);
        for (int top = kBand; next < rows.size(); ++next) {
            QStringList texts;
            for (const QVariant &value : rows[next])
                texts << value.toString();
            const int height = detailHeight(texts, bandWidth, printer);
            if (top > kBand && top + height > pageHeight)
                break;
            paintBand(painter, top, height, bandWidth, texts, false);
            top += height;
        }
    } while (next < rows.size());
}

// The column walk: each column that still fits the band gets its text and a line on its left, and a rectangle
// encloses them. Captions are centred; of the fields the first is centred, the second left- and the others
// right-aligned, a right-aligned field kept three pixels off the line on its right. A field wraps within its
// column, as the band is high enough for.
void TFormPreview::paintBand(QPainter &painter, int top, int height, int bandWidth, const QStringList &texts,
                             bool header) const
{
    int x = 0;
    for (int k = 0; k < m_widths.size() && k < texts.size() && x + m_widths[k] < bandWidth; ++k) {
        const int width = m_widths[k];
        QRect box;
        int align = 0;
        if (header) {
            box = QRect(x, top, width - 2, height);
            align = Qt::AlignCenter | Qt::TextSingleLine;
        } else {
            box = QRect(x + 2, top + 2, width - 6, height - 2);
            align = Qt::AlignTop | Qt::TextWordWrap | (k == 0 ? Qt::AlignHCenter : k == 1 ? Qt::AlignLeft : Qt::AlignRight);
        }
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box, align, texts[k]);
        painter.restore();
        painter.drawLine(x - 1, top, x - 1, top + height);
        x += width;
    }
    painter.drawRect(-1, top - 1, x, height + 2);
}

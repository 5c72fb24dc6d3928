#include "ui/audit/TFormPreview.h"

#include "core/data/DataSet.h"

#include <QAction>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPrinter>

#include <algorithm>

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
}

void TFormPreview::paintReport(QPrinter *printer) const
{
    QPainter painter(printer);
    const double scale = printer->resolution() / kPixelsPerInch;
    painter.scale(scale, scale);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const int bandWidth = int(page.width() / scale);
    const int bandsPerPage = std::max(1, int(page.height() / scale) / kBand - 1);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12); // 9 points at 96 dpi
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));

    const QList<QVariantList> &rows = m_rows.rows();
    qsizetype next = 0;
    do {
        if (next > 0)
            printer->newPage();
        paintBand(painter, 0, bandWidth, m_captions, true);
        for (int band = 1; band <= bandsPerPage && next < rows.size(); ++band, ++next) {
            QStringList texts;
            for (const QVariant &value : rows[next])
                texts << value.toString();
            paintBand(painter, band * kBand, bandWidth, texts, false);
        }
    } while (next < rows.size());
}

// The column walk: each column that still fits the band gets its text and a line on its left, and a rectangle
// encloses them. Captions are centred; of the fields the first is centred, the second left- and the others
// right-aligned, a right-aligned field kept three pixels off the line on its right.
void TFormPreview::paintBand(QPainter &painter, int top, int bandWidth, const QStringList &texts, bool header) const
{
    int x = 0;
    for (int k = 0; k < m_widths.size() && k < texts.size() && x + m_widths[k] < bandWidth; ++k) {
        const int width = m_widths[k];
        QRect box;
        int align = 0;
        if (header) {
            box = QRect(x, top, width - 2, kBand);
            align = Qt::AlignCenter;
        } else {
            box = QRect(x + 2, top + 2, width - 6, kBand - 2);
            align = Qt::AlignTop | (k == 0 ? Qt::AlignHCenter : k == 1 ? Qt::AlignLeft : Qt::AlignRight);
        }
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box, align | Qt::TextSingleLine, texts[k]);
        painter.restore();
        painter.drawLine(x - 1, top, x - 1, top + kBand);
        x += width;
    }
    painter.drawRect(-1, top - 1, x, kBand + 2);
}

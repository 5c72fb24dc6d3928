/*
 * Sends lines of text to a printer as one job, stepping down the page by the font's height and
 * turning a failure to start, change page or finish into a QzError.
 */
#include "ui/common/LinePrinter.h"

#include "core/common/QzError.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

void LinePrinter::printOnDefault(const QStringList &lines, const QFont &font)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw QzError(QStringLiteral("没有默认打印机，不能打印。"));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("合法提示"));
    print(printer, lines, font);
}

void LinePrinter::print(QPrinter &printer, const QStringList &lines, const QFont &font)
{
    // Full-page mode comes first: it puts the origin at the paper's corner and lets the layout
    // take margins below the printer's minimum.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&printer))
        throw QzError(QStringLiteral("打印机拒绝了打印任务：%1").arg(printer.printerName()));
    // A font sized in screen pixels keeps its size on paper: its points at the screen's 96 dots an inch.
    QFont paperFont = font;
    // A 16-pixel font becomes 12 points; pixelSize() is -1 for a font set in points, which stays
    // as it is.
    if (font.pixelSize() > 0)
        paperFont.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    painter.setFont(paperFont);
    // Measured for the printer, so that the step is in the same dots as the page height.
    const QFontMetrics metrics(paperFont, &printer);
    const int step = metrics.height();
    const int pageHeight = printer.height();
    const int pageWidth = printer.width();
    int y = 0;
    for (const QString &line : lines) {
        // With a page of 1000 and a step of 300, lines go at 0, 300 and 600, and the fourth starts
        // a page. The test for y > 0 keeps a line taller than the page from leaving a blank page
        // before it.
        if (y > 0 && y + step > pageHeight) {
            if (!printer.newPage()) {
                painter.end();
                throw QzError(QStringLiteral("打印机拒绝了打印任务：%1").arg(printer.printerName()));
            }
            y = 0;
        }
        painter.drawText(QRect(0, y, pageWidth, step), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        y += step;
    }
    if (!painter.end())
        throw QzError(QStringLiteral("打印机拒绝了打印任务：%1").arg(printer.printerName()));
}

#pragma once

// Reopens a saved workbook in the real office and renders it sheet by sheet: each sheet's pages as a PDF
// through the preview, the first page as a PNG, and the sheet's cells as typed reads. For the tests of the
// output against the office; they link qzplatform_uno and Qt's PDF module.
#include "core/platform/SheetArea.h"
#include "core/platform/Spreadsheet.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPdfDocument>
#include <QString>

struct RenderedSheet
{
    int sheet = 0;
    int pages = 0;      // pages of the sheet's PDF
    QString pdf;        // the sheet's PDF, kept in the output folder
    QString png;        // its first page
    QImage firstPage;
    SheetArea cells;    // the used area read back by position
    QString pdfText;    // the text of every page

    // A cell by its sheet address (row and column from 1).
    const SheetCell &cell(int row, int column) const
    {
        return cells.at(row - cells.firstRow(), column - cells.firstColumn());
    }
};

inline QList<RenderedSheet> reopenAndRender(const QString &workbook, int sheetCount, const QString &outFolder)
{
    QDir().mkpath(outFolder);
    QList<RenderedSheet> sheets;
    QString shownPdf;
    UnoSpreadsheet::setPreviewShower([&](const QString &pdf, const QString &, const QString &) {
        QFile::remove(shownPdf);
        QFile::copy(pdf, shownPdf);
    });
    const std::unique_ptr<Spreadsheet> spreadsheet = Spreadsheet::start();
    spreadsheet->openTemplate(workbook);
    for (int n = 1; n <= sheetCount; ++n) {
        RenderedSheet rendered;
        rendered.sheet = n;
        rendered.pdf = shownPdf = QDir(outFolder).filePath(QStringLiteral("sheet%1.pdf").arg(n));
        spreadsheet->previewSheet(n, spreadsheet->sheetName(n));
        QPdfDocument document;
        if (document.load(rendered.pdf) == QPdfDocument::Error::None) {
            rendered.pages = document.pageCount();
            for (int p = 0; p < document.pageCount(); ++p)
                rendered.pdfText += document.getAllText(p).text();
            if (rendered.pages > 0) {
                const QSizeF points = document.pagePointSize(0);
                rendered.firstPage = document.render(0, (points * 1.5).toSize());
                rendered.png = QDir(outFolder).filePath(QStringLiteral("sheet%1.png").arg(n));
                rendered.firstPage.save(rendered.png);
            }
        }
        rendered.cells = spreadsheet->readWorksheet(workbook, n);
        sheets << rendered;
    }
    spreadsheet->quit();
    UnoSpreadsheet::setPreviewShower({});
    return sheets;
}

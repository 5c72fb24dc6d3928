#pragma once

#include "core/platform/Spreadsheet.h"
#include "platform/uno/UnoNumberFormats.h"
#include "platform/uno/WriteBatch.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include <functional>
#include <memory>

class OfficeProcess;

// The spreadsheet over LibreOffice Calc. Cell writes are gathered and sent in blocks before any other call
// reaches the office. Quitting releases the office; the office ends when no spreadsheet uses it any more.
class UnoSpreadsheet : public Spreadsheet
{
public:
    using PreviewShower = std::function<void(const QString &pdfPath, const QString &title, const QString &jobName)>;

    explicit UnoSpreadsheet(std::shared_ptr<OfficeProcess> office);
    ~UnoSpreadsheet() override;

    // Makes Spreadsheet::start() start an office of its own for every spreadsheet, and removes the profiles that
    // offices of programs no longer running left behind.
    static void installStarter();
    // Replaces the preview window (tests look at the PDF instead); an empty shower restores the window.
    static void setPreviewShower(PreviewShower shower);

    void openTemplate(const QString &path) override;
    void activateSheet(int sheet) override;
    void writeText(int row, int column, const QString &text) override;
    void writeNumber(int row, int column, double value, const QString &format = QString()) override;
    void clearCell(int row, int column) override;
    void fitRows(int row, int count) override;
    void insertRows(int row, int count) override;
    void deleteRows(int row, int count) override;
    QString sheetName(int sheet) override;
    void printSheet(int sheet, const QString &jobName) override;
    void previewSheets(const QList<SheetPreview> &sheets) override;
    void saveAs(const QString &path) override;
    void markSaved() override;
    void close() override;
    void setVisible(bool visible) override;
    void quit() override;
    SheetArea readWorksheet(const QString &path, const QString &sheetName = QString()) override;
    SheetArea readWorksheet(const QString &path, int sheet) override;
    QList<SavedSheet> readSavedWorkbook(const QString &path) override;
    QString workFolderFailure() override;

    // For the template generator: a new empty workbook of one sheet.
    void newWorkbook();
    // Sends the gathered writes now.
    void flush();
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document() const { return m_document; }
    css::uno::Reference<css::sheet::XSpreadsheet> activeSheet() const { return m_activeSheet; }
    UnoNumberFormats &numberFormats() { return m_formats; }
    OfficeProcess &office();

private:
    void load(const QString &url, bool asTemplate);
    // Opens a workbook read-only, lets pick() choose a sheet of it and reads that sheet's used area.
    using SheetPicker = std::function<css::uno::Reference<css::sheet::XSpreadsheet>(
        const css::uno::Reference<css::sheet::XSpreadsheetDocument> &, const QString &lead)>;
    SheetArea readPicked(const QString &path, const SheetPicker &pick);
    // Opens a workbook read-only, hands it to read with the lead of a failure to read it, and closes it.
    using OpenedReader = std::function<void(const css::uno::Reference<css::sheet::XSpreadsheetDocument> &,
                                            const QString &lead)>;
    void readOpened(const QString &path, const OpenedReader &read);
    void put(int row, int column, WriteBatch::Write write);
    void run(const QString &failureLead, const std::function<void()> &calls);
    css::uno::Reference<css::sheet::XSpreadsheet> sheetAt(int sheet) const;
    void requireWorkbook() const;
    css::uno::Reference<css::table::XTableRows> activeRows();
    // Writes the pages of one sheet to a PDF file.
    void exportSheet(int sheet, const QString &pdfPath);

    std::shared_ptr<OfficeProcess> m_office;
    css::uno::Reference<css::sheet::XSpreadsheetDocument> m_document;
    css::uno::Reference<css::sheet::XSpreadsheet> m_activeSheet;
    css::uno::Reference<css::table::XTableRows> m_activeRows;
    UnoNumberFormats m_formats;
    WriteBatch m_batch;
    bool m_visible = false;
    // The open workbook as a message names it: its template file, or nothing for a new workbook.
    QString m_workbookName;
};

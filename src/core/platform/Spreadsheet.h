#pragma once

#include "core/platform/SheetArea.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// The spreadsheet application as the output and import routines drive it: one workbook at a time, one active
// sheet that every write goes to, cells addressed by row and column from 1. Every member throws SpreadsheetError
// when the application refuses or fails it.
//
// Writes say what they are. A text is stored as text, also when it looks like a number or starts with "=". A
// number is stored as a number shown in the format given, or in the cell's own format when none is given. An
// empty text clears the cell. Writes may be gathered and sent in blocks; every other member sends them first.
class Spreadsheet
{
public:
    using Starter = std::function<std::unique_ptr<Spreadsheet>()>;

    virtual ~Spreadsheet() = default;

    // Starts a spreadsheet application through the starter the program installed. Throws SpreadsheetError when
    // none can be started. waiting, where given, is called again and again while the application starts up.
    static std::unique_ptr<Spreadsheet> start(const std::function<void()> &waiting = {});
    static void setStarter(Starter starter);
    // For starters: calls the waiting of the start in progress, if any; a starter calls it while it waits.
    static void startWaiting();

    // Opens a template as a new untitled workbook; the template file itself is never written.
    virtual void openTemplate(const QString &path) = 0;
    virtual void activateSheet(int sheet) = 0;
    virtual void writeText(int row, int column, const QString &text) = 0;
    virtual void writeNumber(int row, int column, double value, const QString &format = QString()) = 0;
    virtual void clearCell(int row, int column) = 0;
    // Makes count rows from row fit their content, also the content written to them afterwards.
    virtual void fitRows(int row, int count) = 0;
    // Inserts count empty rows at row, or deletes count rows from row; the rows below move, formulas and merged
    // cells follow them.
    virtual void insertRows(int row, int count) = 0;
    virtual void deleteRows(int row, int count) = 0;
    // The name of a sheet of the open workbook, as its tab shows it.
    virtual QString sheetName(int sheet) = 0;
    // Prints one sheet on the default printer as a job of that name and returns when the job was handed over.
    virtual void printSheet(int sheet, const QString &jobName) = 0;
    // A sheet to preview, and the name of the print job the user may print it as from its window.
    struct SheetPreview
    {
        int sheet;
        QString jobName;
    };
    // Shows the pages of each sheet in the program's preview window, one sheet after the other, each once the
    // window of the one before is closed, and returns when the last window is closed. A sheet that cannot be shown
    // ends the previews with its error when its turn comes.
    virtual void previewSheets(const QList<SheetPreview> &sheets) = 0;
    void previewSheet(int sheet, const QString &jobName) { previewSheets({{sheet, jobName}}); }
    // Writes the workbook to a file, replacing one of that name; ".xlt" writes a template.
    virtual void saveAs(const QString &path) = 0;
    virtual void markSaved() = 0;
    // Closes the workbook without saving it.
    virtual void close() = 0;
    virtual void setVisible(bool visible) = 0;
    // Ends the application; an open workbook is closed without saving. Nothing may be called afterwards.
    virtual void quit() = 0;

    // Opens a workbook read-only, without running its macros, and returns the used area of the sheet named
    // (the first sheet when no name is given). The open workbook, if any, is left as it is.
    virtual SheetArea readWorksheet(const QString &path, const QString &sheetName = QString()) = 0;
    // The same for the sheet at a position (from 1).
    virtual SheetArea readWorksheet(const QString &path, int sheet) = 0;

    // One sheet of a saved workbook as its cells hold it: the used area's numbers and texts, without the texts
    // numbers are shown as and without dates.
    struct SavedSheet
    {
        QString name;
        SheetArea values;
    };
    // Opens a workbook read-only once and returns every sheet of it in order, so that a save can be checked
    // against what was written.
    virtual QList<SavedSheet> readSavedWorkbook(const QString &path) = 0;
    // Why the application cannot write the files it works with just now (its temporary files), naming the folder
    // in the user's words; empty when nothing keeps it from them. A failure that this explains is told as this.
    virtual QString workFolderFailure() { return {}; }
};

#pragma once

#include "core/platform/Spreadsheet.h"
#include "support/FakeSheetModel.h"

#include <QStringList>

#include <functional>

#include <memory>

// A spreadsheet that only records what it is asked, for tests of the routines that fill and read workbooks.
// Every call is appended to the shared journal as one line ("text 3 1 单位：x", "number 6 2 1234.5 #,##0.00",
// "insert 7", "deleteRows 7 2", "fitRows 8 3", ...); the call numbered failAt (from 1) throws SpreadsheetError instead of being done, and so
// does every later one while failEvery is set. install() makes Spreadsheet::start() hand out fakes that share
// one journal; with refuseStart set, start() fails as an office that cannot be started; a start that succeeds waits once (Spreadsheet::startWaiting). quit() never fails.
// saveAs writes a small file of its own at the path, so that what callers do with the file can be seen. Sheet n
// is named "第n页".
// Besides the journal, the calls that were done are applied to a sheet model of the open workbook, so that
// tests can see where lines and template rows end up.
class FakeSpreadsheet : public Spreadsheet
{
public:
    struct Journal
    {
        QStringList calls;
        int failAt = 0;
        bool failEvery = false;
        bool refuseStart = false;
        QString failOn; // the first call of this word ("saveAs", "print", ...) throws as well
        bool failedOn = false;
        int starts = 0;
        SheetArea area; // what readWorksheet returns
        FakeSheetModel sheets;
        QStringList jobNames; // of every sheet printed or previewed, in order
        // readSavedWorkbook gives the sheet model as saved (sheets up to the last one changed), and an empty
        // workbook of as many sheets with savesEmpty set, as an office that saved nothing of what it was given.
        // It is not journaled. workFolderFailure is what the application says of its folders.
        bool savesEmpty = false;
        QString workFolderFailure;
        QStringList readBacks; // the paths read back, in order
        // Runs after each call is recorded: a test can act while the run goes on.
        std::function<void(const QString &call)> onCall;
    };

    explicit FakeSpreadsheet(std::shared_ptr<Journal> journal) : m_journal(std::move(journal)) {}

    static std::shared_ptr<Journal> install();
    static void uninstall();
    // What saveAs writes.
    static QByteArray savedContent();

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
    QString workFolderFailure() override { return m_journal->workFolderFailure; }

private:
    void record(const QString &call);
    std::shared_ptr<Journal> m_journal;
};

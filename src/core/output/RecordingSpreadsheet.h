#pragma once

#include "core/platform/Spreadsheet.h"

#include <QMap>

#include <map>
#include <utility>

// The spreadsheet a run fills: every call goes on to the application's, and each cell written keeps the value last
// written to it where the cell now stands, moved as rows are inserted and deleted above it. A saved workbook holds
// the fill when every one of those cells holds its value there; differenceIn says where it does not.
class RecordingSpreadsheet : public Spreadsheet
{
public:
    explicit RecordingSpreadsheet(Spreadsheet &application) : m_application(application) {}

    // Where the saved sheets fall short of what was written, in the user's words: the first cell that differs
    // (sheet, cell, written and saved) and how many do. Empty when they hold every written cell.
    QString differenceIn(const QList<SavedSheet> &saved) const;

    void openTemplate(const QString &path) override;
    void activateSheet(int sheet) override;
    void writeText(int row, int column, const QString &text) override;
    void writeNumber(int row, int column, double value, const QString &format = QString()) override;
    void clearCell(int row, int column) override;
    void fitRows(int row, int count) override { m_application.fitRows(row, count); }
    void insertRows(int row, int count) override;
    void deleteRows(int row, int count) override;
    QString sheetName(int sheet) override { return m_application.sheetName(sheet); }
    void printSheet(int sheet, const QString &jobName) override { m_application.printSheet(sheet, jobName); }
    void previewSheets(const QList<SheetPreview> &sheets) override { m_application.previewSheets(sheets); }
    void saveAs(const QString &path) override { m_application.saveAs(path); }
    void markSaved() override { m_application.markSaved(); }
    void close() override;
    void setVisible(bool visible) override { m_application.setVisible(visible); }
    void quit() override { m_application.quit(); }
    SheetArea readWorksheet(const QString &path, const QString &sheetName = QString()) override
    {
        return m_application.readWorksheet(path, sheetName);
    }
    SheetArea readWorksheet(const QString &path, int sheet) override { return m_application.readWorksheet(path, sheet); }
    QList<SavedSheet> readSavedWorkbook(const QString &path) override { return m_application.readSavedWorkbook(path); }
    QString workFolderFailure() override { return m_application.workFolderFailure(); }

private:
    using Cells = std::map<std::pair<int, int>, SheetCell>; // by row, then column
    void put(int row, int column, SheetCell::Kind kind, double number = 0, const QString &text = {});
    // Moves the cells from row on by rows (down when positive); with a negative count the cells of the rows
    // given up go.
    void shift(int row, int rows);

    Spreadsheet &m_application;
    QMap<int, Cells> m_sheets;
    int m_active = 1;
};

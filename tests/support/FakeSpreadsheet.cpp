/*
 * Stands in for a spreadsheet program by writing each operation as a line of text into a journal
 * shared with the test, and by applying the changes to the sheet model held there. install hands
 * out the journal and registers a starter that gives the same journal to every instance, so calls
 * and start counts run on across restarts. Most operations pass through record first, which may
 * throw as the journal's settings demand; the model is changed only afterwards, so a failed call
 * leaves it as it was.
 */
#include "support/FakeSpreadsheet.h"

#include "core/platform/SpreadsheetError.h"

#include <QFile>

std::shared_ptr<FakeSpreadsheet::Journal> FakeSpreadsheet::install()
{
    auto journal = std::make_shared<Journal>();
    // The starter holds its own reference to the journal, which therefore outlives any single
    // instance. A refused start is still counted in starts.
    Spreadsheet::setStarter([journal]() -> std::unique_ptr<Spreadsheet> {
        ++journal->starts;
        if (journal->refuseStart)
            throw SpreadsheetError(QStringLiteral("无法启动电子表格程序：测试中拒绝启动。"));
        // A start takes a moment, as an office's does.
        Spreadsheet::startWaiting();
        return std::make_unique<FakeSpreadsheet>(journal);
    });
    return journal;
}

void FakeSpreadsheet::uninstall()
{
    Spreadsheet::setStarter({});
}

// Journals a call or makes it fail. failOn matches the first word of the call, such as "text", and
// fires once; failAt counts calls from 1. With failAt 3 only the third call fails, and with
// failEvery also set the fourth and later ones fail too.
void FakeSpreadsheet::record(const QString &call)
{
    const int number = int(m_journal->calls.size()) + 1;
    const bool failsOn = !m_journal->failOn.isEmpty() && !m_journal->failedOn
                         && call.section(QLatin1Char(' '), 0, 0) == m_journal->failOn;
    if (failsOn)
        m_journal->failedOn = true;
    if (failsOn || (m_journal->failAt > 0 && number == m_journal->failAt)
        || (m_journal->failEvery && m_journal->failAt > 0 && number > m_journal->failAt)) {
        // The failed call is journaled as well, so the numbering moves on; without this the next
        // call would again be number failAt and fail too.
        m_journal->calls << QStringLiteral("failed ") + call;
        throw SpreadsheetError(QStringLiteral("电子表格操作失败：%1").arg(call));
    }
    m_journal->calls << call;
    // Runs after the call is journaled but before the caller changes the model, so the hook still
    // sees the sheets as they were.
    if (m_journal->onCall)
        m_journal->onCall(call);
}

void FakeSpreadsheet::openTemplate(const QString &path)
{
    record(QStringLiteral("open ") + path);
    // Each opened template starts from untouched sheets with sheet 1 active, while the journaled
    // calls are kept.
    m_journal->sheets.reset();
}
void FakeSpreadsheet::activateSheet(int sheet)
{
    record(QStringLiteral("activate %1").arg(sheet));
    m_journal->sheets.activate(sheet);
}
void FakeSpreadsheet::writeText(int row, int column, const QString &text)
{
    record(QStringLiteral("text %1 %2 %3").arg(row).arg(column).arg(text));
    // An empty text clears the cell, so it reads back as invalid rather than as an empty string.
    m_journal->sheets.write(row, column, text.isEmpty() ? QVariant() : QVariant(text));
}
void FakeSpreadsheet::writeNumber(int row, int column, double value, const QString &format)
{
    // 17 significant digits keep distinct doubles distinct in the journal; trimming drops the
    // space left by an empty format.
    record(QStringLiteral("number %1 %2 %3 %4").arg(row).arg(column).arg(value, 0, 'g', 17).arg(format).trimmed());
    m_journal->sheets.write(row, column, value);
}
void FakeSpreadsheet::clearCell(int row, int column)
{
    record(QStringLiteral("clear %1 %2").arg(row).arg(column));
    m_journal->sheets.write(row, column, QVariant());
}
void FakeSpreadsheet::fitRows(int row, int count)
{
    record(QStringLiteral("fitRows %1 %2").arg(row).arg(count));
    m_journal->sheets.fitRows(row, count);
}
void FakeSpreadsheet::insertRows(int row, int count)
{
    record(QStringLiteral("insertRows %1 %2").arg(row).arg(count));
    m_journal->sheets.insertRows(row, count);
}
void FakeSpreadsheet::deleteRows(int row, int count)
{
    record(QStringLiteral("deleteRows %1 %2").arg(row).arg(count));
    m_journal->sheets.deleteRows(row, count);
}
QString FakeSpreadsheet::sheetName(int sheet)
{
    return QStringLiteral("第%1页").arg(sheet);
}

void FakeSpreadsheet::printSheet(int sheet, const QString &jobName)
{
    record(QStringLiteral("print %1").arg(sheet));
    m_journal->jobNames << jobName;
}

void FakeSpreadsheet::previewSheets(const QList<SheetPreview> &sheets)
{
    // Each sheet is a call of its own, so a failure part way leaves the job names of the earlier
    // sheets in the journal.
    for (const SheetPreview &preview : sheets) {
        record(QStringLiteral("preview %1").arg(preview.sheet));
        m_journal->jobNames << preview.jobName;
    }
}
void FakeSpreadsheet::saveAs(const QString &path)
{
    // A failure demanded by the journal throws here, before the file is opened and truncated.
    record(QStringLiteral("saveAs ") + path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(savedContent()) != savedContent().size())
        throw SpreadsheetError(QStringLiteral("无法保存文件“%1”：%2").arg(path, file.errorString()));
}

QByteArray FakeSpreadsheet::savedContent()
{
    return QByteArrayLiteral("workbook saved by FakeSpreadsheet\n");
}
void FakeSpreadsheet::markSaved() { record(QStringLiteral("markSaved")); }
void FakeSpreadsheet::close() { record(QStringLiteral("close")); }
void FakeSpreadsheet::setVisible(bool visible) { record(QStringLiteral("visible %1").arg(visible ? 1 : 0)); }
void FakeSpreadsheet::quit()
{
    // Quitting is what failure handlers do; it never fails.
    m_journal->calls << QStringLiteral("quit");
}
SheetArea FakeSpreadsheet::readWorksheet(const QString &path, const QString &sheetName)
{
    // Trimming removes the trailing space when no sheet name is given.
    record((QStringLiteral("read ") + path + QLatin1Char(' ') + sheetName).trimmed());
    return m_journal->area;
}
SheetArea FakeSpreadsheet::readWorksheet(const QString &path, int sheet)
{
    record(QStringLiteral("read %1 #%2").arg(path).arg(sheet));
    return m_journal->area;
}
QList<Spreadsheet::SavedSheet> FakeSpreadsheet::readSavedWorkbook(const QString &path)
{
    // Noted apart from calls, so reading back neither shifts the numbering used by failAt nor
    // fails on demand.
    m_journal->readBacks << path;
    QList<SavedSheet> saved;
    // The content comes from the model, not from the file at path. Sheets below the highest
    // changed one are included even if untouched, with an empty area, so sheet n stands at
    // position n - 1.
    for (int sheet = 1; sheet <= m_journal->sheets.lastSheet(); ++sheet)
        saved.append({sheetName(sheet), m_journal->savesEmpty ? SheetArea() : m_journal->sheets.area(sheet)});
    return saved;
}

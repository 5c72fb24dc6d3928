/*
 * Passes calls on to the real application and keeps, per sheet, the cell values last written, so
 * that a saved workbook can be compared with them. Writing, clearing, inserting and deleting reach
 * the application first and the record second, so a call that throws leaves the record as it was.
 * Changes are recorded for the sheet last activated, and opening or closing a workbook empties the
 * record.
 */
#include "core/output/RecordingSpreadsheet.h"

#include "core/common/TextRules.h"
#include "core/output/CellAddress.h"

#include <QLocale>

#include <utility>

namespace {

// Line breaks as the application may store them.
QString plainBreaks(QString text)
{
    // The pair goes first; otherwise one "\r\n" would become two line breaks.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QString shown(const SheetCell &cell)
{
    switch (cell.kind) {
    case SheetCell::Kind::Empty: return QStringLiteral("空白");
    // The shortest form that reads back as the same double, so two numbers that differ do not look
    // alike in the message.
    case SheetCell::Kind::Number: return QString::number(cell.number, 'g', QLocale::FloatingPointShortest);
    case SheetCell::Kind::Text: return QuotedStart(cell.text);
    }
    return {};
}

} // namespace

void RecordingSpreadsheet::openTemplate(const QString &path)
{
    m_application.openTemplate(path);
    m_sheets.clear();
    m_active = 1;
}

void RecordingSpreadsheet::close()
{
    m_application.close();
    m_sheets.clear();
    m_active = 1;
}

void RecordingSpreadsheet::activateSheet(int sheet)
{
    m_application.activateSheet(sheet);
    m_active = sheet;
}

void RecordingSpreadsheet::put(int row, int column, SheetCell::Kind kind, double number, const QString &text)
{
    SheetCell &cell = m_sheets[m_active][{row, column}];
    cell.kind = kind;
    cell.number = number;
    cell.text = text;
}

void RecordingSpreadsheet::writeText(int row, int column, const QString &text)
{
    m_application.writeText(row, column, text);
    // Empty text is recorded as an empty cell, since the kinds must match when the saved cell is
    // compared.
    put(row, column, text.isEmpty() ? SheetCell::Kind::Empty : SheetCell::Kind::Text, 0, text);
}

void RecordingSpreadsheet::writeNumber(int row, int column, double value, const QString &format)
{
    m_application.writeNumber(row, column, value, format);
    put(row, column, SheetCell::Kind::Number, value);
}

void RecordingSpreadsheet::clearCell(int row, int column)
{
    m_application.clearCell(row, column);
    put(row, column, SheetCell::Kind::Empty);
}

// Rebuilds the map, as its keys cannot change in place. Inserting 2 rows at 5 moves row 5 to 7;
// deleting 2 rows at 5 drops rows 5 and 6 and moves row 7 to 5.
void RecordingSpreadsheet::shift(int row, int rows)
{
    const auto found = m_sheets.find(m_active);
    if (found == m_sheets.end())
        return;
    Cells moved;
    for (auto &[place, written] : *found) {
        auto [r, c] = place;
        if (r >= row) {
            if (rows < 0 && r < row - rows)
                continue;
            r += rows;
        }
        moved.emplace(std::pair{r, c}, std::move(written));
    }
    *found = std::move(moved);
}

void RecordingSpreadsheet::insertRows(int row, int count)
{
    m_application.insertRows(row, count);
    shift(row, count);
}

void RecordingSpreadsheet::deleteRows(int row, int count)
{
    m_application.deleteRows(row, count);
    shift(row, -count);
}

QString RecordingSpreadsheet::differenceIn(const QList<SavedSheet> &saved) const
{
    QString first;
    int differing = 0;
    // Both maps are ordered, so the difference reported first is the one with the lowest sheet,
    // then row, then column.
    for (auto sheet = m_sheets.cbegin(); sheet != m_sheets.cend(); ++sheet) {
        if (sheet.value().empty())
            continue;
        if (sheet.key() > saved.size()) {
            if (first.isEmpty())
                first = QStringLiteral("保存的工作簿只有 %1 个工作表，没有填写的第 %2 个").arg(saved.size()).arg(sheet.key());
            // A sheet missing from the saved workbook counts once for each cell recorded on it.
            differing += int(sheet.value().size());
            continue;
        }
        const SavedSheet &kept = saved[sheet.key() - 1];
        const SheetArea &area = kept.values;
        for (const auto &[place, written] : sheet.value()) {
            // Recorded places are rows and columns of the sheet, while the area is indexed from
            // its own first row and column.
            const SheetCell &cell = area.at(place.first - area.firstRow(), place.second - area.firstColumn());
            const bool same = cell.kind == written.kind
                              && (cell.isNumber() ? written.number == cell.number // an .xls keeps the double
                                                  : plainBreaks(cell.text) == plainBreaks(written.text));
            if (same)
                continue;
            if (first.isEmpty())
                first = QStringLiteral("工作表“%1”的 %2 填写的是%3，保存的是%4")
                            .arg(kept.name, CellAddress::name(place.first, place.second), shown(written), shown(cell));
            ++differing;
        }
    }
    if (differing == 0)
        return {};
    return QStringLiteral("电子表格程序保存的工作簿与填写的内容不符（%1%2）")
        .arg(first, differing > 1 ? QStringLiteral("，共 %1 处不符").arg(differing) : QString());
}

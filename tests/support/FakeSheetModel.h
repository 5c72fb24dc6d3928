#pragma once

#include "core/platform/SheetArea.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// A cell read back as a written value stands: a double as a number, anything else as its text.
inline SheetCell sheetCellOf(const QVariant &value)
{
    SheetCell cell;
    if (value.typeId() == QMetaType::Double) {
        cell.kind = SheetCell::Kind::Number;
        cell.number = value.toDouble();
    } else {
        cell.kind = SheetCell::Kind::Text;
        cell.text = value.toString();
    }
    return cell;
}

// What the fake spreadsheet's workbook holds after the calls made on it: per sheet its rows in their order,
// each row knowing the template row it was (0 for an inserted row), its written cells and whether it was
// fitted. A sheet never activated or changed stands as the template has it. Rows beyond those touched are
// the template's rows that follow.
class FakeSheetModel
{
public:
    void reset();
    void activate(int sheet);
    // A text, a number (as a double) or, for an invalid value, a cleared cell.
    void write(int row, int column, const QVariant &value);
    void fitRows(int row, int count);
    void insertRows(int row, int count);
    void deleteRows(int row, int count);

    bool isChanged(int sheet) const { return m_sheets.contains(sheet); }
    int activeSheet() const { return m_active; }
    // The written value of a cell: a QString, a double, or invalid when nothing or a clear was written.
    QVariant cell(int sheet, int row, int column) const;
    // The template row standing at a row, 0 for an inserted one.
    int templateRow(int sheet, int row) const;
    bool isFitted(int sheet, int row) const;
    // The written cells of a sheet as a workbook read back holds them, and the highest sheet changed.
    SheetArea area(int sheet) const;
    int lastSheet() const { return m_sheets.isEmpty() ? 0 : m_sheets.lastKey(); }

private:
    struct Row
    {
        int templateRow = 0;
        QMap<int, QVariant> cells;
        bool fitted = false;
    };
    struct Sheet
    {
        QList<Row> rows;
        int templateRowsTaken = 0;
    };
    Sheet &active();
    // Makes rows up to row stand in the list, continuing with the template's rows.
    static void reach(Sheet &sheet, int row);
    const Row *rowAt(int sheet, int row) const;

    QMap<int, Sheet> m_sheets;
    int m_active = 1;
};

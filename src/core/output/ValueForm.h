#pragma once

#include <QString>
#include <QVariant>

class Spreadsheet;

// How a stored value becomes a cell of a filled sheet. Amounts and counts are numbers shown in their format,
// texts are written as texts, and a value that counts as empty clears the cell.
enum class ValueForm {
    CellMoney,     // currency in "#,##0.00"; empty when 0
    CellCount,     // currency in "#,##0"; empty when 0
    CellMoneyZero, // currency in "#,##0.00"; a zero is written as 0 in the cell's own format
    CellText,      // the stored text; empty when empty
    CellInt,       // an integer; empty when 0
    CellDate,      // the date as yyyy-MM-dd text; empty for the empty date
    CellLineNo,    // a line number; empty when "0"
    CellCounter,   // a counted list row's number; never empty
    CellTotalOrText, // "合计" on a counted list's first row, else the stored text
};

namespace ValueForms {
inline const QString moneyFormat = QStringLiteral("#,##0.00");
inline const QString countFormat = QStringLiteral("#,##0");

void write(Spreadsheet &sheet, int row, int column, ValueForm form, const QVariant &value);
}

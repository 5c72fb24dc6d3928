#pragma once

#include "core/platform/SheetCell.h"

#include <QList>
#include <QStringList>

#include <functional>

class ReportGridModel;
class SheetArea;
struct ListTableColumn;
struct ListTableDescription;

// Appends the projects of a filled project-list workbook to a list table's grid. The sheet's first row holds
// the headings, found by their exact text in any order (further columns are ignored); every further row is one
// project, skipped when both its 项目号 and its 项目名称 are empty. Each column with an import heading gets its
// value converted by the column's kind; the computed columns are left to the recompute that follows.
//
// The workbook is read in a spreadsheet application of its own, which goes whatever happens.
//
// A missing heading, a heading the import reads given twice, or a value that does not read in its column's kind
// or that a cell would not take typed or store as shown throws QzError naming it (the workbook's row, the column's
// heading, the value), and nothing reaches the grid.
namespace ProjectListImport {
enum class Kind {
    Text,  // as read; a number as plain digits
    Date,  // a date cell or a date text, in the grid's date form; 1900-01-01 is empty
    Count, // a whole number of at most as many digits as a cell takes typed, empty when 0
    Money, // "#,##0.00", empty when 0; at most the largest amount a cell takes typed
};
Kind kindOf(const ListTableColumn &column);

// One cell of a project read in the kind of its column: the text its grid cell gets, or why the cell is refused
// ("不是金额"; a value the grid cannot take typed or the save cannot store as shown, "超出金额的范围：…").
struct CellReading
{
    QString value;
    QString refusal; // empty when the cell is taken
};
CellReading read(const SheetCell &cell, Kind kind);

// The used area of the workbook's first sheet. started is called once the application runs. An application
// that cannot be started or a file it cannot read throws its SpreadsheetError.
SheetArea readWorkbook(const QString &path, const std::function<void()> &started = {});

// The new lines as the grid rows from firstRow on would hold them: one text per column of the table's year,
// column 0 the row index.
QList<QStringList> lines(const ListTableDescription &desc, const SheetArea &sheet, int firstRow);
// Writes the lines from firstRow on, the grid growing to hold them, empty cells left as they are.
void put(const QList<QStringList> &lines, int firstRow, ReportGridModel &grid);
// Converts every project, then appends the lines after the grid's last row, empty lines included. Returns how
// many lines were added.
int append(const ListTableDescription &desc, const SheetArea &sheet, ReportGridModel &grid);
}

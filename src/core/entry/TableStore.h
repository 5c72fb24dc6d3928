#pragma once

#include "core/common/Currency.h"
#include "core/data/ColumnMetadata.h"
#include "core/entry/CellValues.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class DbConnection;
class ReportGridModel;
struct ReportTable;

// One stored column of a report table and the grid cell it shows in. A list table names only the grid column:
// each line of the grid is one record. A column the layout does not show (NoCell) is stored as an empty cell:
// 0, or an empty text.
struct StoredField
{
    static constexpr int NoCell = -1;

    QString column;
    ColumnKind kind;
    int gridColumn;
    int gridRow = 0; // one-record tables only
    // A value the table stores in its own form, made from the cell text (loading ignores it).
    std::function<QVariant(const QString &text)> storedAs = {};
    // How a loaded amount shows when not as money ("#,##0" for a count kept in an amount column).
    std::optional<Currency::Format> shownAs = {};
    bool showsEmptyDate = false; // a loaded 1900-01-01 shows as that date, not as an empty cell
};

// A stored value the grid cannot show as it stands (an amount beyond what a cell holds, a text or NaN or Inf in a
// column of numbers, more decimals than the cell shows, a count with decimals, a line number the table cannot place):
// where it is, what the cell shows instead and what the next save stores from that. A value that shows as it
// stands but that the next save cannot store (a text that is no date in a date column) is noted too: the save
// fails until the user changes it.
struct LoadNote
{
    enum class Cause {
        ShownOtherwise,
        BeyondCell,  // shown as the largest amount that can be typed
        LineMoved,   // a line number below the total line, taken already or beyond the table: the line goes last
        CannotStore, // shown as stored; the next save refuses it (savedAgain is empty)
        StoredAsText, // a text in a column of numbers: shown as the number it reads as, stored as that number
        TotalBeyond,  // a line total or sum that the values give beyond what an amount holds: no save until changed
        // The table holds more lines than it can (stored: how many): shown, and every save refused until lines
        // are removed. Row and column are those of the first line beyond the table.
        BeyondTable,
    };

    int row;
    int column;
    QString stored;
    QString shown;
    QString savedAgain;
    Cause cause = Cause::ShownOtherwise;
    ColumnKind kind = ColumnKind::Text; // the stored column's
};
using LoadNotes = QList<LoadNote>;

// How report tables go between the year database and their grids.
//
// A one-record table lives in its one record (OneRecordTable), numbered 1. A list table keeps one record per grid
// line, from the total line down, each with its line number; the grid row of a line is its nLineID plus the
// table's row offset (0 for every list table but 表九, whose header takes one row more).
//
// Every value is bound as a parameter. A cell text that does not read as its column's kind fails the statement
// the same way the database refusing it would: TableSaveError with the table's message.
class TableStore
{
public:
    // The loads return a note for each stored value that the cell does not show as it stands.
    //
    // The table's one record fills the cells; without a record they stay as laid out.
    static LoadNotes loadFixedForm(const DbConnection &db, const QString &table, const QList<StoredField> &fields,
                              ReportGridModel &grid);
    // Updates the table's one record, numbered 1 from then on, and deletes any other; inserts record 1 into an
    // empty table. Meant for the save's transaction.
    static void saveFixedForm(const DbConnection &db, const ReportTable &table, const QList<StoredField> &fields,
                              const ReportGridModel &grid);

    // In nLineID order, each record goes into the row of its nLineID (plus the offset), the total line (2) into the
    // total row; a record numbered below the total line, above ReportTable::highestLineNumber, with a number that
    // is no whole number or repeating a number goes in as an extra data line after the last one, noted (LineMoved).
    // So the grid never grows by a stored number, only by the records there are. A field of the nLineID column
    // shows the row's line number. The grid ends at the last record.
    // The line number the load gives each stored nLineID of a list table, given in nLineID order: its own where
    // the table can place it (a whole number from 2 up to ReportTable::highestLineNumber not taken by an earlier
    // one), else the next after the last line. A year whose last line comes out beyond the highest line number
    // cannot be saved as it is.
    static QList<int> placedLines(const QVariantList &lineIds);
    static LoadNotes loadListTable(const DbConnection &db, const QString &table, const QList<StoredField> &fields,
                              int rowOffset, ReportGridModel &grid);
    // Old-version data: the records fill consecutive rows from the total row down in nLineID order, whatever their
    // numbers; a field of the nLineID column shows the row's line number. The grid ends at the last record.
    static LoadNotes loadCountedListTable(const DbConnection &db, const QString &table, const QList<StoredField> &fields,
                                     int rowOffset, ReportGridModel &grid);
    // Deletes every record, then inserts the lines from the total line to the last grid row, none skipped. A grid
    // with more lines than the table holds is refused before anything is deleted.
    static void replaceListTable(const DbConnection &db, const ReportTable &table, const QList<StoredField> &fields,
                                 int totalRow, const ReportGridModel &grid);

    static QString insertFailure(const ReportTable &table); // 保存表N数据失败！
    static QString updateFailure(const ReportTable &table); // 更新表N数据失败！
};

#pragma once

#include "core/entry/CellStyle.h"
#include "core/entry/TableStore.h"

#include <QList>
#include <QStringList>

class ReportGridModel;

// The shape the project lists of the entry window share: column headers in row 0, the 栏次 line in row 1, the
// total line (合计) in row 2 and one data line per project from row 3; column 0 shows each line's 行次, which is
// its row and its stored nLineID.
class ListTableLines
{
public:
    static constexpr int HeaderRow = 0;
    static constexpr int NumberRow = 1;
    static constexpr int TotalRow = 2;
    static constexpr int FirstLine = 3;

    static bool hasLines(const ReportGridModel &grid);
    static bool isLine(int row) { return row >= FirstLine; }

    // The header and 栏次 texts, column by column from column 0 (an empty text leaves its cell as it is, for the
    // parts of a merged cell), and the total line's captions "2" and "合计" with its other cells emptied.
    static void writeCaptions(ReportGridModel &grid, const QStringList &headers, const QStringList &numbers);

    // The sum of a column over the data lines, written into the total line.
    static void writeAmountTotal(ReportGridModel &grid, int column);
    static void writeCountTotal(ReportGridModel &grid, int column);
    static void emptyTotals(ReportGridModel &grid, int firstColumn, int lastColumn);
    // The total line of typed amounts: each column's sum over the data lines, emptied when there is no line.
    static void writeAmountTotals(ReportGridModel &grid, const QList<int> &columns);

    // Loading: the fields with the line number shown in column 0 in front.
    static QList<StoredField> withLineNumbers(QList<StoredField> fields);
    static void load(const DbConnection &db, const QString &table, const QList<StoredField> &fields,
                     ReportGridModel &grid);
    // Saving: the total line carries "合计" in its project-number column, then every line from it down replaces
    // the stored ones.
    static void save(const DbConnection &db, const ReportTable &table, const QList<StoredField> &fields,
                     ReportGridModel &grid);

    // Every cell of these grids is drawn black and regular, in the font the grid gives it.
    static void plainFont(CellStyle &style);
};

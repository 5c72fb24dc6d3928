#pragma once

#include <QVariant>

#include <optional>

class DbConnection;
class ReportGridModel;

// The column widths of the entry grids kept in tblColWidth: one row per grid number (the DB table number in the
// grid's name) and column index, the width stored as pixels times 12. Rows come with the year database; they are
// read and updated, never added or removed.
class ColumnWidths
{
public:
    // Applies the stored widths of the grid number; a row for a column the grid does not have is skipped, and so is a
    // width no grid can show (shownWidth): the column keeps its default width.
    static void read(const DbConnection &db, int gridNumber, ReportGridModel &grid);
    // The pixels of a stored width: a number from 1 to widestColumn pixels (times 12); none for anything else (0,
    // a negative or huge number, NULL, a text).
    static std::optional<int> shownWidth(const QVariant &stored);
    static constexpr int widestColumn = 4096;
    // Writes every column's width into its stored row; a column without a row stores nothing.
    static void save(const DbConnection &db, int gridNumber, const ReportGridModel &grid);
};

#pragma once

class DbConnection;
class ReportGridModel;

// The column widths of the entry grids kept in tblColWidth: one row per grid number (the DB table number in the
// grid's name) and column index, the width stored as pixels times 12. Rows come with the year database; they are
// read and updated, never added or removed.
class ColumnWidths
{
public:
    // Applies the stored widths of the grid number; a row for a column the grid does not have is skipped.
    static void read(const DbConnection &db, int gridNumber, ReportGridModel &grid);
    // Writes every column's width into its stored row; a column without a row stores nothing.
    static void save(const DbConnection &db, int gridNumber, const ReportGridModel &grid);
};

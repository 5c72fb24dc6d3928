#pragma once

#include "core/entry/GridOptions.h"
#include "core/entry/ListTableColumn.h"
#include "core/entry/ProjectListTemplate.h"

#include <QList>
#include <QRect>
#include <optional>

// A list table as data: the caption rows, the total line (合计) under them and one data line per record below it;
// ListTableRoutines lays it out, loads, recomputes, draws and stores it. The grid row of a line is its nLineID plus
// the row offset (totalRow - 2).
struct ListTableDescription
{
    // A value stored with every line that no column shows, made from the cell text of another stored column.
    struct DerivedField
    {
        QString stored = {};
        QString source = {};
        std::function<QVariant(const QString &text)> storedAs = {};
    };

    // Every column the table has in any year; a column whose stored column the year's variant does not use is
    // left out, and the columns right of it move one on.
    QList<ListTableColumn> columns = {};
    QList<DerivedField> derived = {}; // left out likewise when the variant does not use their column
    int totalRow = 2;
    int fixedRows = 1;
    int fixedColumns = 0;
    // Widths by grid column index in place of the columns' own, for a table whose widths stayed where they were
    // when a year added columns (0: the grid's default).
    QList<int> widthsByIndex = {};
    QList<QRect> merges = {}; // caption blocks, made after the captions are written (x = column, y = row)
    // Without data lines the total line is emptied from this column on; -1: only its sums are.
    int emptiedFrom = -1;
    std::optional<quint32> totalFill = {}; // of the total line's cells that are not summed; none: the grid's own
    std::optional<quint32> lineNumberFill = {}; // of the 行次 from the total line down; none: the grid's own
    // The total line's cells drawn as computed, by grid column, where they are not the summed ones: old-version
    // data, which is never recomputed.
    QList<int> totalsDrawnComputed = {};
    // The total line's sums drawn in their form where their text as it is would stand.
    bool totalsPlacedAsTyped = false;
    // Each line's counts are read right after its line total, so an unreadable count leaves the lines below it
    // untotalled; else every line total comes first.
    bool countsReadWithLineTotals = false;
    QString fontFamily = {};               // empty: the grid's font
    bool sortable = true;             // 升序/降序 by 项目号
    // 导出模板 and 追加导入项目信息: lines come from a project-list workbook by the columns' import headings, and
    // 导出模板 copies this blank one. None: the table takes no project lists.
    std::optional<ProjectListTemplate> projectList = {};
    bool freezesProjectColumns = false; // 行次, 项目号 and 项目名称 frozen while the user works right of them
    GridOptions grid = {};

    bool importsProjectList() const { return projectList.has_value(); }
    int firstLine() const { return totalRow + 1; }
    int rowOffset() const { return totalRow - 2; }
};

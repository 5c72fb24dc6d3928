#pragma once

#include "core/data/ReportLayout.h"
#include "core/data/ReportTableId.h"

#include <QString>

// How a report table is stored: one record with nLineID 1, or one record per line (line 2 the total line).
enum class StorageKind {
    FixedForm,
    ListTable,
};

// One entry of the report-table catalogue. The report number (表N) is what the user sees and orders tabs,
// print items, template sheets and rule numbers; the database table number names the table, the grid, the tab
// sheet and the grid's bytTableID in tblColWidth. From 2011 the two cross for 表七 to 表十.
struct ReportTable
{
    // A list table's lines are numbered from its total line (2) up to this; a grid row beyond it is never made
    // from a stored number, and a year database with a higher one is not imported.
    static constexpr int highestLineNumber = 65535;

    ReportLayout layout;
    ReportTableId id;
    int reportNumber;
    QString reportName;  // 表七
    QString tabCaption;  // the entry window's tab, padded with blanks
    QString title;       // shown above the grid
    int dbTableNumber;
    QString printItem;   // the print dialog's item; its index is the report number minus 1
    StorageKind storage;
    int firstStoredYear; // 0: loaded, computed and stored in every year of the layout

    QString formNumber() const;   // 财决07表
    QString dbTable() const;      // tbl10
    QString gridName() const;     // sgtbl10
    QString tabSheetName() const; // TabSheet10
    int gridNumber() const { return dbTableNumber; }
    QString ruleLabel() const;    // 【表7】, as in finding lines and rule texts
    QString readFailed() const;   // 读取表7数据失败！, when its stored record or lines cannot be read
    bool isStoredIn(int year) const { return year >= firstStoredYear; }
};

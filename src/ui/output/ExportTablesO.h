#pragma once

class QWidget;

// The spreadsheet export of the through-2010 layout and of old-version data, run by the main window's 输出EXCEL.
void ExportTablesO(QWidget *owner);

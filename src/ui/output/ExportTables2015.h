#pragma once

class QWidget;

// The spreadsheet export of the main window's 输出EXCEL for its years; the template comes with the year.
void ExportTables2015(QWidget *owner);

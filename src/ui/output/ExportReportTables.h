#pragma once

class QWidget;

// The spreadsheet export of the main window's 输出EXCEL, for every year and for old-version data: asks for the
// file name, fills every sheet of the year's report template behind the progress window and saves it there.
void ExportReportTables(QWidget *owner);

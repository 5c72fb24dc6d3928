#pragma once

class QWidget;

// The spreadsheet export of the 2011-onward reports: asks for the file name, fills every sheet of the year's
// report template behind the progress window and saves it there.
void ExportReportTables(QWidget *owner);

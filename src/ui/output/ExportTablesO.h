#pragma once

class QWidget;

// Placeholder: the spreadsheet export run by the main window's 输出EXCEL; it does nothing until it is built.
void ExportTablesO(QWidget *owner);

/*
 * Hands the owner on to ExportReportTables, which does the whole export.
 */
#include "ui/output/ExportTables2015.h"

#include "ui/output/ExportReportTables.h"

void ExportTables2015(QWidget *owner)
{
    ExportReportTables(owner);
}

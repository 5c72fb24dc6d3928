/*
 * Hands the owner on to ExportReportTables, which does the whole export.
 */
#include "ui/output/ExportTables2011.h"

#include "ui/output/ExportReportTables.h"

void ExportTables2011(QWidget *owner)
{
    ExportReportTables(owner);
}

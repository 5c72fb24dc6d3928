/*
 * Hands the owner on to ExportReportTables, which does the whole export.
 */
#include "ui/output/ExportTablesO.h"

#include "ui/output/ExportReportTables.h"

void ExportTablesO(QWidget *owner)
{
    ExportReportTables(owner);
}

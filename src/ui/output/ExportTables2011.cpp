#include "ui/output/ExportTables2011.h"

void ExportTables2011(QWidget *)
{
}

#include "ui/output/ExportTables2015.h"

void ExportTables2015(QWidget *)
{
}

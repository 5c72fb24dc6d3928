#include "ui/output/ExportTablesO.h"

void ExportTablesO(QWidget *)
{
}

/*
 * Gives the call taking a widget an empty body, so calling it changes nothing.
 */
#include "ui/frame/DataDisk.h"

void WriteDataDisk(QWidget *)
{
}

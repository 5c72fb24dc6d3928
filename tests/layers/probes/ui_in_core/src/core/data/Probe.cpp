#include "core/platform/Spreadsheet.h"
#include "ui/common/MessageBoxes.h"

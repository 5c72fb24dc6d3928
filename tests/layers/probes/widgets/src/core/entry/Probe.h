#include "core/grid/ReportGridModel.h"
#include <QtWidgets/QTableView>

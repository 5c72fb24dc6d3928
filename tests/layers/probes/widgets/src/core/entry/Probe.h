#include "core/entry/ReportGridModel.h"
#include <QtWidgets/QTableView>

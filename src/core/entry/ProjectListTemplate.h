#pragma once

#include "core/data/ReportTableId.h"

#include <QString>

// The blank project-list workbooks the installation supplies in data/, one per list table and year variant, and
// the name a copy of one is offered under.
namespace ProjectListTemplate {
// The workbook's file name in data/ ("Biao4N2015.xls"); empty for a table without one.
QString fileName(ReportTableId table, int year);
// The name offered for the user's copy: the year, the unit name made safe for a file name, and the table's
// suffix ("2014某单位表3格式N.xls").
QString offeredName(ReportTableId table, int year, const QString &curYear, const QString &unitName);
}

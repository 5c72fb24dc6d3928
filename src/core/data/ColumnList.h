#pragma once

#include <QString>
#include <QStringList>

// Column lists for selects over the stored tables, taken from TableSchema in its storing order. Every name given
// must be a column of the table: a name the schema lacks is a fault of the program and throws QzError.
namespace ColumnList {
// Every column of the table.
QString of(const QString &table);
// Every column but those left out.
QString except(const QString &table, const QStringList &leftOut);
// The columns from first to last, both included.
QString span(const QString &table, const QString &first, const QString &last);

// 表一's record: E0-E15 and A0-A9.
QString tbl1Record();
// 表二's record with the lines every layout has: E0-E13 and A0-A5.
QString tbl2CommonRecord();
// tbl9's record as the through-2010 layout has it, its figures and remarks to E33: nLineID, E0-E33.
QString tbl9ToE33();
// The plan column that 表四 or 表五 (tbl4, tbl5) has through 2010 only: dAgencyService, dOfferupEnc.
QString legacyPlan(const QString &table);
}

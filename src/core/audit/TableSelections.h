#pragma once

#include "core/audit/AuditSelection.h"

#include <QString>

// The readings of the stored report tables that the rules of every layout share.
namespace TableSelections {
// The columns (names or expressions) of a one-record table's record; a condition, when given, must hold for it.
AuditSelection oneRecord(const QString &table, const QString &columns, const QString &condition = {});
// 表一's record: E0-E15 and A0-A9.
AuditSelection tbl1();
// 表二's record with the lines every layout has: E0-E13 and A0-A5.
AuditSelection tbl2ToE13();
// The stored total line of a list table.
AuditSelection totalLine(const QString &table, const QString &columns);
// The amounts of the total lines of tbl7 (dYearBeginMoney, dYearEndMoney) and of tbl8 (the same of each half,
// dYearBeginMoney1 … dYearEndMoney2).
AuditSelection tbl7Total();
AuditSelection tbl8Total();
}

#pragma once

#include "core/audit/AuditFinding.h"

#include <QList>

class DbConnection;

// The rules that failed in the last audit of the year, as tblAuditing holds them, in rule-number order.
class AuditResults
{
public:
    static QList<AuditFinding> failedRules(const DbConnection &year);
};

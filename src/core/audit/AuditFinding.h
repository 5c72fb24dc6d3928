#pragma once

#include <QString>

// A rule that failed in the last audit: its number, its text and the offending line numbers.
struct AuditFinding
{
    int rule = 0;
    QString relation;
    QString position;
};

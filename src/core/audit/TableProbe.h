#pragma once

#include <QString>
#include <vector>

struct AuditStep;

// A group of steps that runs only when its list table holds more than one record (the stored total line and at
// least one line); a skipped group leaves its rules as the reset left them and moves the progress bar by nothing.
struct TableProbe
{
    QString table;
    std::vector<AuditStep> guarded;
    // The columns the probe's selection names, so a table lacking one ends the run; empty: the records only.
    QString columns;
};

#pragma once

#include "core/audit/AuditSelection.h"

// An audit rule decided by a selection of offending lines of a list table: the selection's first column (nLineID)
// of each record is appended to sPosition of the rule row after one blank, in the order of the selection, and the
// rule fails when it selects any line.
struct LineRule
{
    int rule = 0;
    AuditSelection selection;
};

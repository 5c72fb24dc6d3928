#pragma once

#include "core/audit/AuditStep.h"

#include <vector>

// One audit run as data: the progress bar's maximum, whether the bar opens before the reset or after it, and the
// steps in the order they run.
struct AuditScript
{
    int progressMaximum = 0;
    bool progressBeforeReset = false;
    std::vector<AuditStep> steps;
};

#pragma once

#include "core/audit/AuditRunContext.h"
#include "core/audit/AuditScript.h"

// The three runs of the 2011-onward rule set as scripts over the table routines, and the choice among them by
// the year's rule set.
class AuditScripts
{
public:
    // Throws QzError for a year whose rule set is not one of the three.
    static AuditScript of(const AuditRunContext &context);

    // 2011 to 2013: the bar (106) opens before the reset; every rule stands in its place with its own advance.
    static AuditScript RunAudit2011(const AuditRunContext &context);
    // 2014 and from 2015: the bar (50) opens after the reset; nine table routines, each followed by one advance.
    static AuditScript RunAudit2014(const AuditRunContext &context);
    static AuditScript RunAudit2015(const AuditRunContext &context);
};

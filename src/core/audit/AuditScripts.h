#pragma once

#include "core/audit/AuditRunContext.h"
#include "core/audit/AuditScript.h"

// The runs of the 2011-onward rule set as scripts over the table routines, the choice among them by the
// year's rule set, and the run of the through-2010 rule set, which its window runs whatever the year.
class AuditScripts
{
public:
    // Throws QzError for a year whose rule set is not one of the three.
    static AuditScript of(const AuditRunContext &context);

    // 2011 to 2013: the bar (106) opens before the reset; every rule stands in its place with its own advance.
    static AuditScript RunAudit2011(const AuditRunContext &context);
    // 2014 and from 2015: the bar (50) opens after the reset; nine table routines, each followed by one advance.
    // The two differ only in the rules of 表三, 表四 and 表五, which the routines take from the year's rule set.
    static AuditScript RunAuditFrom2014(const AuditRunContext &context);
    // Through 2010: the bar (62) opens before the reset; the 2010 texts of nine rules, then the rules.
    static AuditScript RunAudit2010(const AuditRunContext &context);
};

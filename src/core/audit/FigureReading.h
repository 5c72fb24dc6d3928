#pragma once

#include "core/audit/AuditSelection.h"
#include "core/audit/FigureRule.h"

#include <QList>

// Figure rules that share one reading: every selection is read first, in order, then the rules are recorded one
// after the other as listed.
struct FigureReading
{
    QList<AuditSelection> selections;
    QList<FigureRule> rules;
};

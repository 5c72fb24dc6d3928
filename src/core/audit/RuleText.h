#pragma once

#include <QString>

// A new text for a rule's row, written where the step stands in the run and so inside the run's transaction.
struct RuleText
{
    int rule = 0;
    QString text;
};

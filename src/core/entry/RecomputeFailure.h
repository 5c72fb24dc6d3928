#pragma once

#include <QString>
#include <functional>

// What the user is told when the recompute of a table fails. A cell text that does not read as a number, or a
// total beyond what an amount can hold, ends the recompute at that cell, the totals written before it keeping
// their new values (a sum beyond shows its mark in the cell, ListTableTotals). While the user types, more typing mends either (a half-typed amount, an amount too large): it
// goes without a word and the next keystroke tries again; the save refuses what is still wrong then, naming it.
// After 删行 nobody just typed it, so it is named. Anything else more typing would not mend: its own text is shown,
// whatever ran the recompute.
namespace RecomputeFailure {
// What ran the recompute.
enum class Cause
{
    Edit,      // a keystroke or a committed editor
    RowCommand // 删行
};
// Runs the recompute; returns the text for a hint box, empty when it went well or failed quietly.
QString run(Cause cause, const std::function<void()> &recompute);
// The hint after a row command for a cell text that does not read as a number.
QString unreadableText();
} // namespace RecomputeFailure

#include "core/entry/AutosaveCounter.h"

#include <algorithm>

bool AutosaveCounter::tick(int intervalMinutes, bool windowBusy)
{
    // The interval is never 0 once the options are read; without them the default of 10 minutes holds.
    const int minutes = intervalMinutes > 0 ? std::min(intervalMinutes, 24 * 60) : 10;
    const int due = minutes * TicksPerMinute;
    m_ticks = std::min(m_ticks + 1, due);
    if (m_ticks < due || windowBusy)
        return false;
    m_ticks = 0;
    return true;
}

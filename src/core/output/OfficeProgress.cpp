#include "core/output/OfficeProgress.h"

#include <algorithm>

namespace {
// Ticks come ten times a second; an office usually starts in two to three seconds.
constexpr int kTicksOfATypicalStart = 25;
} // namespace

void OfficeProgress::starting()
{
    ++m_startTicks;
    // Linear up to the typical start, then ever slower, and never at the share of a started office.
    const int share = officeStart - 1;
    const int reached = m_startTicks <= kTicksOfATypicalStart
                            ? (share * m_startTicks * 3 + 4 * kTicksOfATypicalStart - 1) / (4 * kTicksOfATypicalStart)
                            : share - share / 4 * kTicksOfATypicalStart / m_startTicks;
    moveTo(std::min(share, reached));
}

void OfficeProgress::moveTo(int position)
{
    position = std::clamp(position, 0, m_maximum);
    if (position == m_position)
        return;
    m_position = position;
    if (m_step)
        m_step(m_position, m_maximum);
}

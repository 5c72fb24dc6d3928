#pragma once

#include <functional>

// The bar of a run on an office of its own, which moves through the whole wait: while the office starts, once
// it runs, once the template is open, with the run's own work and after the save of its file. The steps are
// shares of the wait about as long as each part takes, in the units of a report table's fill (10): an office
// takes two seconds or more to start, the template and the save a fraction of that, a table more or less
// according to its lines.
class OfficeProgress
{
public:
    // Told the bar's position and maximum each time the bar moves.
    using Step = std::function<void(int position, int maximum)>;

    static constexpr int officeStart = 50;
    static constexpr int templateOpen = 10;
    static constexpr int fileSave = 20;

    // The maximum of a run with work steps of its own, and a save where it saves a file.
    static int maximum(int work, bool saves) { return officeStart + templateOpen + work + (saves ? fileSave : 0); }

    OfficeProgress(int work, bool saves, Step step) : m_maximum(maximum(work, saves)), m_step(std::move(step)) {}

    // For OfficeRun: a tick while the office starts; it creeps towards its share without reaching it.
    void starting();
    void started() { moveTo(officeStart); }
    void templateOpened() { moveTo(officeStart + templateOpen); }
    void advance(int by) { moveTo(m_position + by); }
    void saved() { moveTo(m_maximum); }

    int position() const { return m_position; }
    int maximumPosition() const { return m_maximum; }

private:
    void moveTo(int position);

    int m_maximum;
    Step m_step;
    int m_position = 0;
    int m_startTicks = 0;
};

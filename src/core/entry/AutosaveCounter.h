#pragma once

// Counts the ticks of the entry window's 10-second clock towards the next autosave.
class AutosaveCounter
{
public:
    static constexpr int TicksPerMinute = 6;

    // One tick. True when an interval of the given minutes has passed and the window is free; the counter then
    // starts again. An interval that falls due while the window is busy (saving, checking, showing a box or a
    // window of its own) waits for the first tick at which it is free.
    bool tick(int intervalMinutes, bool windowBusy);
    int ticks() const { return m_ticks; }
    void reset() { m_ticks = 0; }

private:
    int m_ticks = 0;
};

#pragma once

// The cover: the unit and year, the closing date and the three signatures; it reads no table. The through-2010
// templates show the unit in C4 and the day of the fill in F20, H20 and J20 (year, month, day).
struct CoverSheet
{
    int sheet;
    bool datedToday = false;
};

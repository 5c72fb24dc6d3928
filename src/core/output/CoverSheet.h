#pragma once

#include <utility>

// The cover: the unit and year, the closing date and the three signatures; it reads no table. The through-2010
// templates show the unit in C4 and the day of the fill in F20, H20 and J20 (year, month, day).
struct CoverSheet
{
    int sheet;
    bool datedToday = false;

    // Where the cover fill writes (row, column).
    static constexpr std::pair<int, int> unitAndYear{4, 2};
    static constexpr std::pair<int, int> closingDate{20, 6};
    static constexpr std::pair<int, int> unitMaster{23, 5};
    static constexpr std::pair<int, int> financeMaster{23, 10};
    static constexpr std::pair<int, int> lister{23, 14};
    // The through-2010 cover.
    static constexpr std::pair<int, int> datedUnitAndYear{4, 3};
    static constexpr std::pair<int, int> fillYear{20, 6};
    static constexpr std::pair<int, int> fillMonth{20, 8};
    static constexpr std::pair<int, int> fillDay{20, 10};
};

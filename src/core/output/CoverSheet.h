#pragma once

#include <utility>

// The cover: the unit and year, the closing date and the three signatures; it reads no table.
struct CoverSheet
{
    int sheet;

    // Where the cover fill writes (row, column).
    static constexpr std::pair<int, int> unitAndYear{4, 2};
    static constexpr std::pair<int, int> closingDate{20, 6};
    static constexpr std::pair<int, int> unitMaster{23, 5};
    static constexpr std::pair<int, int> financeMaster{23, 10};
    static constexpr std::pair<int, int> lister{23, 14};
};

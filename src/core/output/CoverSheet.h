#pragma once

// The cover: the unit and year, the closing date and the three signatures; it reads no table.
struct CoverSheet
{
    int sheet;
};

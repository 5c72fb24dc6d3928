/*
 * Reads the sheet numbers from whichever alternative a fill holds; a further alternative would
 * make the last std::get throw.
 */
#include "core/output/SheetFill.h"

QList<int> sheetsOf(const SheetFill &fill)
{
    if (const auto *fixed = std::get_if<FixedSheet>(&fill))
        return {fixed->sheet};
    if (const auto *cover = std::get_if<CoverSheet>(&fill))
        return {cover->sheet};
    QList<int> sheets;
    for (const ListSheet &sheet : std::get<ListSheets>(fill).sheets)
        sheets << sheet.sheet;
    return sheets;
}

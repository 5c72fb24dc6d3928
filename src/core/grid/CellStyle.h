#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Colours as 0xRRGGBB.
namespace CellColors {
constexpr quint32 Cream = 0xFFFBF0;
constexpr quint32 Aqua = 0x00FFFF;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Black = 0x000000;
}

// How a cell is drawn. None of it touches the cell's text.
struct CellStyle
{
    enum class Align { Left, Center, Right };
    // Money draws "#,##0.00", Count "#,##0", both only when the text is a plain number (no thousands separators).
    enum class Form { AsTyped, Money, Count };
    // Where the drawn text stands: by its own width, or where the cell's text as it is would stand (a formatted
    // text then runs on past a right-aligned cell's edge and is cut there).
    enum class Placement { ByShownText, ByCellText };

    // No fill keeps the grid's own: cream, white while selected.
    std::optional<quint32> fill;
    quint32 textColor = CellColors::Black;
    Align align = Align::Left;
    Form form = Form::AsTyped;
    Placement placement = Placement::ByShownText;
    QString fontFamily;
    int fontPixelSize = 12;
    bool bold = false;
};

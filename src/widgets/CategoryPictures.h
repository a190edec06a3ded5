#pragma once

#include <juce_graphics/juce_graphics.h>

// Which picture of a sheet of 21 columns and 5 rows shows a program of category c and
// variant s. The object display and the program grid's icons use the same arrangement.
inline juce::Point<int> categoryPictureCell (int c, int s)
{
    switch (c)
    {
        case 0: return { 0, 0 };
        case 1: return { 1, s >= 2 && s <= 4 ? s - 1 : 0 };
        case 2: return { 2, s >= 1 && s <= 3 ? s : 0 };
        case 3: return { 3, s == 2 ? 1 : 0 };
        case 4: return { 4, s >= 2 && s <= 4 ? s - 1 : 0 };
        case 5: return { s == 2 ? 6 : 9, 0 };
        case 6: return { s == 2 ? 11 : 10, 0 };
        case 7: return { s == 2 ? 5 : s == 3 ? 8 : 7, 0 };
        case 8: return { s == 2 ? 14 : 13, s == 1 || s == 2 ? 1 : 0 };
        case 9: return { s == 2 ? 16 : 15, 0 };
        case 10: return { 20, 0 };
        default: return { c, s };
    }
}

// Whether a cell lies on the sheet (other categories and variants have no picture).
inline bool isOnPictureSheet (juce::Point<int> cell)
{
    return juce::isPositiveAndBelow (cell.x, 21) && juce::isPositiveAndBelow (cell.y, 5);
}

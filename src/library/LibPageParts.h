#pragma once

#include "LibBut.h"

#include <functional>

// What the library manager's two pages and two lists share: the page look, the button column
// built from a table, and the rows of a list.
namespace LibPageParts
{
    // A page button: its id, label and place in the column (y from the top, or from the bottom).
    struct ButtonPlace
    {
        int id;
        const char* label;
        bool fromBottom;
        int y;
    };

    void paintPage (juce::Graphics& g, int width);

    // Makes the buttons in table order, visible, reporting to the listener.
    void makeButtons (juce::Component& page, juce::OwnedArray<LibBut>& buttons, const ButtonPlace* places, size_t count,
                      LibButListener& listener);
    // The list at (20, 10), cut to whole rows, and the buttons in their column at the right.
    void layOut (juce::Component& list, int rowHeight, juce::OwnedArray<LibBut>& buttons, const ButtonPlace* places,
                 size_t count, int width, int height);
    LibBut* findButton (const juce::OwnedArray<LibBut>& buttons, int id);

    // The first row shown after a wheel turn: one row a notch, never past the last screenful.
    int scrolledFirstRow (int firstRow, int rowCount, int visibleHeight, int rowHeight, float wheelDeltaY);
    // The rows from the first visible one on, the selected one lit.
    void paintRows (juce::Graphics& g, juce::Rectangle<int> area, int rowHeight, int firstRow, int rowCount,
                    int selectedRow, const std::function<juce::String (int row)>& textOf);
    // The row under a point, or -1.
    int rowAt (int y, int firstRow, int rowCount, int rowHeight);
} // namespace LibPageParts

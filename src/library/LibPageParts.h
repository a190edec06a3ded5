#pragma once

#include "EntryList.h"
#include "LibBut.h"

// What the library manager's two pages and two lists share: the page look, the button column
// built from a table, and where the list goes.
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
    // The list at (20, 10), cut to whole rows with its scroll bar beside them, and the buttons
    // in their column at the right.
    void layOut (EntryList& list, juce::OwnedArray<LibBut>& buttons, const ButtonPlace* places, size_t count, int width,
                 int height);
    LibBut* findButton (const juce::OwnedArray<LibBut>& buttons, int id);

} // namespace LibPageParts

/*
 * Gives pages a shared look and builds and places their button column from a table. makeButtons
 * must run before layOut, with the same table, because buttons and rows are paired by index.
 */
#include "LibPageParts.h"

namespace LibPageParts
{
    void paintPage (juce::Graphics& g, int width)
    {
        g.fillAll (juce::Colour (0xFF373535));
        g.setColour (juce::Colour (0xFF0A0A0A));
        g.fillRect (0, 4, width, 2);
    }

    void makeButtons (juce::Component& page, juce::OwnedArray<LibBut>& buttons, const ButtonPlace* places, size_t count,
                      LibButListener& listener)
    {
        for (size_t i = 0; i < count; ++i)
        {
            auto* b = buttons.add (new LibBut (places[i].label, places[i].id));
            page.addAndMakeVisible (b);
            b->addLibButListener (&listener);
        }
    }

    void layOut (EntryList& list, juce::OwnedArray<LibBut>& buttons, const ButtonPlace* places, size_t count, int width,
                 int height)
    {
        constexpr int listWidth = 302;
        list.listWidth = listWidth;
        // The remainder is cut off the height so that no row shows in part at the bottom.
        list.setBounds (20, 10, listWidth + EntryList::thumbWidth - 4,
                        (height - 20) - ((height - 20) % EntryList::rowHeight));
        // The second test lets layOut run before the buttons are made, or with fewer buttons than
        // rows.
        for (size_t i = 0; i < count && (int) i < buttons.size(); ++i)
        {
            const auto& place = places[i];
            // On a page 500 wide the column starts at x 380 and leaves 20 pixels free at the
            // right.
            buttons[(int) i]->setBounds (width - 120, place.fromBottom ? height - place.y : place.y, LibBut::width,
                                         LibBut::height);
            buttons[(int) i]->repaint();
        }
    }

    LibBut* findButton (const juce::OwnedArray<LibBut>& buttons, int id)
    {
        for (auto* b : buttons)
            if (b->id == id)
                return b;
        return nullptr;
    }

} // namespace LibPageParts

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

    void layOut (juce::Component& list, int rowHeight, juce::OwnedArray<LibBut>& buttons, const ButtonPlace* places,
                 size_t count, int width, int height)
    {
        list.setBounds (20, 10, 334, (height - 20) - ((height - 20) % rowHeight));
        for (size_t i = 0; i < count && (int) i < buttons.size(); ++i)
        {
            const auto& place = places[i];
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

    int scrolledFirstRow (int firstRow, int rowCount, int visibleHeight, int rowHeight, float wheelDeltaY)
    {
        const auto visibleRows = juce::jmax (1, visibleHeight / rowHeight);
        const auto lastFirstRow = juce::jmax (0, rowCount - visibleRows);
        const auto step = wheelDeltaY < 0 ? 1 : (wheelDeltaY > 0 ? -1 : 0);
        return juce::jlimit (0, lastFirstRow, firstRow + step);
    }

    void paintRows (juce::Graphics& g, juce::Rectangle<int> area, int rowHeight, int firstRow, int rowCount,
                    int selectedRow, const std::function<juce::String (int row)>& textOf)
    {
        g.fillAll (juce::Colour (0xFF373535));
        g.setFont (juce::Font (15.0f));
        for (int row = juce::jmax (0, firstRow); row < rowCount; ++row)
        {
            const auto rowArea = area.withY ((row - firstRow) * rowHeight).withHeight (rowHeight);
            if (rowArea.getY() > area.getBottom())
                break;
            if (row == selectedRow)
            {
                g.setColour (juce::Colour (0xFF5A5656));
                g.fillRect (rowArea.reduced (2, 1));
            }
            g.setColour (juce::Colour (0xFFEDE9E9));
            g.drawText (textOf (row), rowArea.reduced (10, 0), juce::Justification::centredLeft, true);
        }
    }

    int rowAt (int y, int firstRow, int rowCount, int rowHeight)
    {
        const auto row = firstRow + y / rowHeight;
        return y >= 0 && juce::isPositiveAndBelow (row, rowCount) ? row : -1;
    }
} // namespace LibPageParts

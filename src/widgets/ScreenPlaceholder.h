#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What a screen that the shell can already open draws until its own face is built: its dark
// ground, a thin frame around the area it will fill and its title, so that a player sees which
// screen is open.
inline void paintScreenPlaceholder (juce::Graphics& g, juce::Rectangle<int> block, const juce::String& title,
                                    const juce::String& detail = {})
{
    g.fillAll (juce::Colour (0xff191919));
    g.setColour (juce::Colour (0xff3a3b40));
    g.drawRoundedRectangle (block.toFloat().reduced (4.0f), 6.0f, 1.0f);
    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 18.0f, juce::Font::bold));
    g.drawText (title, block.reduced (24, 16).removeFromTop (24), juce::Justification::centredLeft, false);
    if (detail.isNotEmpty())
    {
        g.setColour (juce::Colour (0xffaaaaaa));
        g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
        g.drawText (detail, block.reduced (24, 16).withTrimmedTop (30).removeFromTop (20),
                    juce::Justification::centredLeft, true);
    }
}

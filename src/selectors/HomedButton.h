#pragma once

#include "../widgets/StsBut.h"

// A white-labelled push button of a selector screen, appended to its group with a home
// position and size that the screen's placement later turns into its bounds.
inline StsBut* addHomedButton (juce::OwnedArray<StsBut>& group, const juce::String& text, int id, float fontHeight,
                               juce::Rectangle<int> home, int bodyHeight = 20)
{
    auto* button = group.add (new StsBut (text, id, false, bodyHeight, fontHeight));
    button->labelColour = juce::Colours::white;
    button->homeX = home.getX();
    button->homeY = home.getY();
    button->setSize (home.getWidth(), home.getHeight());
    return button;
}

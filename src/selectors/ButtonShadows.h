#pragma once

#include "../widgets/StsBut.h"

// The drop shadow that a selector screen draws under each visible push button before the
// buttons paint themselves: it starts 2 pixels below the body's top and reaches 4 pixels past
// its right edge and 5 past its bottom, so the buttons seem to stand off the panel.
inline void drawButtonShadows (juce::Graphics& g, const juce::OwnedArray<StsBut>& buttons, int bodyHeight = 20)
{
    g.setColour (juce::Colour (0x6c000000));
    for (auto* button : buttons)
    {
        if (!button->isVisible())
            continue;
        const auto r = button->getBounds();
        g.fillRoundedRectangle ((float) r.getX() + 2.0f, (float) (r.getY() + (r.getHeight() - bodyHeight) / 2 + 2),
                                (float) r.getWidth(), (float) bodyHeight + 3.0f, 3.0f);
    }
}

#pragma once

#include "../widgets/StsBut.h"

// The soft shadow a selector screen paints under each visible button before the buttons paint
// themselves: two pixels right and down of the button's body.
inline void paintButtonShadows (juce::Graphics& g, const juce::OwnedArray<StsBut>& buttons, int bodyHeight = 20)
{
    g.setColour (juce::Colour (0x6c000000));
    for (auto* b : buttons)
        if (b->isVisible())
            g.fillRoundedRectangle ((float) (b->getX() + 2),
                                    (float) (b->getY() + (b->getHeight() - bodyHeight) / 2 + 2), (float) b->getWidth(),
                                    (float) (bodyHeight + 3), 3.0f);
}

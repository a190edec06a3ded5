/*
 * Builds a LookAndFeel_V2 whose pop-up menu colours are set on this one object, all fully opaque;
 * whatever is not set here keeps the JUCE defaults of that class.
 */
#include "PopupLookAndFeel.h"

std::unique_ptr<juce::LookAndFeel_V2> createPopupLookAndFeel()
{
    auto look = std::make_unique<juce::LookAndFeel_V2>();
    look->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
    look->setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
    look->setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
    look->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
    look->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
    return look;
}

#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A line of text (or an image) that tells its owner of a press by a change message. Owners
// write the public fields after construction and repaint.
class StsLabel final : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    enum Mode
    {
        imageOnly = -1,
        textOnly = 0,
        filled = 1,
        filledAndBordered = 2
    };

    StsLabel() = default;

    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    int mode = textOnly;
    juce::Image image;
    float fontHeight = 12.0f;
    juce::Colour textColour{ 0xffffffff };
    juce::String typefaceName;
    juce::String text;
    int justification = juce::Justification::centred;
    int fontStyle = juce::Font::plain;
    juce::Colour backgroundColour{ 0xff000000 };
    juce::Colour borderColour{ 0xffffffff };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsLabel)
};

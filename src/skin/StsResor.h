#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Holds the knob film strips, the knob's shadow base and the slider thumb that the value
// control draws. Never shown: it only keeps the decoded images.
class StsResor final : public juce::Component
{
public:
    static constexpr int knobFrames = 55;
    static constexpr int knobPitch = 47;
    static constexpr int knobSize = 46;

    StsResor() = default;

    // The processor loads the four images right after constructing the engine.
    void loadImages();

    // The knob base, then frame `frame` (0-54) of the lit or normal film strip above it.
    void drawKnob (juce::Graphics& g, int x, int y, int frame, bool lit) const;

    juce::Image knobStrip, knobStripLit, knobBase, sliderThumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsResor)
};

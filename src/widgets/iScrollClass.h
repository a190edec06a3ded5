#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The value entry panel's slider: an index into the panel's value list, the largest at the
// top. The owner moves it without notice; a drag announces a change by a change message.
class iScrollClass final : public juce::Component,
                           public juce::ChangeBroadcaster
{
public:
    iScrollClass() = default;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}

    // Places the bar at (x, 60, 80, 480) and loads its images.
    void setupScroll (int x);
    // Moves the thumb to v (limited to 0..maximum) without a change message.
    void setValue (int v);

    int trackLength() const noexcept { return (int) height - 2 * arrowHeight; }
    // Where the thumb's top lies on the track for the current value.
    int thumbTop() const;

    int minimum = 0, maximum = 100, step = 1, value = 0;
    juce::Image topArrowImage, bottomArrowImage, thumbImage;
    int arrowHeight = 16;
    int thumbHeight = 42;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iScrollClass)
};

#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The large data knob of the selector screens: 36 detents round a full turn. It does not own
// a value; owners listen for change messages and read which way it went.
class BigKnob final : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    // The film strip's frames, one a detent, as the knob shows them: the skin holds them at that
    // size, so that a paint copies one instead of scaling it.
    static constexpr int frameSize = 100;
    static constexpr int framePitch = 101;

    BigKnob();

    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    // The clockwise pointer angle round the knob's hub, 0 straight down, in [0, 360).
    static double pointerAngle (juce::Point<float> pointer);
    // The detent the pointer angle falls on.
    static int positionForAngle (double angle);
    // The film-strip frame that shows a position.
    static int stripFrameFor (int position);

    int direction = 0;
    juce::Image background;
    bool hasBackground = false;
    int frame = 0;
    int max = 35;
    int position = 0;
    int previous = 0;
    float stepsPerTurn = 35.0f;
    int angle = 0;
    juce::Image strip;

private:
    void moveTo (int newPosition);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigKnob)
};

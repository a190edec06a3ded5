#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinPicture.h"

// A miniature of the whole 128-note keyboard that shows which two octaves the on-screen keys
// play and lets the user pick them: the window follows the pointer note by note while it is
// dragged, and the release tells the owner (change message), who snaps it to an octave.
class OctaveKeyClass final : public juce::Component,
                             public juce::ChangeBroadcaster
{
public:
    static constexpr int pictureWidth = 269, pictureHeight = 18;
    static constexpr int pixelsPerOctave = 25;

    OctaveKeyClass();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    // The first note under pointer x (pixels within the strip) at a given scale, 0-127.
    static int firstNoteAt (float x, float scale);
    // The picture column of note n's left edge, unscaled.
    static int pixelOfNote (int note);

    float scale = 1.0f;
    int octave = 5;
    int firstNote = 60;
    SkinPicture image = ZERVA_SKIN_PICTURE (octave_keys_png);

private:
    void pick (const juce::MouseEvent&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};

#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinPicture.h"

// A row of segments that light from the left, showing how far a long operation has come.
// The owner sets `filled` and repaints; a press sends a change message (a request to stop).
class progBarSM final : public juce::Component,
                        public juce::ChangeBroadcaster
{
public:
    static constexpr int segmentWidth = 24;
    static constexpr int segmentHeight = 12;
    static constexpr int pitch = 30;

    progBarSM (int segments, int width, int height);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    int filled = 0;
    int segments;
    int left;
    int top;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (progBarSM)
};

// A thin level meter that falls back on its own after a note raised it.
class Vu_Meter final : public juce::Component,
                       public juce::Timer
{
public:
    static constexpr int stripRows = 107;

    // Makes the meter opaque; its strip is decoded when first drawn.
    Vu_Meter();

    void paint (juce::Graphics&) override;
    void timerCallback() override;

    // Where the lit part of the strip starts for a level (0 lights nothing, 128 everything).
    static int dimRows (int level);

    int level = 0;
    const float scale = 1.0f;
    SkinPicture strip = ZERVA_SKIN_PICTURE (vu_strip_png);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vu_Meter)
};

// One of the wooden cheeks either side of the main window.
class WoodSide final : public juce::Component
{
public:
    explicit WoodSide (int side);

    void paint (juce::Graphics&) override;
    void resized() override {}

    bool side;
    SkinPicture wood = ZERVA_SKIN_PICTURE (wood_side_argb);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WoodSide)
};

// The background of the rename box. It owns the children its owner puts on it.
class RenameCnt final : public juce::Component
{
public:
    RenameCnt() = default;
    ~RenameCnt() override;

    void paint (juce::Graphics&) override;
    void resized() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RenameCnt)
};

// A plain box, filled with one colour or left clear.
class ContainerClass final : public juce::Component
{
public:
    ContainerClass() = default;

    void paint (juce::Graphics&) override;
    void resized() override {}

    bool filled = false;
    juce::Colour fillColour{ 0xff000000 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContainerClass)
};

// Gives a panel's one-line status its look: light grey text in the font given, on nothing,
// never edited by the user.
void styleStatusLine (juce::Label& label, const juce::Font& font);

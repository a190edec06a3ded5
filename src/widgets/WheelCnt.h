#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinPicture.h"

// One performance wheel on screen: the pitch wheel (springs back to its centre) or the
// modulation wheel (stays put). It holds 0-127, shows one of 35 pictures of a turned wheel and
// announces every change the user makes by a change message; the owner reads the value and
// sends it.
class WheelCnt final : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    static constexpr int pictures = 35;
    static constexpr int picturePitch = 68;
    static constexpr int pictureWidth = 65;
    static constexpr int pictureHeight = 260;
    static constexpr int centre = 64;

    WheelCnt (int initialValue, bool springBack);
    ~WheelCnt() override = default;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    // Shows a value that came from elsewhere, without a change message.
    void setValue (int v) { moveTo ((float) v); }

    float value = 0.0f;
    const float frameScale = 34.0f / 127.0f;
    int wheelFrame = 0;
    float minimum = 0.0f;
    float maximum = 127.0f;
    bool springBack;
    SkinPicture stripImage = ZERVA_SKIN_PICTURE (wheel_strip_png);
    // Until the owner sets a size the picture is drawn nowhere: the hidden pair is never shown.
    int drawWidth = 0, drawHeight = 0;
    int pressY = 0;
    int pressValue = 0;

private:
    // True when the value changed.
    bool moveTo (float v);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};

#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinPicture.h"

class EngineServices;
struct KeyboardPlayState;

// One key of the on-screen keyboard. A press plays the keyboard's note for this key with a
// velocity that follows how far down the key it was struck; in touch mode (or while a key is
// held) merely passing over the key plays it. The picture follows the state a moment later,
// so that a quick tap still shows.
class PianoKey final : public juce::Component,
                       public juce::ChangeBroadcaster,
                       private juce::Timer
{
public:
    static constexpr int whiteWidth = 60, whiteHeight = 390;
    static constexpr int blackWidth = 39, blackHeight = 237;
    // Presses further down than this play nothing.
    static constexpr int playableDepth = 370;
    static constexpr int repaintDelayMs = 40;

    PianoKey (EngineServices* device, KeyboardPlayState* keyboard);
    // A key still sounding is released: the instrument must not keep the note.
    ~PianoKey() override;

    void setupKey (int keyIndex, int keyType, int x, int y);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // The velocity a press at y (pixels from the key's top) gives, 5-127.
    static int velocityAt (int keyType, int y);

    bool isDown() const noexcept { return down; }
    int getVelocity() const noexcept { return velocity; }
    int getKeyIndex() const noexcept { return keyIndex; }

private:
    void timerCallback() override;
    void noteOn (int y);
    void noteOff();
    bool playsUnderPointer() const;

    EngineServices* device;
    KeyboardPlayState* keyboard;
    bool drawnDown = false;
    bool down = false;
    int keyIndex = 0;
    int velocity = 0;
    // Where the sounding note went, so that its note off reaches the same note and channel
    // even after the octave or channel changed meanwhile.
    int soundingNote = -1, soundingChannel = 1;
    // Decoded when first drawn: the keyboard strip is built hidden at start-up.
    SkinPicture blackUp = ZERVA_SKIN_PICTURE (key_black_up_png), blackDown = ZERVA_SKIN_PICTURE (key_black_down_png);
    SkinPicture whiteUp = ZERVA_SKIN_PICTURE (key_white_up_png), whiteDown = ZERVA_SKIN_PICTURE (key_white_down_png);
    int keyType = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};

#pragma once

#include <functional>

#include "ChoiceMenu.h"
#include "ControlListeners.h"

class EngineServices;
struct KeyboardPlayState;
class OctaveKeyClass;
class PianoKey;
class StsBut;
class StsLabel;
class WheelCnt;
class i_Image;

// The keyboard strip: two octaves of piano keys that play the instrument on the keyboard
// channel, the octave strip that picks which two, the pitch and modulation wheels, the channel
// menu and the touch-mode switch. Its top band slides the strip; the main component decides
// at the release (code slideReleased) whether it stays shown.
class KeyBrd final : public juce::Component,
                     public juce::ChangeListener,
                     public stsbutListener,
                     public juce::ChangeBroadcaster
{
public:
    static constexpr int slideReleased = 126;
    static constexpr int keyCount = 24;
    static constexpr int keyRowTop = 61;
    static constexpr int bandHeight = 51;
    static constexpr int grabDepth = 45;

    KeyBrd (EngineServices* device, KeyboardPlayState* keyboard);
    ~KeyBrd() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void moved() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    void setOctave (int octave);
    void chooseChannel();

    // The program shows the channel menu beside the channel label; a test puts the user's
    // answer here instead.
    MenuRunner channelMenuRunner;

    EngineServices* device;
    KeyboardPlayState* keyboard;
    bool dragging = false;
    int code = 0;
    OctaveKeyClass* octaveStrip = nullptr;
    WheelCnt* modulationWheel = nullptr;
    WheelCnt* pitchWheel = nullptr;
    StsLabel* channelLabel = nullptr;
    int keyRowX = 0, keyRowY = keyRowTop;
    int stripOriginX = 0, stripOriginY = 0;
    juce::OwnedArray<PianoKey> keys;
    juce::OwnedArray<StsLabel> noteLabels;
    StsBut* touchButton = nullptr;
    int pressY = 0;
    i_Image* topBand = nullptr;
    i_Image* leftPanel = nullptr;

private:
    void channelChosen (int item);
    bool overOctaveColumns (int x) const;
    void showChannel();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};

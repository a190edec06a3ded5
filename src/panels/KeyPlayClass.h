#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class EngineServices;

// The computer-keyboard note player: Z S X D C V G B H N J M play one octave from the base note
// on the current channel, O/P move the octave, U/I the velocity, space silences the channel.
// Each key releases exactly the note and channel it started; held notes are released when the
// player loses the focus or goes away.
class KeyPlayClass final : public juce::Component,
                           private juce::Timer
{
public:
    static constexpr int baseNoteAtStart = 36;
    static constexpr int velocityAtStart = 100;
    static constexpr int statusMilliseconds = 750;
    static constexpr const char* noteKeys = "ZSXDCVGBHNJM";

    explicit KeyPlayClass (EngineServices* device);
    ~KeyPlayClass() override;

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType) override;

    // The note key action for a semitone 0-11 above the base note.
    void playKey (int semitone);
    // Sends a note-off for every note a key of this player still holds.
    void releaseHeldNotes();

    EngineServices* device;
    int baseNote = baseNoteAtStart;
    int velocity = velocityAtStart;
    bool keyStates[128] = {};
    juce::Colour backgroundColour, textColour;
    juce::String statusText;

    // What each note key started: its note and MIDI channel, note -1 while the key is up.
    struct HeldKey
    {
        int note = -1, channel = 0;
    };
    HeldKey heldKeys[12];

    // Whether a note key is down; a test puts its own keyboard here.
    std::function<bool (int keyCode)> isKeyDown;

private:
    void timerCallback() override;
    void showStatus (const juce::String& text);
    void releaseKey (int semitone);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};

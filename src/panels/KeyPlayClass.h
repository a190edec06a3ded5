#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The computer-keyboard note player: letter keys play notes on the keyboard channel from its
// base note. Its owner sets its colours.
class KeyPlayClass final : public juce::Component,
                           private juce::Timer
{
public:
    static constexpr int baseNoteAtStart = 36;
    static constexpr int velocityAtStart = 100;

    explicit KeyPlayClass (MidiCntrState* device);
    ~KeyPlayClass() override;

    void paint (juce::Graphics&) override;

    MidiCntrState* device;
    int baseNote = baseNoteAtStart;
    int velocity = velocityAtStart;
    bool keyStates[128] = {};
    juce::CriticalSection lock;
    juce::Colour backgroundColour, textColour;
    juce::String statusText;

private:
    void timerCallback() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};

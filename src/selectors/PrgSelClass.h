#pragma once

#include "SelectorCodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The program window of one channel: its program with the quick-edit panel. It follows the
// channel's row changes and reloads once after a burst of program changes.
class PrgSelClass final : public juce::Component,
                          private juce::Timer
{
public:
    static constexpr int refreshDelayMs = 50;

    explicit PrgSelClass (MidiCntrState* device);
    ~PrgSelClass() override;

    void addListener (PrgSelListener* listener);

    // A strip or controller row changed.
    void parameterChanged (int row, int value);
    // A program was selected on a channel: the window reloads 50 ms after the last one.
    void scheduleRefresh (int channel, int program);

    void paint (juce::Graphics&) override;
    void resized() override {}

    MidiCntrState* device;
    int channel = 0;
    int program = 1;
    bool shown = false;
    juce::Rectangle<int> homeRectangle;

private:
    void timerCallback() override;

    int pendingChannel = -1, pendingProgram = 0;
    juce::Array<PrgSelListener*> listeners;
    juce::CriticalSection listenerLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};

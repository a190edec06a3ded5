#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/SmallWidgets.h"

class MidiCntrState;

// The 16-channel mixer: one strip per channel with its level meter, its program and its row
// values. A click on a strip's program name or FX chain field is reported as a kind 12 word
// (group = the field's position in the strip).
class ChMixerComp final : public juce::Component,
                          public StsContListener,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster
{
public:
    static constexpr int channels = 16;
    static constexpr int programPosition = 11;

    explicit ChMixerComp (MidiCntrState* device);
    ~ChMixerComp() override;

    // Places the 16 strips in the given area (the mixer's own bounds).
    void layoutStrips (int x, int y, int width, int height);
    // Shows a channel's program row (number and name) on its strip.
    void showProgramRow (int row, int value);
    // Shows a strip row's value on its control.
    void showRowValue (int row, int value);
    // Applies a strip control's word to row channel x 16 + group: shows and sends it.
    void applyStripEvent (ControlEvent::Word event, bool transmit);
    // Whether a strip shows the row of that position.
    static bool hasControlAt (int position) noexcept { return position >= 0 && position <= 13; }

    Vu_Meter& meter (int channel) { return *meters[juce::jlimit (0, channels - 1, channel)]; }
    int shownProgram (int channel) const noexcept { return programs[juce::jlimit (0, channels - 1, channel)]; }
    int shownValue (int channel, int position) const noexcept;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void stsContEvent (StsCont*, ControlEvent::Word) override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* device;
    bool shown = false;
    juce::Rectangle<int> homeRectangle;
    juce::Array<ControlEvent::Word> events;

private:
    int stripWidth() const noexcept { return juce::jmax (1, getWidth() / channels); }

    juce::OwnedArray<Vu_Meter> meters;
    int programs[channels] = {};
    int rowValues[channels][16] = {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};

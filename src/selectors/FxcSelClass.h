#pragma once

#include "../widgets/StsGrid.h"
#include "SelectorCodes.h"

class MidiCntrState;

// The FX chain selector of one slot (Insert, AUX 1 or AUX 2) of a channel. Its opener builds
// its grid for each opening; the words of the grid go to its event list, which the main editor
// reads and empties.
class FxcSelClass final : public juce::Component,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster
{
public:
    explicit FxcSelClass (MidiCntrState* device);
    ~FxcSelClass() override;

    // Records its screen code and retitles itself for the channel, slot and chain.
    void showAt (int channel, int slot, int x, int y, int width, int height, int chainId);
    // Retitles the selector when channel and slot are its own.
    void setTitle (int channel, int slot, int chain);
    StsGrid& replaceGrid (ObjStore* store);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* device;
    int slot = 0;
    int channel = 0;
    int chainId = 0;
    std::unique_ptr<StsGrid> grid;
    int listMode = 4;
    bool shown = false;
    juce::String titleText;
    juce::Array<ControlEvent::Word> events;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxcSelClass)
};

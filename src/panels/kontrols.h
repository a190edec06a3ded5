#pragma once

#include "../widgets/WheelCnt.h"
#include "../events/ControlEvent.h"

class MidiCntrState;

// One channel's strip of the controllers panel: the values of its assigned controllers and its
// two wheel indicators (11 pitch bend, 12 modulation).
class ChannelCntrClass final : public juce::Component
{
public:
    static constexpr int pitchIndicator = 11;
    static constexpr int modulationIndicator = 12;

    ChannelCntrClass() = default;

    void setValue (int index, int value);
    int getValue (int index) const noexcept { return juce::isPositiveAndBelow (index, 16) ? values[index] : 0; }
    void paint (juce::Graphics&) override;

private:
    int values[16] = {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCntrClass)
};

// The controllers panel: the wheels and assigned controllers of one channel, and a strip for
// each of the 16 channels.
class kontrols final : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    static constexpr int channels = 16;

    explicit kontrols (MidiCntrState* device);

    void layoutFor (int x, int y, int width, int height);
    // The channel (0-15) whose wheels the panel shows.
    void selectChannel (int channel);
    // Shows every assigned controller value of the 16 channels.
    void refreshAll();
    // Shows a controller row's new value when the row is one of the panel's.
    void controllerChanged (int row, int value);

    void paint (juce::Graphics&) override;
    void resized() override;

    MidiCntrState* device;
    int shownChannel = 0;
    bool shown = false;
    WheelCnt modulationWheel{ 0, false };
    WheelCnt pitchWheel{ 64, true };
    juce::OwnedArray<ChannelCntrClass> strips;
    juce::Rectangle<int> homeRectangle;
    juce::Array<ControlEvent::Word> events;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};

#pragma once

#include <array>

#include "../widgets/ControlListeners.h"
#include "../widgets/StsCont.h"

class EngineServices;

// The nine drawbars of the organ-mode program editor. They are live controls, bound to the
// footage controllers of the editor's channel: a drag sets the controller's row (which sends
// it), and every row event of those controllers on the channel moves the drawbar again.
class B3drawers final : public juce::Component,
                        public StsContListener,
                        public juce::ChangeBroadcaster
{
public:
    static constexpr int drawbarCount = 9;
    static constexpr std::array<int, drawbarCount> controllers{ 12, 13, 22, 23, 24, 25, 26, 27, 28 };
    static constexpr int panelWidth = 944, panelHeight = 600;

    explicit B3drawers (EngineServices* device);
    ~B3drawers() override;

    // Binds every drawbar to its controller's row on the channel.
    void setChannel (int channel);
    // Shows a row's new value on the drawbar bound to it; rows of other channels change nothing.
    void parameterChanged (int row, int value);
    // The row of drawbar k on the panel's channel.
    int rowOf (int drawbar) const;

    void stsContEvent (StsCont* source, ControlEvent::Word event) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    EngineServices* device;
    int channel = 0;
    juce::OwnedArray<StsCont> drawbars;
    juce::Array<int> drawbarX;
    float scale = 1.0f;
    // The program's parameter-table entries that carry a controller: its number and value.
    juce::Array<int> vptControllers, vptValues;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (B3drawers)
};

#pragma once

#include "../events/ControlEvent.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsCont.h"
#include "../widgets/WheelCnt.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
struct ScreenHistory;

// One channel's strip of the controllers panel: nine slider slots with level meters (slots 4-8
// drawn, 0-3 kept off the strip) and the two wheel handles (11 pitch bend, 12 modulation). A click
// anywhere on it sends a change message, by which the panel selects its channel.
class ChannelCntrClass final : public juce::Component,
                               public juce::ChangeBroadcaster
{
public:
    static constexpr int pitchIndicator = 11;
    static constexpr int modulationIndicator = 12;
    static constexpr int valueCount = 13;

    explicit ChannelCntrClass (int channelIndex);

    // Stores a slot's value (its low 8 bits) and refreshes only that slot's column.
    void setValue (int index, int value);
    // The stored value of a slot, read back as a signed byte.
    int getValue (int index) const noexcept
    {
        return juce::isPositiveAndBelow (index, valueCount) ? (int) (int8_t) values[index] : 0;
    }
    // The meter frame (0-10) that a slider value shows.
    static int meterFrame (int value) noexcept;
    // The top of a slider indicator and of a wheel handle for a value, at the strip's scale.
    int indicatorTop (int value) const noexcept;
    int handleTop (int value) const noexcept;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    const int channelIndex;
    const juce::Array<int> sliderX{ -1000, -1000, -1000, -1000, 74, 88, 102, 116, 130 };
    float scale = 1.0f;
    juce::Rectangle<int> layoutBounds;

private:
    juce::Rectangle<int> refreshArea (int index) const;

    uint8_t values[valueCount] = {};
    juce::Image background, indicator, meterStrip, handle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCntrClass)
};

// The controllers panel: for the shown channel, columns of a slider, a knob and a switch bound to
// its panel controller rows, 16 channel buttons, and a strip for each of the 16 channels. A user
// change goes to the engine as a row change; incoming rows come back through controllerChanged.
class kontrols final : public juce::Component,
                       public StsContListener,
                       public stsbutListener,
                       public juce::ChangeListener,
                       public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::controllers; }
    static constexpr int channels = 16;
    static constexpr int columns = 9;
    static constexpr int backgroundWidth = 950, backgroundHeight = 336;

    // history: where the panel records itself as the screen shown, if anywhere.
    explicit kontrols (EngineServices* device, ScreenHistory* history = nullptr);
    ~kontrols() override;

    // Opens on channel 1 with every value fresh.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;
    void layoutScreen (const ScreenStage& stage) override;
    // Back where it was parked from, as the screen shown.
    void showAgain();

    void layoutFor (int x, int y, int width, int height);
    // Binds the column controls to a channel's rows (0-15) and shows their values.
    void selectChannel (int channel);
    // Shows every panel controller value of the 16 channels.
    void refreshAll();
    // Shows a controller row's new value where the panel shows that row.
    void controllerChanged (int row, int value);
    // Shows a channel's (0-15) modulation or pitch wheel position: on its strip's indicator,
    // and on the panel's own wheel while that channel is shown.
    void showWheel (int channel, bool modulation, int value);

    // The modulation wheel and pitch bend a channel plays; the controller rows that change.
    void engineMidiEvent (uint32_t word) override;
    void engineRowEvent (const ScreenRowEvent& event) override;
    juce::Image buildBackground() const;

    void paint (juce::Graphics&) override;
    void resized() override {}
    void stsContEvent (StsCont* source, ControlEvent::Word event) override;
    void stsbutClicked (StsBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    EngineServices* device;
    ScreenHistory* history;
    int shownChannel = 0;
    // Hidden: they hold the shown channel's wheel positions and send nothing.
    WheelCnt pitchWheel{ 64, true };
    WheelCnt modulationWheel{ 0, false };
    juce::OwnedArray<StsCont> sliders, switches, knobs;
    int controlCount = 0;
    juce::OwnedArray<StsBut> channelButtons;
    juce::OwnedArray<ChannelCntrClass> strips;
    float scale = 1.0f;
    int originX = 0, originY = 0;
    juce::Rectangle<int> homeRectangle;

private:
    bool shown = false;
    int rowOf (int entry, int channel) const noexcept;
    int valueOf (int row) const;
    juce::String textOf (int row, int value) const;
    void bind (StsCont& control, int entry);

    juce::Image capLeft, capRight, backgroundCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};

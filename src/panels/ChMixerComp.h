#pragma once

#include "MixerStrips.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
struct ScreenHistory;

// The 16-channel mixer: the channel header with each channel's program, and one strip per
// channel whose control k stands for strip row channel x 16 + k. A user change is shown on its
// control and handed to the engine as a row change; a wheel step on an FX chain box and a click
// on a program slot are reported to the main editor as kind 12 words.
class ChMixerComp final : public juce::Component,
                          public StsContListener,
                          public juce::ChangeListener,
                          public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::mixer; }
    static constexpr int channels = 16;
    static constexpr int programPosition = NameSlot::programGroup;
    static constexpr int stripEventKind = 12;
    static constexpr int panelWidth = 984, panelHeight = 678;

    // history: where the mixer records itself as the screen shown, if anywhere.
    explicit ChMixerComp (EngineServices* device, ScreenHistory* history = nullptr);
    ~ChMixerComp() override;

    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;
    void layoutScreen (const ScreenStage& stage) override;
    // The band of strips above the program selector in Program mode.
    void showAsBand (const ScreenStage& stage);
    // Back where it was parked from, as the screen shown.
    void showAgain();

    // Places the mixer, its header and the strips, centred when the width allows.
    void layoutStrips (int x, int y, int width, int height);
    // Shows a strip row's value: the common entry of every refresh.
    void showRow (int row, int value);
    // Shows a channel's program number, name and category, then the rest of its strip.
    void showProgramRow (int row, int value);
    // Shows one row's value and text on its strip control.
    void showRowValue (int row, int value);
    // Shows a value event's row and hands it to the engine (stored, sent, announced).
    void applyStripEvent (ControlEvent::Word event, bool apply);
    void postStripEvent (int typeCode, int channel);
    // Whether a strip shows the row of that position (row 14 lands on the spare control).
    // A note-on lifts its channel's meter; a strip row shows on the strip that has its control.
    void engineMidiEvent (uint32_t word) override;
    void engineRowEvent (const ScreenRowEvent& event) override;

    static bool hasControlAt (int position) noexcept { return position >= 0 && position <= 14; }

    Vu_Meter& meter (int channel) { return strips[juce::jlimit (0, channels - 1, channel)]->meter; }
    int shownProgram (int channel) const noexcept { return programs[juce::jlimit (0, channels - 1, channel)]; }
    Mixer_Channel& strip (int channel) { return *strips[juce::jlimit (0, channels - 1, channel)]; }

    void paint (juce::Graphics&) override {}
    void resized() override {}
    void stsContEvent (StsCont* source, ControlEvent::Word event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    EngineServices* device;
    ScreenHistory* history;
    // The bounds the owner keeps while the mixer is hidden.
    juce::Rectangle<int> homeRectangle;
    MixButt channelHeader;
    int controlsPerStrip = 0;
    int stripOriginX = 0;

private:
    bool shown = false;
    static juce::Image drawPanelImage (EngineServices* device);
    // The background, drawn when a strip is first painted: the mixer is built with the main
    // window but often never opened, and its background is a large picture to draw.
    const juce::Image& panel();
    int readValue (int row) const;

    juce::Image panelImage;
    juce::OwnedArray<Mixer_Channel> strips;
    int programs[channels] = {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};

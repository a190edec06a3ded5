#pragma once

#include "SelectorScreen.h"
#include "../events/ScreenCode.h"

struct ScreenHistory;

// The FX chain selector of one slot (Insert, AUX 1 or AUX 2) of a channel: the chain grid, a
// keypad, steppers and a knob that move through it, and filter buttons that narrow it to the
// chains holding an effect of one family. Each opening builds its grid afresh; the
// words of the grid go to its event list, which the main editor reads and empties. It sends
// nothing to the instrument itself.
class FxcSelClass final : public SelectorScreen
{
public:
    int getScreenCode() const override { return ScreenCode::fxChains; }
    static constexpr int blockWidth = 1010;
    static constexpr int blockHeight = 660;
    static constexpr int allPlace = 18;

    FxcSelClass (EngineServices* device, ScreenHistory& screens);

    // Opened for a slot (args.type), a channel and a chain (args.number): a new grid on the
    // chain bank with that chain selected, over the content area.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    // Out of sight; the editor deletes it once closed.
    void closeScreen() override;
    // Hidden and parked while a popup opened from it shows.
    void stepAside();
    void layoutScreen (const ScreenStage& stage) override;

    // Records channel, slot and chain and the screen code, places the children on the content
    // block centred in width, retitles the display and shows the screen at the bounds.
    void showAt (int channel, int slot, int x, int y, int width, int height, int chainId);
    // Records the chain; shows it and the title when channel and slot are this selector's.
    void setTitle (int channel, int slot, int chain);
    // "Ch. 3   AUX 1": the channel (0-15) and the slot's name.
    static juce::String titleFor (int channel, int slot);

    void paint (juce::Graphics&) override;
    void resized() override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    int channel = 0;
    int slot = 0;
    int chainId = 0;
    int slotTypeCode = 0;
    int litFilter = 0;
    juce::Rectangle<int> contentBlock{ 0, 0, blockWidth, blockHeight };
    juce::Rectangle<int> gridFrame;
    juce::Point<int> lcdCorner;

    // The 18 family buttons and ALL; CLOSE and SELECT NONE. The keypad holds the twelve keys,
    // then next and previous.
    juce::OwnedArray<StsBut> filters, commands;
    StsBut* closeButton = nullptr;
    StsBut* selectNoneButton = nullptr;

private:
    // showAt over the stage's content area, ending above the footer's row.
    void layoutAt (int channel, int slot, const ScreenStage& stage, int chain);

    ScreenHistory& screens;
    FilterChoice filterChoice;

    void pressFilter (StsBut& button);
    void selectNone();
    void placeButtons (const juce::OwnedArray<StsBut>& list);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxcSelClass)
};

#pragma once

#include "../events/SelectorCodes.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "SelectorKeypad.h"

class EngineServices;
struct ScreenHistory;

// The program window's list of programs: a grid of the program bank over the whole window with
// bank and category filters, a keypad with steppers and CLOSE. It acts on nothing itself: its
// owner listens to every button and to the grid and does the work (ProgPanelDriver below).
class ProgPanel final : public juce::Component
{
public:
    static constexpr int categoryCount = 15;
    static constexpr int keypadButtonCount = 14;
    enum BankPlace
    {
        factoryBank,
        userBank,
        allBanks
    };
    static constexpr juce::Point<int> parking{ -2000, -100 };

    ProgPanel (EngineServices* device, ScreenHistory& screens);
    ~ProgPanel() override;

    // Covers the owner (width x height) from its corner, in front of its other children, with
    // every button at its home position; the grid's words carry the channel.
    void showAt (int channel, int width, int height);
    // Invisible and parked out of sight.
    void hidePanel();

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    EngineServices* const device;
    ScreenHistory& screens;
    bool shown = false;
    int channel = 0;
    const int typeCode;
    // FACTORY, USER, ALL; one button per program category (0 to 14); "1" to "9", "Clear",
    // "0", "Enter", "+", "-".
    juce::OwnedArray<StsBut> bankButtons, categoryButtons, keypadButtons;
    StsGrid grid;
    StsBut closeButton;
    // What the grid was last asked to list through the panel.
    Listing listing{ 0, 0 };

private:
    void placeButtons();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgPanel)
};

// What the panel's owner does with its presses: the filters light one button among the bank
// and category buttons and list the grid, the keypad types into the owner's number display.
class ProgPanelDriver final
{
public:
    explicit ProgPanelDriver (ProgPanel& panel);

    // Acts on a press of one of the panel's filter or keypad buttons; false for any other.
    bool press (StsBut* source, LCD_Comp& numberDisplay);

private:
    ProgPanel& panel;
    FilterChoice filters;
    int bankGroup = 0;
};

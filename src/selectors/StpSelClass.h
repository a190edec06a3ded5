#pragma once

#include "../events/SelectorCodes.h"
#include "../screen_parts/ZonesArray.h"
#include "../widgets/BigKnob.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "FavoriteCont.h"
#include "SelectorKeypad.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;

// The setup selector of Multi mode: the setup grid with FACTORY, USER and ALL, a keypad, steppers
// and a knob, the display of the chosen setup with its zones below it, EDIT and the favourites.
// It never selects a setup itself: every choice goes to the main editor at once as a
// ControlEvent word (the grid's own words unchanged), and the main editor answers by filling the display and the
// zone overview.
//
// The children keep fixed places from the screen's top-left corner, whatever its size.
class StpSelClass final : public juce::Component,
                          public stsbutListener,
                          public juce::ChangeListener,
                          public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::setupSelector; }
    // Places in the bank group, and in the action group.
    enum BankPlace
    {
        factoryBank,
        userBank,
        allBanks
    };
    enum ActionPlace
    {
        editAction,
        favouritesAction
    };
    static constexpr int keypadButtonCount = 14;
    static constexpr int displayBoxWidth = 280, displayBoxHeight = 150;

    explicit StpSelClass (EngineServices* device);
    ~StpSelClass() override;

    // Shows the screen with the given bounds, every child at its home position.
    void showAt (int x, int y, int width, int height);
    // Lists every setup with setup args.number selected, above the footer's row so that
    // ON-LINE stays in sight.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;
    void layoutScreen (const ScreenStage& stage) override;
    // Back where it was parked from, in front.
    void showAgain();
    // Builds the favourites popup (setup favourites) as a hidden child; once only.
    void openFavorites();
    FavoriteCont* getFavorites() const noexcept { return favorites.get(); }
    // Lists every setup and selects one with commit (a favourite's recall).
    void listAllAndSelect (int setup);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void stsbutClicked (StsBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    StsBut* bankButton (int place) const noexcept { return bankButtons[place]; }
    // The user bank, listed as by a press of its button, with the setup just written there
    // selected.
    void showUserBankObject (int number);
    StsBut* actionButton (int place) const noexcept { return actionButtons[place]; }
    // "1" to "9", "Clear", "0", "Enter", "+", "-", in this order.
    StsBut* keypadButton (int place) const noexcept { return keypad[place]; }
    // The bank button pressed last (FACTORY before any press, though none is lit then).
    int litBankPlace() const noexcept { return litBank; }

    EngineServices* const device;
    StsGrid grid;
    LCD_Comp display{ LCD_Comp::setup, displayBoxWidth, displayBoxHeight };
    BigKnob knob;
    ZonesArray zones;
    // What the grid was last asked to list.
    int listMode = 0;
    int listArg = 0;
    // The bounds the main editor stores when it hides the screen.
    juce::Rectangle<int> homeRectangle;

private:
    bool shown = false;
    void buildButtons();
    void report (ControlEvent::Word word);
    void reportComposed (int kind, int item, int value = 0);
    void pressBank (int place);
    void listAll();
    void actOnFavourites (juce::ChangeBroadcaster* source);

    juce::OwnedArray<StsBut> bankButtons, keypad, actionButtons;
    int litBank = 0;
    std::unique_ptr<FavoriteCont> favorites;
    juce::Rectangle<int> gridBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};

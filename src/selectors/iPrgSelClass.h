#pragma once

#include "../events/SelectorCodes.h"
#include "../widgets/BigKnob.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid_Prg.h"
#include "FavoriteCont.h"
#include "SelectorKeypad.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
struct ScreenHistory;

// The program selector of one channel: the program grid, a display of the channel's program
// with a keypad and a knob, bank and category filters, the action buttons and the favourites.
// It never selects a program itself: every choice goes to the main editor at once as a
// ControlEvent word (the grid's own words unchanged), and the main editor answers with setChannelProgram.
//
// The children keep fixed places from the screen's top-left corner, whatever its size.
class iPrgSelClass final : public juce::Component,
                           public PrGridListener,
                           public stsbutListener,
                           public juce::ChangeListener,
                           public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::programSelector; }
    // Places in the action group: EDIT, INFO and PARAMETERS share an id, CLOSE and FAVORITES
    // another, so the place tells them apart.
    enum ActionPlace
    {
        editAction,
        infoAction,
        closeAction,
        favouritesAction,
        parametersAction
    };
    enum BankPlace
    {
        factoryBank,
        userBank,
        allBanks
    };
    static constexpr int categoryButtonCount = 11;
    static constexpr int keypadButtonCount = 14;

    // history: where the selector records itself as the screen shown, if anywhere.
    explicit iPrgSelClass (EngineServices* device, ScreenHistory* history = nullptr);
    ~iPrgSelClass() override;

    // Opens on args.channel with program args.number selected, below the mixer's band and
    // above the footer's row, so that ON-LINE stays readable.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;
    void layoutScreen (const ScreenStage& stage) override;
    // Back where it was parked from, as the screen shown.
    void showAgain();

    // Puts every child at its home position.
    void layoutChildren();
    // When channel is this selector's, shows the program on the display (and drops a typed
    // number).
    void setChannelProgram (int channel, int program);
    // Its channel's program row follows the instrument.
    void engineRowEvent (const ScreenRowEvent& event) override;
    // Builds the favourites popup (program favourites) as a hidden child.
    void openFavorites();
    FavoriteCont* getFavorites() const noexcept { return favourites.get(); }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void prGridEvent (StsGrid_Prg* grid, int code, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    StsBut* bankButton (int place) const noexcept { return bankButtons[place]; }
    // The user bank, listed as by a press of its button, with the program just written there
    // selected.
    void showUserBankObject (int number);
    StsBut* actionButton (int place) const noexcept { return actionButtons[place]; }
    // "1" to "9", "Clear", "0", "Enter", "+", "-", in this order.
    StsBut* keypadButton (int place) const noexcept { return keypad[place]; }
    StsBut* categoryButton (int category) const noexcept { return categoryButtons[category]; }

    EngineServices* const device;
    ScreenHistory* const history;
    StsGrid_Prg grid;
    LCD_Comp display{ LCD_Comp::program, 280, 150 };
    BigKnob knob;
    // The channel (0 to 15) whose program the screen selects; written by the main editor.
    int channel = 0;
    // The bounds the main editor stores when it hides the screen.
    juce::Rectangle<int> homeRectangle;
    // What the grid was last asked to list.
    Listing lastListing;

private:
    bool shown = false;
    void buildButtons();
    void buildKnob();
    void report (ControlEvent::Word word);
    void reportComposed (int kind, int item, int value = 0);
    void pressAction (int place);
    void listAllAndSelect (int program);
    void actOnFavourites (juce::ChangeBroadcaster* source);
    // The program the control map holds for the channel (1 when it holds none).
    int currentProgram() const;
    // In front, recorded as the screen shown, and placed below the mixer's band.
    void showBelowBand (const ScreenStage& stage);
    bool isPresent (int program) const;

    juce::OwnedArray<StsBut> actionButtons, bankButtons, keypad, categoryButtons;
    FilterChoice filters;
    int bankGroup = 0, categoryGroup = 0;
    std::unique_ptr<FavoriteCont> favourites;
    juce::Rectangle<int> gridRectangle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iPrgSelClass)
};

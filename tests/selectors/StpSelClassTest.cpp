/*
 * Drives a setup selector through simulated mouse presses and checks which events it reports, what
 * its list holds and which buttons are lit. Input goes from a button, favourite slot or knob to
 * the selector, whose events reach a recorder by way of a small relay; the tests compare the
 * recorded text and then the grid, display or popup. Reading the record also empties it, so each
 * check covers what has happened since the one before. Change messages can arrive late, so the
 * helpers settle before a test looks at the result.
 */
#include "SelectorFixture.h"

#include "model/FileLocations.h"
#include "selectors/StpSelClass.h"
#include "widgets/FavBut.h"
#include "widgets/MarvolenCont.h"
#include "widgets/MouseDriver.h"

class SetupSelector : public SelectorFixture
{
protected:
    SetupSelector()
    {
        // Two factory setups and a user setup.
        BankImageBuilder setups (ObjTypeCode::setup);
        // The bank filters below treat 1 and 12 as factory setups and 4097 as a user setup.
        setups.namedObject (1, "Stage", 200).namedObject (12, "Layers", 200).namedObject (4097, "Mine", 200);
        engine.qor.setupBank->store.parseImage (ObjTypeCode::setup, setups.build(), 8192);

        selector.setScreenListener (&relay);
        // As the main editor opens it for Multi mode.
        selector.grid.channel = 0;
        selector.grid.typeCode = SelectorTypeCode::setups;
        selector.listMode = 4;
        selector.grid.loadObjectList (4, 0);
        selector.showAt (16, 64, 992, 704);
    }

    void press (StsBut* button)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the null button
        // is not touched while later checks still run.
        ASSERT_NE (button, nullptr);
        MouseDriver::press (*button, 5, 5);
        MouseDriver::release (*button, 5, 5);
        settle();
    }

    // Digits 1 to 9 sit at keypad places 0 to 8 and 0 sits at place 10, so "12" presses places 0
    // and 1.
    void type (const char* digits)
    {
        for (auto* d = digits; *d != 0; ++d)
            press (selector.keypadButton (*d == '0' ? 10 : *d - '1'));
    }

    // These are keypad places, not digits: place 9 lies between the digit 9 at place 8 and the
    // digit 0 at place 10.
    static constexpr int clearKey = 9, enterKey = 11, plusKey = 12, minusKey = 13;

    void tapSlot (FavoriteCont& favourites, int slot)
    {
        auto& s = favourites.slot (slot);
        MouseDriver::press (s, 5, 5);
        MouseDriver::release (s, 5, 5);
        settle();
    }

    // Passes on only the word of a screen event, so the expected texts need no other part of it.
    struct Relay final : ScreenListener
    {
        explicit Relay (Recorder& r)
            : recorder (r)
        {
        }
        void screenEvent (const ScreenEvent& e) override { recorder.programSelectorEvent (e.word); }
        Recorder& recorder;
    };

    StpSelClass selector{ &engine };
    // Members are built in this order, and relay binds a reference to recorder, so recorder has to
    // come first.
    Recorder recorder;
    Relay relay{ recorder };
};

TEST_F (SetupSelector, TheKeypadTypesUpToFourDigitsAndNeverALeadingZero)
{
    struct Case
    {
        const char* typed;
        juce::String shown;
    };
    const Case cases[] = { { "12345", "1234" }, { "0", "" }, { "07", "7" }, { "9", "9" } };
    for (const auto& c : cases)
    {
        // Clearing first makes each case start empty; otherwise "0" would follow the "1234" left
        // by the first case.
        press (selector.keypadButton (clearKey));
        type (c.typed);
        EXPECT_EQ (selector.display.showEntry ? selector.display.entryText : juce::String(), c.shown) << c.typed;
    }
    EXPECT_EQ (recorder.take(), "") << "typing reports nothing";
}

TEST_F (SetupSelector, EnterSelectsAndCommitsAPresentSetupOnly)
{
    // The user bank does not list 12, so Enter has to list all setups again before it can select
    // it.
    press (selector.bankButton (StpSelClass::userBank));
    type ("12");
    press (selector.keypadButton (enterKey));
    EXPECT_EQ (recorder.take(), "14 114 114 0 12, 7 114 114 0 12");
    EXPECT_EQ (selector.grid.ids, (juce::Array<int>{ 1, 12, 4097 })) << "Enter lists every setup";
    EXPECT_TRUE (selector.bankButton (StpSelClass::userBank)->isLit()) << "Enter lights no bank";

    press (selector.keypadButton (clearKey));
    // No setup has number 42: nothing is reported, the row selection is dropped and the typed
    // digits stay on the display.
    type ("42");
    press (selector.keypadButton (enterKey));
    EXPECT_EQ (recorder.take(), "");
    EXPECT_EQ (selector.grid.selectedRow, -1);
    EXPECT_EQ (selector.display.entryText, "42");
}

TEST_F (SetupSelector, StepsAndTheKnobCommitEvenAtTheEnds)
{
    selector.grid.selectObject (12, false);
    settle();
    // Drops whatever the selection itself reported, so the next check sees the step alone.
    recorder.take();
    press (selector.keypadButton (plusKey));
    EXPECT_EQ (recorder.take(), "14 114 114 0 4097, 7 114 114 0 4097");
    press (selector.keypadButton (plusKey));
    // A step that moves the selection gives a 14 event and a 7 event. At the end of the list the
    // selection stays on 4097 and only the 7 event comes.
    EXPECT_EQ (recorder.take(), "7 114 114 0 4097") << "at the end the same setup again";
    selector.knob.direction = -1;
    selector.knob.sendSynchronousChangeMessage();
    settle();
    EXPECT_EQ (recorder.take(), "14 114 114 0 12, 7 114 114 0 12");
}

TEST_F (SetupSelector, BankButtonsFilterAndLightOneAtATimeWithoutReporting)
{
    struct Case
    {
        int place;
        juce::Array<int> listed;
    };
    const Case cases[] = { { StpSelClass::factoryBank, { 1, 12 } },
                           { StpSelClass::userBank, { 4097 } },
                           { StpSelClass::allBanks, { 1, 12, 4097 } } };
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE (selector.bankButton (k)->isLit()) << "none lit at first";
    for (const auto& c : cases)
    {
        press (selector.bankButton (c.place));
        EXPECT_EQ (selector.grid.ids, c.listed) << c.place;
        // Checking all three buttons proves that the one lit by the previous case has gone dark.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ (selector.bankButton (k)->isLit(), k == c.place) << c.place;
    }
    EXPECT_EQ (recorder.take(), "");
}

TEST_F (SetupSelector, EditAndTheButtonsThatShareItsIdTellApartByTheirGroup)
{
    press (selector.actionButton (StpSelClass::editAction));
    EXPECT_EQ (recorder.take(), "15 0 114 0 0");
    press (selector.keypadButton (5)); // the digit 6, EDIT's id
    EXPECT_EQ (recorder.take(), "");
    EXPECT_EQ (selector.getFavorites(), nullptr) << "the digit 0 shares FAVORITES' id";
    press (selector.keypadButton (10));
    EXPECT_EQ (selector.getFavorites(), nullptr);
}

TEST_F (SetupSelector, FavouritesRecallAssignAndClose)
{
    // A slot takes three bytes: a kind, then the number with its high byte first. The 96 bytes
    // hold 32 slots, and 0, 0, 250 reads as kind 0, number 250.
    juce::MemoryBlock bytes (96, true);
    const uint8_t entries[] = { 0, 0, 250, 1, 0, 12 }; // program 250 in slot 0, setup 12 in slot 1
    bytes.copyFrom (entries, 0, sizeof (entries));
    favoritesFile().getParentDirectory().createDirectory();
    // The file is written before FAVORITES is first pressed, because the popup does not exist
    // until then.
    favoritesFile().replaceWithData (bytes.getData(), bytes.getSize());

    press (selector.actionButton (StpSelClass::favouritesAction));
    auto* favourites = selector.getFavorites();
    ASSERT_NE (favourites, nullptr);
    EXPECT_TRUE (favourites->isVisible());
    EXPECT_EQ (favourites->getBounds(), selector.getLocalBounds());

    tapSlot (*favourites, 0);
    EXPECT_EQ (recorder.take(), "24 0 114 0 250");
    EXPECT_EQ (favourites->highlightedSlot(), -1) << "a program's slot is recalled elsewhere, not lit here";

    press (selector.bankButton (StpSelClass::userBank)); // setup 12 is not listed here
    tapSlot (*favourites, 1);
    EXPECT_EQ (recorder.take(), "14 114 114 0 12, 7 114 114 0 12");
    // Recalling setup 12 had to leave the user bank, yet the mode set by the fixture is unchanged.
    EXPECT_EQ (selector.listMode, 4);
    EXPECT_EQ (favourites->highlightedSlot(), 1);

    // Plays a hold by setting the event code and sending the change by hand. The slot held here is
    // the one the number control's next value is assigned to.
    favourites->slot (5).eventCode = LcdEventCode::held;
    favourites->slot (5).sendChangeMessage();
    settle();
    EXPECT_EQ (recorder.take(), "19 0 114 0 0");
    favourites->getNumberControl().setParamValueNotify (1, true, true);
    settle();
    EXPECT_EQ (recorder.take(), "14 114 114 0 1, 7 114 114 0 1");
    EXPECT_EQ (favourites->slot (5).number, 1);
    EXPECT_EQ (favourites->slot (5).kind, FavoriteKind::setup);
    juce::MemoryBlock stored;
    favoritesFile().loadFileAsData (stored);
    ASSERT_EQ (stored.getSize(), 96u);
    // Slot 5 starts at byte 5 * 3 = 15, which holds the kind, 1 for a setup; byte 17 is the low
    // byte of its number, also 1.
    EXPECT_EQ ((int) (uint8_t) stored[15], 1);
    EXPECT_EQ ((int) (uint8_t) stored[17], 1);

    press (&favourites->getCloseButton());
    EXPECT_FALSE (favourites->isVisible());
    press (selector.actionButton (StpSelClass::favouritesAction));
    EXPECT_EQ (selector.getFavorites(), favourites) << "one popup, shown again";
    EXPECT_TRUE (favourites->isVisible());
}

TEST_F (SetupSelector, AHoldOnAHiddenSelectorAsksForNoValueEntry)
{
    press (selector.actionButton (StpSelClass::favouritesAction));
    auto* favourites = selector.getFavorites();
    ASSERT_NE (favourites, nullptr);
    // The same hold gives a 19 event while the selector is open; after closeScreen() it must give
    // none, though the popup object still exists.
    selector.closeScreen();
    favourites->slot (3).eventCode = LcdEventCode::held;
    favourites->slot (3).sendChangeMessage();
    settle();
    EXPECT_EQ (recorder.take(), "");
}

// The setup selector and the setup favourites in the real window against the simulated
// instrument: what each way of choosing sends, what only browses, and the favourites flows
// across both selectors.
#include "WindowFlow.h"

#include "app/MainComp.h"
#include "model/BankClasses.h"
#include "model/FileLocations.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/FavBut.h"
#include "widgets/i_Control.h"

namespace
{
    // Setup 42 selected.
    const juce::String select42 = "F00746030011002AF7";
    // The thirteen hex digits are the six bytes F0 07 46 03 00 11 and the first digit of the next
    // byte, so a message matches when that byte is below 0x10. In select42 the two bytes after the
    // 11 are 00 2A, which carry 42.
    const juce::String setupSelectionPrefix = "F007460300110";

    // A favourites file with one entry: kind, number's high byte, number's low byte.
    void writeFavourite (int slot, int kind, int number)
    {
        // The 96 zeroed bytes are 32 slots of three, so slot must lie in 0 to 31. Slot 7 with
        // program 300 fills bytes 21, 22 and 23 with 0, 1 and 44, and every other slot stays zero.
        juce::MemoryBlock block (96, true);
        block[(size_t) slot * 3] = (char) kind;
        // The file splits the number by 256, unlike the selection messages, which split it by 128:
        // 300 is 1 and 44 here but 02 2C in a message.
        block[(size_t) slot * 3 + 1] = (char) (number / 256);
        block[(size_t) slot * 3 + 2] = (char) (number % 256);
        favoritesFile().getParentDirectory().createDirectory();
        // A failed ASSERT returns from this helper alone, which is why it returns void; the test
        // that called it goes on with the failure recorded.
        ASSERT_TRUE (favoritesFile().replaceWithData (block.getData(), block.getSize()));
    }
} // namespace

// Starts each test on the MULTI screen with setup 42 in the bank. A check takes a mark, acts
// through the click helpers, then reads what was sent since that mark, so the mark has to come
// before the action.
class SetupSelectorWindow : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        // Setup 42, which the checks choose, is a copy of the first factory setup when the
        // factory bank leaves its number free.
        auto& setups = app.engine().qor.setupBank->store;
        // A size of zero or less means that number 42 is free. The copy goes in before the MULTI
        // tab is clicked, so the setup is in the bank by the time the selector shows.
        if (setups.objectSize (42) <= 0)
            setups.replaceObject (42, setups.extractObject (setups.listIds (4, 0).getFirst()));
        ASSERT_TRUE (waitUntilInputListens());
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (app.pumpUntil ([&] { return selector() != nullptr && selector()->isShowing(); }));
        ASSERT_TRUE (waitUntilInputListens());
    }

    // Looks the screen up afresh on each call and may return null. SetUp waits until it is there,
    // and the helpers below rely on that when they dereference it.
    StpSelClass* selector() { return app.mainComp().screen<StpSelClass>(); }

    juce::StringArray setupSelectionsSince (size_t from)
    {
        juce::StringArray selections;
        // Eighteen hex digits are nine bytes, the full length of a setup selection such as
        // select42; a longer or shorter message with the same prefix is not counted.
        for (const auto& m : sentSince (from))
            if (m.startsWith (setupSelectionPrefix) && m.length() == 18)
                selections.add (m);
        return selections;
    }

    // Waits for the first selection after the mark, lets anything more arrive, and returns all.
    juce::StringArray settledSelectionsSince (size_t from)
    {
        // The outcome of the wait is not checked: with no selection within 3 s the list comes back
        // empty, and the caller's comparison fails.
        app.pumpUntil ([&] { return !setupSelectionsSince (from).isEmpty(); }, 3000);
        // The extra 300 ms let a repeated selection arrive, so that comparing with a one-entry
        // list also proves that nothing was sent twice.
        app.pumpFor (300);
        return setupSelectionsSince (from);
    }

    void clickKey (int place) { app.click (*selector()->keypadButton (place)); }
    void type (const juce::String& digits)
    {
        // Keys 1 to 9 sit at places 0 to 8 and the zero at place 10, so "42" clicks places 3 and
        // 1. Other characters must not be passed, as they would give a wrong place.
        for (auto d : digits)
            clickKey (d == '0' ? 10 : (int) (d - '1'));
    }
    static constexpr int enterKey = 11, plusKey = 12, minusKey = 13;

    FavoriteCont& openSetupFavourites()
    {
        app.click (*selector()->actionButton (StpSelClass::favouritesAction));
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        EXPECT_TRUE (app.pumpUntil (
            [&] { return selector()->getFavorites() != nullptr && selector()->getFavorites()->isShowing(); }));
        return *selector()->getFavorites();
    }

    // Gives back the last lookup when the 3 s run out, which is null if there is no such screen;
    // callers check for null before using it.
    i_Control* waitFori_Control()
    {
        i_Control* entry = nullptr;
        app.pumpUntil (
            [&]
            {
                entry = app.mainComp().screen<i_Control>();
                return entry != nullptr && entry->isShowing();
            },
            3000);
        return entry;
    }

    void pick (i_Control& entry, const juce::StringArray& keys)
    {
        for (const auto& key : keys)
        {
            StsBut* button = nullptr;
            // Keys are found by their caption, so each string must equal the button's text
            // exactly. A missing key ends pick, leaving the remaining keys unclicked.
            for (auto* b : entry.keypad)
                if (b->getText() == key)
                    button = b;
            ASSERT_NE (button, nullptr) << key;
            app.click (*button);
        }
    }
};

TEST_F (SetupSelectorWindow, EachCommitSendsOneSelection)
{
    ASSERT_GT (app.engine().qor.setupBank->store.objectSize (42), 0) << "the factory bank holds setup 42";
    app.screenshot ("setup selector", "MULTI: all setups, the current one chosen");

    // Marked before the digits rather than before Enter, so a selection sent while typing would
    // show up as an extra entry and fail the check.
    auto from = mark();
    type ("42");
    ASSERT_TRUE (app.pumpUntil ([&] { return selector()->display.entryText == "42"; }));
    app.screenshot ("setup selector", "42 typed on the keypad");
    clickKey (enterKey);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select42)) << "Enter";
    EXPECT_TRUE (app.pumpUntil ([&] { return selector()->display.number == 42 && !selector()->display.showEntry; }));
    EXPECT_EQ (app.instrument().currentSetup(), 42);
    app.screenshot ("setup selector", "setup 42 with its zones");

    from = mark();
    // The step down need only reach some other setup, since the neighbour's number depends on the
    // bank; the step up must then come back to 42.
    clickKey (minusKey);
    const auto before = settledSelectionsSince (from);
    ASSERT_EQ (before.size(), 1) << "-";
    EXPECT_NE (before[0], select42);
    from = mark();
    clickKey (plusKey);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select42)) << "+";

    auto& grid = selector()->grid;
    ASSERT_GE (grid.selectedRow, grid.firstRow);
    from = mark();
    // Aims at the middle of the selected row as scrolled: with row 5 selected, row 2 at the top
    // and a height of 20, y is 3 * 20 + 10 = 70. Clicking the row already chosen must send its
    // selection again.
    app.clickAt (grid, { 100, (grid.selectedRow - grid.firstRow) * grid.rowHeight + grid.rowHeight / 2 });
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select42)) << "row";

    auto& knob = selector()->knob;
    from = mark();
    // Which way the wheel moves is left open: one notch must send one selection, and the opposite
    // notch must return to 42.
    app.wheel (knob, knob.getLocalBounds().getCentre(), 1.0f);
    ASSERT_EQ (settledSelectionsSince (from).size(), 1) << "knob one way";
    from = mark();
    app.wheel (knob, knob.getLocalBounds().getCentre(), -1.0f);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select42)) << "knob back";
}

TEST_F (SetupSelectorWindow, BanksAndAnAbsentNumberOnlyBrowse)
{
    struct Bank
    {
        int place;
        const char* caption;
        bool (*holds) (int);
    };
    const Bank banks[] = {
        { StpSelClass::factoryBank, "FACTORY: the factory setups", [] (int id) { return id < 4096; } },
        { StpSelClass::userBank, "USER: the user setups", [] (int id) { return id >= 4096; } },
        { StpSelClass::allBanks, "ALL: every setup", [] (int) { return true; } },
    };

    // A single mark covers the bank clicks and the typed number, so the final check proves that
    // none of them sent a selection.
    const auto from = mark();
    for (const auto& bank : banks)
    {
        app.click (*selector()->bankButton (bank.place));
        ASSERT_TRUE (app.pumpUntil ([&] { return selector()->bankButton (bank.place)->isLit(); })) << bank.caption;
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ (selector()->bankButton (other)->isLit(), other == bank.place) << bank.caption;
        const auto& ids = selector()->grid.ids;
        // The store is asked for every setup with (4, 0) and for one bank with (1, place).
        // Comparing the lists also covers an empty bank, where the loop over the ids below checks
        // nothing.
        EXPECT_EQ (ids,
                   app.engine().qor.setupBank->store.listIds (bank.place == StpSelClass::allBanks ? 4 : 1,
                                                              bank.place == StpSelClass::allBanks ? 0 : bank.place))
            << bank.caption;
        for (const int id : ids)
            EXPECT_TRUE (bank.holds (id)) << bank.caption << ": " << id;
        EXPECT_EQ (selector()->grid.selectedRow, -1) << bank.caption;
        app.screenshot ("setup selector", bank.caption);
    }

    type ("9999");
    clickKey (enterKey);
    // A message that must not come cannot be waited for, so the test gives it half a second to
    // appear.
    app.pumpFor (500);
    EXPECT_TRUE (setupSelectionsSince (from).isEmpty()) << setupSelectionsSince (from).joinIntoString (" ");
    EXPECT_EQ (selector()->display.entryText, "9999");
    EXPECT_EQ (selector()->grid.selectedRow, -1);
}

TEST_F (SetupSelectorWindow, HoldingASetupSlotAndPickingNineStoresAndSendsSetupNine)
{
    // With no file left from before, the 96 byte size awaited below can only come from the new
    // assignment.
    favoritesFile().deleteFile();
    auto& favourites = openSetupFavourites();
    app.screenshot ("setup favourites", "setup favourites, all empty");
    auto& slot2 = favourites.slot (2);
    const auto centre = slot2.getLocalBounds().getCentre();
    // The button stays down until the value entry shows, since it is the hold that asks for it; a
    // release straight away would be a plain click.
    app.press (slot2, centre);
    auto* entry = waitFori_Control();
    ASSERT_NE (entry, nullptr);
    app.release (slot2, centre);

    const auto from = mark();
    pick (*entry, { "9", "ENTER" });
    ASSERT_TRUE (app.pumpUntil ([&] { return favoritesFile().getSize() == 96; }));
    juce::MemoryBlock bytes;
    favoritesFile().loadFileAsData (bytes);
    juce::MemoryBlock expected (96, true);
    // Slot 2, the third one, starts at byte 6: kind 1 for a setup, then 0 and 9 for the number.
    // Byte 7 is already zero.
    expected[6] = 0x01;
    expected[8] = 0x09;
    EXPECT_EQ (bytes, expected);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray ("F007460300110009F7"));
    EXPECT_EQ (app.instrument().currentSetup(), 9);

    entry->hidePanel();
    ASSERT_TRUE (app.pumpUntil ([&] { return slot2.display->isVisible() && slot2.display->number == 9; }));
    app.screenshot ("setup favourites", "setup 9 in slot 3");
}

TEST_F (SetupSelectorWindow, AProgramFavouriteSwitchesToProgramModeAndRecallsItsSlot)
{
    writeFavourite (7, 0, 300);
    auto& favourites = openSetupFavourites();
    ASSERT_TRUE (app.pumpUntil ([&] { return favourites.slot (7).display->number == 300; }));
    app.screenshot ("setup favourites", "program 300 in slot 8 of the setup favourites");

    const int channel = app.engine().currentChannel.load();
    ASSERT_GE (channel, 1);
    // Channels count from 1 in the engine and from 0 in the message. The number goes out as 02 2C,
    // which is 2 * 128 + 44 = 300, so on channel 1 the message is F0074603002000022CF7.
    const auto programSelection =
        "F00746030020" + juce::String::toHexString (channel - 1).paddedLeft ('0', 2).toUpperCase() + "022CF7";
    const auto from = mark();
    app.click (favourites.slot (7));
    EXPECT_TRUE (waitForAllSince (from, { "B07701", programSelection })) << sentSince (from).joinIntoString (" ");
    EXPECT_EQ (app.instrument().playingMode(), 1);
    EXPECT_EQ (app.instrument().channelProgram (channel - 1), 300);
    auto* programFavourites = app.mainComp().screen<iPrgSelClass>()->getFavorites();
    ASSERT_NE (programFavourites, nullptr);
    EXPECT_TRUE (programFavourites->isShowing());
    // The recall carries the slot's place across: slot 7 of the program selector's own favourites
    // is lit, though slot 7 of the setup favourites was clicked.
    EXPECT_TRUE (programFavourites->slot (7).highlighted);
    EXPECT_TRUE (setupSelectionsSince (from).isEmpty());
    app.screenshot ("setup favourites", "recalled in Program mode: slot 8 lit in the program favourites");
}

TEST_F (SetupSelectorWindow, AProgramFavouriteHeldInTheSetupFavouritesIsRecalledAndAssignsNothing)
{
    writeFavourite (7, 0, 300);
    juce::MemoryBlock before;
    favoritesFile().loadFileAsData (before);
    auto& favourites = openSetupFavourites();
    ASSERT_TRUE (app.pumpUntil ([&] { return favourites.slot (7).display->number == 300; }));

    auto& slot7 = favourites.slot (7);
    const auto centre = slot7.getLocalBounds().getCentre();
    const auto from = mark();
    app.press (slot7, centre);
    // The press is kept down for 1.3 s. Since the slot holds a program, the hold must end in a
    // recall, with no value entry and the file unchanged.
    app.pumpFor (1300);
    app.release (slot7, centre);
    EXPECT_TRUE (app.pumpUntil (
        [&] { return app.instrument().channelProgram (app.engine().currentChannel.load() - 1) == 300; }));
    EXPECT_EQ (app.instrument().playingMode(), 1);
    // The entry screen may never have been made in this test, so null counts as not showing.
    auto* entry = app.mainComp().screen<i_Control>();
    EXPECT_TRUE (entry == nullptr || !entry->isShowing()) << "no value entry for a slot of the other kind";
    juce::MemoryBlock after;
    favoritesFile().loadFileAsData (after);
    EXPECT_EQ (after, before);
    EXPECT_TRUE (setupSelectionsSince (from).isEmpty());
}

TEST_F (SetupSelectorWindow, ASetupFavouriteInTheProgramFavouritesSwitchesToMultiMode)
{
    writeFavourite (4, 1, 42);
    clickTab (AppBar::programTab);
    auto* programSelector = app.mainComp().screen<iPrgSelClass>();
    ASSERT_TRUE (app.pumpUntil ([&] { return programSelector->isShowing(); }));
    ASSERT_TRUE (waitUntilInputListens());
    app.click (*programSelector->actionButton (iPrgSelClass::favouritesAction));
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            return programSelector->getFavorites() != nullptr &&
                   programSelector->getFavorites()->slot (4).display->number == 42;
        }));

    const auto from = mark();
    app.click (programSelector->getFavorites()->slot (4));
    EXPECT_TRUE (waitForAllSince (from, { "B06E0C", "B07702", select42 })) << sentSince (from).joinIntoString (" ");
    const auto sent = sentSince (from);
    // indexOf gives -1 for a missing message, which would pass as the earlier one; the wait above
    // has already checked that both were sent.
    EXPECT_LT (sent.indexOf ("B07702"), sent.indexOf (select42)) << "the mode first, then the setup";
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select42));
    EXPECT_EQ (app.instrument().playingMode(), 2);
    EXPECT_EQ (app.instrument().currentSetup(), 42);
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            return selector()->isShowing() && selector()->getFavorites() != nullptr &&
                   selector()->getFavorites()->isShowing();
        }));
    // The selector's favourites open, but no slot is lit, although slot 4 holds the setup just
    // recalled.
    EXPECT_EQ (selector()->getFavorites()->highlightedSlot(), -1) << "no slot lit";
    EXPECT_EQ (selector()->display.number, 42);
    app.screenshot ("setup favourites", "setup 42 recalled from the program favourites: Multi mode");
}

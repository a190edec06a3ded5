// The program selector and its favourites in the real window against the simulated
// instrument: what each way of choosing sends, what only browses, and the favourites file.
#include "WindowFlow.h"

#include "model/FileLocations.h"
#include "panels/ChMixerComp.h"
#include "panels/MixerStrips.h"
#include "selectors/ProgramFace.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/FavBut.h"
#include "widgets/i_Control.h"

namespace
{
    // Program 300 selected on channel 3.
    const juce::String select300 = "F0074603002002022CF7";
    // The prefix stops before the program number, so it matches any program on channel 3. In
    // select300 the number follows as two 7-bit bytes, 02 2C: 2 * 128 + 44 = 300.
    const juce::String selectionPrefix = "F0074603002002";
} // namespace

// The sending tests take mark() before an action and compare what arrived since, so a repeated
// selection fails them just as a missing one does.
class ProgramSelectorWindow : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
        // Channel 3's name slot in the mixer band opens channel 3's selector.
        app.click (*app.mainComp().screen<ChMixerComp>()->channelHeader.slots[2]);
        // Channels count from 0 here, so 2 is channel 3. A failed ASSERT in SetUp also keeps the
        // test body from running without its selector.
        ASSERT_TRUE (app.pumpUntil ([&] { return selector().isShowing() && selector().channel == 2; }));
        ASSERT_TRUE (waitUntilInputListens());
    }

    iPrgSelClass& selector() { return *app.mainComp().screen<iPrgSelClass>(); }

    // The program selections on channel 3 the instrument received after the mark.
    juce::StringArray selectionsSince (size_t from)
    {
        juce::StringArray selections;
        for (const auto& m : sentSince (from))
            if (m.startsWith (selectionPrefix))
                selections.add (m);
        return selections;
    }

    // Waits for the first selection after the mark, lets anything more arrive, and returns all.
    juce::StringArray settledSelectionsSince (size_t from)
    {
        // A timeout is not reported here: the list comes back empty and the caller's comparison
        // fails.
        app.pumpUntil ([&] { return !selectionsSince (from).isEmpty(); }, 3000);
        // Without this extra time, a second selection sent for the same action would go unnoticed.
        app.pumpFor (300);
        return selectionsSince (from);
    }

    void clickKey (int place) { app.click (*selector().keypadButton (place)); }
    void type (const juce::String& digits)
    {
        // Places 0 to 8 are the keys 1 to 9 and place 10 is the 0, so "300" clicks places 2, 10
        // and 10. Pass digits only.
        for (auto d : digits)
            clickKey (d == '0' ? 10 : (int) (d - '1'));
    }
    static constexpr int enterKey = 11, plusKey = 12, minusKey = 13;
};

TEST_F (ProgramSelectorWindow, EachWayOfChoosingSendsOneSelection)
{
    // Marked before the digits, so a selection sent while typing would be counted along with the
    // one from Enter.
    auto from = mark();
    type ("300");
    ASSERT_TRUE (app.pumpUntil ([&] { return selector().display.entryText == "300"; }));
    app.screenshot ("program selector", "300 typed on channel 3's keypad");
    clickKey (enterKey);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select300)) << "Enter";
    EXPECT_TRUE (app.pumpUntil ([&] { return selector().display.number == 300 && !selector().display.showEntry; }));

    from = mark();
    clickKey (minusKey);
    const auto before = settledSelectionsSince (from);
    ASSERT_EQ (before.size(), 1) << "-";
    // The neighbour's number depends on the bank, so the test only requires that it differs from
    // 300; + must then lead back.
    EXPECT_NE (before[0], select300);
    from = mark();
    clickKey (plusKey);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select300)) << "+";

    auto& grid = selector().grid;
    // Keeps the click below from landing above the grid; with no row selected, selectedRow is -1.
    ASSERT_GE (grid.selectedRow, grid.firstRow);
    from = mark();
    // The y is the middle of the selected row, counted from the first visible one: three rows down
    // at a height of 20 gives 3 * 20 + 10 = 70. Program 300 is already selected, yet the click
    // must send it again.
    app.clickAt (grid, { 120, (grid.selectedRow - grid.firstRow) * grid.rowHeight + grid.rowHeight / 2 });
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select300)) << "row";

    auto& knob = selector().knob;
    from = mark();
    app.wheel (knob, knob.getLocalBounds().getCentre(), 1.0f);
    ASSERT_EQ (settledSelectionsSince (from).size(), 1) << "knob one way";
    from = mark();
    app.wheel (knob, knob.getLocalBounds().getCentre(), -1.0f);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select300)) << "knob back";
}

TEST_F (ProgramSelectorWindow, BrowsingAndAnAbsentNumberSendNothing)
{
    const auto from = mark();
    app.click (*selector().bankButton (iPrgSelClass::factoryBank));
    app.click (*selector().categoryButton (4));
    ASSERT_TRUE (app.pumpUntil ([&] { return selector().categoryButton (4)->isLit(); }));
    app.screenshot ("program selector", "ORGAN filter: the organ programs, none chosen yet");
    app.click (*selector().keypadButton (minusKey)); // nothing selected since the filter
    app.wheel (selector().grid, { 100, 100 }, -1.0f);
    app.click (*selector().bankButton (iPrgSelClass::allBanks));
    type ("9999");
    clickKey (enterKey);
    // Nothing is expected to arrive, so there is no condition to wait for, only a fixed time in
    // which a stray selection could show up.
    app.pumpFor (500);
    EXPECT_TRUE (selectionsSince (from).isEmpty()) << selectionsSince (from).joinIntoString (" ");
    EXPECT_EQ (selector().display.entryText, "9999");
    EXPECT_EQ (selector().grid.selectedRow, -1);
}

TEST_F (ProgramSelectorWindow, AnOrganProgramShowsItsMark)
{
    auto& bank = *app.engine().qor.programBank;
    int organ = 0;
    // Takes the first listed program that carries the mark; organ stays 0 if there is none, which
    // the assertion below catches.
    for (const int id : bank.store.listIds (4, 0))
        if (ProgramFace::of (bank.store, id).mark == "Vux")
        {
            organ = id;
            break;
        }
    ASSERT_GT (organ, 0) << "the factory bank has an organ-mode program";
    type (juce::String (organ));
    clickKey (enterKey);
    ASSERT_TRUE (app.pumpUntil ([&] { return selector().display.number == organ; }));
    EXPECT_EQ (selector().display.text4, "Vux");
    app.screenshot ("program selector", "an organ-mode program with its mark");
}

TEST_F (ProgramSelectorWindow, TheInstrumentsProgramChangesShowInTheSelector)
{
    app.instrument().playProgramChange (2, 300);
    EXPECT_TRUE (app.pumpUntil ([&] { return selector().display.number == 300; }));
    app.instrument().playProgramChange (5, 12); // another channel's
    app.instrument().playProgramBurst (2, { 5, 6, 7, 8 }, 20);
    // Only the last program of the burst is required; the display may or may not show 5, 6 and 7
    // on the way.
    EXPECT_TRUE (app.pumpUntil ([&] { return selector().display.number == 8; }));
    EXPECT_EQ (selector().display.text3, "Ch. 3");
}

TEST_F (ProgramSelectorWindow, HoldingSlotFiveAssignsProgram300AndATapSendsIt)
{
    // Deleted before the favourites open, so the slots start empty and the later wait for 96 bytes
    // can't be met by an old file.
    favoritesFile().deleteFile();
    app.click (*selector().actionButton (iPrgSelClass::favouritesAction));
    ASSERT_TRUE (
        app.pumpUntil ([&] { return selector().getFavorites() != nullptr && selector().getFavorites()->isShowing(); }));
    auto& favourites = *selector().getFavorites();
    auto& slot5 = favourites.slot (5);
    app.screenshot ("favourites", "program favourites, all empty");

    const auto centre = slot5.getLocalBounds().getCentre();
    // The button stays down until the value-entry panel shows; releasing it sooner could count as
    // a tap.
    app.press (slot5, centre);
    auto* entry = app.mainComp().screen<i_Control>();
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            entry = app.mainComp().screen<i_Control>();
            return entry != nullptr && entry->isShowing();
        },
        3000));
    app.release (slot5, centre);
    app.screenshot ("favourites", "slot 6 held: the value-entry panel lists every program");

    // Marked after the hold, so only what the typed assignment sends is counted.
    const auto from = mark();
    for (const auto& key : { "3", "0", "0", "ENTER" })
    {
        StsBut* button = nullptr;
        for (auto* b : entry->keypad)
            if (b->getText() == key)
                button = b;
        ASSERT_NE (button, nullptr) << key;
        app.click (*button);
    }
    // The size is 0 while the file doesn't exist, so this waits for the write before reading.
    ASSERT_TRUE (app.pumpUntil ([&] { return favoritesFile().getSize() == 96; }));
    juce::MemoryBlock bytes;
    favoritesFile().loadFileAsData (bytes);
    juce::MemoryBlock expected (96, true);
    // The file stores the number as two full bytes, high one first: 0x01 * 256 + 0x2C = 300,
    // unlike the 7-bit pair in the message. The block starts zeroed, so the comparison also proves
    // that no other byte was written.
    expected[16] = 0x01;
    expected[17] = 0x2C;
    EXPECT_EQ (bytes, expected);
    EXPECT_EQ (settledSelectionsSince (from), juce::StringArray (select300)) << "the assignment chooses it too";

    entry->hidePanel();
    ASSERT_TRUE (app.pumpUntil ([&] { return slot5.display->isVisible() && slot5.display->number == 300; }));
    app.screenshot ("favourites", "program 300 in slot 6");

    // A fresh mark leaves out the assignment's own selection, so the tap must send 300 itself
    // although it is already chosen.
    const auto tapped = mark();
    app.click (slot5);
    EXPECT_EQ (settledSelectionsSince (tapped), juce::StringArray (select300)) << "a tap";
    EXPECT_TRUE (slot5.highlighted);
}

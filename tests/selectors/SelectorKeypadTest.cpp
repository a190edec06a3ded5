/*
 * Checks the number keypad and the filter buttons of a selector without a window around them.
 * Digits collect in the display, and Enter turns them into a selection on the grid, which keeps
 * its reports in a list for the tests to read. Plus, minus and step() move along the grid's
 * current listing. Enter also writes the full listing into the Listing passed in, so the caller
 * knows what the grid shows. The lighting of filter buttons is tested apart, on plain buttons.
 */
#include <gtest/gtest.h>

#include "model/ObjStore.h"
#include "selectors/SelectorKeypad.h"
#include "support/BankImageBuilder.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsBut.h"
#include "widgets/StsGrid.h"

namespace
{
    // Gives the grid's reports as kind=value and empties the list, so each check sees just what
    // happened since the last one.
    juce::String kinds (StsGrid& grid)
    {
        juce::StringArray out;
        for (auto w : grid.events)
            out.add (juce::String (ControlEvent::kind (w)) + "=" + juce::String (ControlEvent::value (w)));
        grid.events.clearQuick();
        return out.joinIntoString (" ");
    }
} // namespace

TEST (SelectorKeypad, DigitsBuildANumberOfAtMostFourDigitsWithoutLeadingZeros)
{
    struct Case
    {
        const char* keys;
        int typed;
        bool shown;
    };
    // "C" stands for the clear key. "12345" keeps its first four digits, "07" loses its zero, and
    // "12C5" starts over after the clear and ends as 5.
    const Case cases[] = {
        { "12345", 1234, true }, { "07", 7, true },  { "0", 0, false },   { "300", 300, true },
        { "9999", 9999, true },  { "1C", 0, false }, { "1C0", 0, false }, { "12C5", 5, true },
    };
    for (const auto& c : cases)
    {
        LCD_Comp display (LCD_Comp::program, 280, 150);
        // The number of the program on show. Typing must leave it at 42 because the entry is kept
        // apart from it.
        display.setNumber (42);
        StsGrid grid (nullptr);
        Listing recorded{ 2, 3 };
        for (auto* k = c.keys; *k != 0; ++k)
            SelectorKeypad::press (*k == 'C' ? KeypadId::clear : *k - '0', display, grid, recorded);
        EXPECT_EQ (display.entryNumber, c.typed) << c.keys;
        EXPECT_EQ (display.showEntry, c.shown) << c.keys;
        EXPECT_EQ (display.entryText, c.shown ? juce::String (c.typed) : juce::String()) << c.keys;
        EXPECT_EQ (display.number, 42) << c.keys;
        EXPECT_TRUE (grid.events.isEmpty()) << c.keys;
        EXPECT_EQ (recorded, (Listing{ 2, 3 })) << c.keys; // only Enter lists
    }
}

TEST (SelectorKeypad, OnlyTheFourControlIdsAreNotDigits)
{
    for (int id = 0; id <= 9; ++id)
        EXPECT_TRUE (SelectorKeypad::isDigit (id)) << id;
    for (int id : { KeypadId::clear, KeypadId::enter, KeypadId::minus, KeypadId::plus })
        EXPECT_FALSE (SelectorKeypad::isDigit (id)) << id;
}

TEST (SelectorKeypad, FilterButtonsListByTheirIds)
{
    struct Case
    {
        int id;
        bool category;
        Listing listing;
    };
    // A category id is 100 plus the category, so 110 gives { 2, 10 }. The first number tells the
    // sort of listing: 1 by bank, 2 by category, 4 everything.
    const Case cases[] = {
        { 0, false, { 1, 0 } },   // FACTORY: ids below 4096
        { 1, false, { 1, 1 } },   // USER: ids from 4096
        { 200, false, { 4, 0 } }, // ALL
        { 101, true, { 2, 1 } },  // PIANO
        { 110, true, { 2, 10 } }, // MISC
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.category ? SelectorKeypad::categoryListing (c.id) : SelectorKeypad::bankListing (c.id), c.listing)
            << c.id;
}

class KeypadOnAGrid : public ::testing::Test
{
protected:
    KeypadOnAGrid()
    {
        BankImageBuilder bank (138);
        for (int id : { 1, 2, 3, 300, 301 })
            bank.namedObject (id, "Program " + juce::String (id), 120);
        store.parseImage (138, bank.build(), 400);
        grid.applyStandardConfiguration (11, 2);
        grid.setBounds (0, 0, 274, 544);
        // Lists all five programs, with no row selected yet. The recorded listing starts at { 1, 0
        // }, so a test can tell that Enter changed it to { 4, 0 }.
        grid.loadObjectList (4, 0);
    }

    void type (const char* keys)
    {
        for (auto* k = keys; *k != 0; ++k)
            SelectorKeypad::press (*k - '0', display, grid, recorded);
    }

    // Declared before the grid, which is built with its address.
    ObjStore store;
    StsGrid grid{ &store };
    LCD_Comp display{ LCD_Comp::program, 280, 150 };
    Listing recorded{ 1, 0 };
};

TEST_F (KeypadOnAGrid, EnterCommitsAListedNumberAndNothingForAnAbsentOne)
{
    type ("300");
    SelectorKeypad::press (KeypadId::enter, display, grid, recorded);
    EXPECT_EQ (kinds (grid), "14=300 7=300");
    EXPECT_EQ (recorded, (Listing{ 4, 0 }));
    EXPECT_TRUE (display.showEntry); // until the display is given the program

    // 9999 lies beyond the last id, and 4 falls between 3 and 300, so Enter must not settle for a
    // neighbour.
    for (const char* absent : { "9999", "4" })
    {
        // The entry outlives Enter, so without clear() the digit 4 would be added to 300 and make
        // 3004.
        SelectorKeypad::clear (display);
        type (absent);
        SelectorKeypad::press (KeypadId::enter, display, grid, recorded);
        EXPECT_EQ (kinds (grid), "") << absent;
        EXPECT_EQ (grid.selectedRow, -1) << absent;
        EXPECT_EQ (grid.firstRow, 0) << absent;
        EXPECT_EQ (grid.rowCount, 5) << absent;
        EXPECT_EQ (display.entryText, absent);
    }

    SelectorKeypad::clear (display);
    SelectorKeypad::press (KeypadId::enter, display, grid, recorded); // nothing typed: 0
    EXPECT_EQ (kinds (grid), "");
}

TEST_F (KeypadOnAGrid, StepsSelectAndCommitAndAtAnEndRecommitOnly)
{
    SelectorKeypad::press (KeypadId::plus, display, grid, recorded); // no row yet: the first
    EXPECT_EQ (kinds (grid), "14=1 7=1");
    SelectorKeypad::press (KeypadId::minus, display, grid, recorded); // at the top
    EXPECT_EQ (kinds (grid), "7=1");

    grid.selectObject (301, false);
    grid.events.clearQuick();
    // 301 is the last row, so the step has nowhere to go and reports the commit without a new
    // selection.
    SelectorKeypad::step (grid, 1); // the knob's direction, at the bottom
    EXPECT_EQ (kinds (grid), "7=301");
    SelectorKeypad::step (grid, -1);
    EXPECT_EQ (kinds (grid), "14=300 7=300");
}

TEST_F (KeypadOnAGrid, AStepWithNoRowSelectedCommitsNothing)
{
    grid.selectObject (300, true);
    grid.events.clearQuick();

    grid.loadObjectList (2, 5); // a filter: no row selected
    SelectorKeypad::step (grid, -1);
    EXPECT_EQ (kinds (grid), ""); // not the 300 selected before the filter

    grid.loadObjectList (1, 2); // an empty listing
    SelectorKeypad::step (grid, 1);
    SelectorKeypad::step (grid, -1);
    EXPECT_EQ (kinds (grid), "");
}

TEST (FilterChoice, APressLightsItsButtonAndPutsOutTheOtherGroups)
{
    StsBut factory ("FACTORY", 0, false, 20, 11.0f), user ("USER", 1, false, 20, 11.0f),
        all ("ALL", 200, false, 20, 11.0f);
    StsBut piano ("PIANO", 101, false, 20, 11.0f), organ ("ORGAN", 104, false, 20, 11.0f);
    StsBut stranger ("EDIT", 6, false, 20, 11.0f);

    FilterChoice choice;
    const int banks = choice.addGroup ({ &factory, &user, &all });
    const int categories = choice.addGroup ({ &piano, &organ });
    std::vector<StsBut*> everyButton{ &factory, &user, &all, &piano, &organ };
    // Walks all five buttons in a fixed order, so a light left on in the other group shows up as a
    // second name.
    const auto litButtons = [&]
    {
        juce::StringArray lit;
        for (auto* b : everyButton)
            if (b->isLit())
                lit.add (b->getText());
        return lit.joinIntoString (",");
    };

    EXPECT_EQ (litButtons(), "");
    struct Step
    {
        StsBut* pressed;
        int group, place;
        const char* lit;
    };
    // ALL is pressed twice at the end: the second press keeps it lit instead of switching it off.
    const Step steps[] = {
        { &factory, banks, 0, "FACTORY" },  { &user, banks, 1, "USER" }, { &organ, categories, 1, "ORGAN" },
        { &piano, categories, 0, "PIANO" }, { &all, banks, 2, "ALL" },   { &all, banks, 2, "ALL" },
    };
    for (const auto& s : steps)
    {
        const auto press = choice.press (s.pressed);
        ASSERT_TRUE (press) << s.lit;
        EXPECT_EQ (press.group, s.group) << s.lit;
        EXPECT_EQ (press.place, s.place) << s.lit;
        EXPECT_EQ (litButtons(), s.lit);
    }
    // The category group still remembers place 0, PIANO, although its light went out when ALL was
    // pressed.
    EXPECT_EQ (choice.selectedPlace (categories), 0);

    // A button in neither group gives a false result and leaves the choice as it was.
    EXPECT_FALSE (choice.press (&stranger));
    EXPECT_FALSE (stranger.isLit());
    EXPECT_EQ (litButtons(), "ALL");
}

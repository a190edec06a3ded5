/*
 * Checks an effect-chain selector through the 64-bit words it reports to its owner. Each test
 * opens it on a bank of three chains, presses keypad, filter or command buttons, and compares the
 * words, the listed ids or the layout. Presses change the grid, the grid's pending words go to the
 * selector through words(), and reports collects what comes out. Opening selects a chain and so
 * queues words of its own, which a test must drain before it compares later ones.
 */
#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "selectors/FxcSelClass.h"
#include "support/BankImageBuilder.h"
#include "support/ScreenReports.h"
#include "support/FxChainRecords.h"
#include "widgets/MouseDriver.h"
#include "widgets/WindowSession.h"

namespace
{
    using FxChainRecords::chain;

    // Preset 4 is listed under the "Reverb" filter and preset 450 under "Delay", which is what
    // sorts the three chains into families.
    constexpr int reverbPreset = 4, delayPreset = 450;

    // A selector opened as the main editor opens it, on a small chain bank: 1 a reverb, 2 a
    // delay, 45 a reverb, a delay and another reverb.
    class FxChainSelector : public ::testing::Test
    {
    public:
        // The bank must be filled before open(), which loads the grid's list from it.
        void SetUp() override
        {
            BankImageBuilder chains (156);
            chains.object (1, chain ({ { reverbPreset } }, "Hall"))
                .object (2, chain ({ { delayPreset } }, "Tape Delay"))
                .object (45, chain ({ { reverbPreset }, { delayPreset }, { reverbPreset } }, "Hall Echo"));
            bank().store.parseImage (156, chains.build(), 8192);
        }

        ObjFXChainClass& bank() { return *device.qor.fxChainBank; }

        // Can be called again within a test, as each call puts in a new grid and has to configure
        // it and attach the selector anew. The list is loaded before the chain is selected,
        // because the selection looks for a row. It does not drain the words of that selection.
        FxcSelClass& open (int slot, int channel, int chainId, int width = 992, int height = 684)
        {
            auto& grid = selector.replaceGrid (&bank().store);
            grid.applyStandardConfiguration (slot, channel);
            grid.homeRectangle = { 0, 0, 274, 544 };
            grid.setBounds (grid.homeRectangle);
            grid.addChangeListener (&selector);
            grid.loadObjectList (4, 0);
            grid.selectObject (chainId, false);
            selector.slotTypeCode = slot;
            selector.showAt (channel, slot, 16, 64, width, height, chainId);
            return selector;
        }

        // The grid's words delivered to the selector, and everything it reports, as hex.
        juce::String words()
        {
            // Called directly, so no message loop has to run. Taking the reports also empties
            // them, and the next call returns just what happened since.
            selector.changeListenerCallback (selector.grid.get());
            juce::StringArray out;
            for (auto w : reports.take())
                out.add (juce::String::toHexString ((juce::int64) w).paddedLeft ('0', 16).toUpperCase());
            return out.joinIntoString (" ");
        }

        // Ids 0 to 9 are the digits, 100 is Enter, 200 steps to the previous row and 201 to the
        // next. An unknown id throws, since a reference cannot be empty, and the test then fails
        // with that message.
        StsBut& key (int id)
        {
            for (auto* b : selector.keypad)
                if (b->getButtonId() == id)
                    return *b;
            throw std::runtime_error ("no key");
        }

        // Filters are found by their exact label, including "ALL" and "------".
        StsBut& filter (const juce::String& label)
        {
            for (auto* b : selector.filters)
                if (b->getText() == label)
                    return *b;
            throw std::runtime_error ("no filter");
        }

        static void press (StsBut& button) { MouseDriver::press (button, 5, 5); }

        // The order of these members matters: selector takes device and screens, and reports takes
        // selector, so each must be built before its user and destroyed after it.
        MidiCntrState device;
        ScreenHistory screens;
        FxcSelClass selector{ &device, screens };
        ScreenReports reports{ selector };
    };
} // namespace

TEST_F (FxChainSelector, PressesReportTheWordsTheMainEditorActsOn)
{
    // A word has four fields of four hex digits: event kind, slot, slot * 16 + channel, and chain.
    // In 000E00030032002D that is slot 3, channel index 2 (3 * 16 + 2 = 0x32) and chain 0x2D = 45.
    // In this table 000E appears when the selection moves, and 0007 commits the chain, also when
    // the row stays the same.
    struct Case
    {
        const char* name;
        int slot, channel, chainId;
        std::function<void (FxChainSelector&)> act;
        const char* expected;
    };
    const Case cases[] = {
        { "chain 45 typed and entered in AUX 1 of channel index 2", 3, 2, 1,
          [] (FxChainSelector& t)
          {
              t.press (t.key (4));
              t.press (t.key (5));
              t.press (t.key (100));
          },
          "000E00030032002D 000700030032002D" },
        { "SELECT NONE on the Insert slot of channel index 0", 0, 0, 2,
          [] (FxChainSelector& t) { t.press (*t.selector.selectNoneButton); }, "0007000000000000" },
        { "CLOSE", 6, 9, 2, [] (FxChainSelector& t) { t.press (*t.selector.closeButton); }, "000D000000000000" },
        { "a family, then next: its first row", 6, 1, 45,
          [] (FxChainSelector& t)
          {
              // The family lists chains 2 and 45 and drops the selection, although 45 is among
              // them. The next step therefore lands on row 0, chain 2, and not on a neighbour of
              // 45.
              t.press (t.filter ("Delay"));
              t.press (t.key (201));
          },
          "000E000600610002 0007000600610002" },
        { "a family, then previous: no row to commit", 6, 1, 45,
          [] (FxChainSelector& t)
          {
              t.press (t.filter ("Delay"));
              t.press (t.key (200));
          },
          "" },
        { "an empty family, then the knob", 0, 4, 1,
          [] (FxChainSelector& t)
          {
              t.press (t.filter ("Flanger"));
              // The direction is set first, because the callback gets nothing but the knob itself
              // as the sender.
              t.selector.knob.direction = 1;
              t.selector.changeListenerCallback (&t.selector.knob);
          },
          "" },
        { "previous at the top of the list re-commits its row", 0, 0, 1,
          [] (FxChainSelector& t) { t.press (t.key (200)); }, "0007000000000001" },
        { "ALL relists and never steps", 0, 0, 2, [] (FxChainSelector& t) { t.press (t.filter ("ALL")); }, "" },
        { "Enter on a number the bank lacks", 0, 0, 2,
          [] (FxChainSelector& t)
          {
              t.press (t.key (9));
              t.press (t.key (100));
          },
          "" },
        { "the knob turned back steps up", 3, 0, 45,
          [] (FxChainSelector& t)
          {
              // Chain 45 stands in row 2 of the full list 1, 2, 45, so one step up gives chain 2.
              t.selector.knob.direction = -1;
              t.selector.changeListenerCallback (&t.selector.knob);
          },
          "000E000300300002 0007000300300002" },
    };
    for (const auto& c : cases)
    {
        open (c.slot, c.channel, c.chainId);
        words(); // the opener's own selection
        c.act (*this);
        EXPECT_EQ (words(), c.expected) << c.name;
    }
}

TEST_F (FxChainSelector, SelectNoneLeavesTheHighlightAndTheStepsFromIt)
{
    open (3, 0, 2);
    words();
    // SELECT NONE commits chain 0 without touching the grid. Row 1 stays the starting point, so
    // the next step below goes to chain 45 and does not begin again at the top.
    press (*selector.selectNoneButton);
    EXPECT_EQ (selector.grid->selectedRow, 1);
    EXPECT_EQ (selector.grid->selectedId, 2);
    words();
    press (key (201));
    EXPECT_EQ (words(), "000E00030030002D 000700030030002D");
}

TEST_F (FxChainSelector, TheLitFilterMovesWithEachFamilyAndAllButNotWithEnterOrTheBlankButton)
{
    open (0, 0, 1);
    press (filter ("Reverb"));
    // A second press on the lit filter keeps it lit; it is no toggle.
    press (filter ("Reverb"));
    EXPECT_TRUE (filter ("Reverb").isLit());

    press (filter ("Delay"));
    EXPECT_FALSE (filter ("Reverb").isLit());
    EXPECT_TRUE (filter ("Delay").isLit());
    EXPECT_EQ (selector.grid->ids, juce::Array<int> ({ 2, 45 }));

    // "------" hears nothing: its press changes neither the list nor the lit button.
    MouseDriver::press (filter ("------"), 10, 10);
    EXPECT_FALSE (filter ("------").isLit());
    EXPECT_EQ (selector.grid->ids, juce::Array<int> ({ 2, 45 }));

    // Enter searches the whole bank and so lists it again, yet "Delay" stays lit: after Enter the
    // lit button no longer describes the list.
    press (key (4));
    press (key (5));
    press (key (100));
    EXPECT_TRUE (filter ("Delay").isLit());
    EXPECT_EQ (selector.grid->ids, juce::Array<int> ({ 1, 2, 45 }));

    press (filter ("ALL"));
    EXPECT_FALSE (filter ("Delay").isLit());
    EXPECT_TRUE (filter ("ALL").isLit());
}

TEST_F (FxChainSelector, FamiliesFollowChainsReceivedAfterTheFirstFilter)
{
    open (0, 0, 1);
    press (filter ("Reverb"));
    // Chain 45 holds two reverbs and stands in one row.
    EXPECT_EQ (selector.grid->ids, juce::Array<int> ({ 1, 45 }));

    // Chain 2 turns from a delay into a reverb while the filter is on. Pressing the same filter
    // has to sort the chains afresh; a family remembered from the first press would still be 1 and
    // 45.
    bank().store.replaceObject (2, chain ({ { reverbPreset } }, "Plate"));
    press (filter ("Reverb"));
    EXPECT_EQ (selector.grid->ids, juce::Array<int> ({ 1, 2, 45 }));
}

TEST_F (FxChainSelector, TitleNamesChannelAndSlotAndShowsOnlyItsOwn)
{
    struct Case
    {
        int channel, slot;
        const char* title;
    };
    // Channels count from 0 and are shown from 1, and the slot codes in use are 0, 3 and 6.
    const Case cases[] = { { 0, 0, "Ch. 1   Insert" }, { 15, 3, "Ch. 16   AUX 1" }, { 9, 6, "Ch. 10   AUX 2" } };
    for (const auto& c : cases)
        EXPECT_EQ (FxcSelClass::titleFor (c.channel, c.slot), c.title);

    open (6, 9, 45);
    EXPECT_EQ (selector.display.text3, "Ch. 10   AUX 2");
    EXPECT_EQ (selector.display.name.trimEnd(), "Hall Echo");
    EXPECT_EQ (selector.display.number, 45);

    // One call has the wrong channel and the other the wrong slot. Both leave the display at chain
    // 45, but the chain id is taken over all the same.
    selector.setTitle (8, 6, 2);
    selector.setTitle (9, 3, 2);
    EXPECT_EQ (selector.chainId, 2);
    EXPECT_EQ (selector.display.number, 45);

    // A typed digit opens a number entry; the matching title that follows shows its chain and ends
    // the entry.
    press (key (7));
    selector.setTitle (9, 6, 1);
    EXPECT_EQ (selector.display.name.trimEnd(), "Hall");
    EXPECT_FALSE (selector.display.showEntry);
}

TEST_F (FxChainSelector, ChildrenSitOnTheCentredBlockAndCloseMovesOnlyWithTheSize)
{
    // The window's default size: the block narrows to the screen, its children keep their
    // places from its left edge and CLOSE keeps to its right edge.
    open (0, 0, 1, 992, 684);
    // The block is 24 lower than the window, 684 - 24 = 660, and as wide as the screen up to 1010.
    // CLOSE starts 80 left of its right edge, 992 - 80 = 912.
    EXPECT_EQ (selector.contentBlock, juce::Rectangle<int> (0, 0, 992, 660));
    EXPECT_EQ (selector.grid->getBounds(), juce::Rectangle<int> (36, 36, 274, 544));
    EXPECT_EQ (selector.display.getBounds(), juce::Rectangle<int> (386, 44, 212, 103));
    EXPECT_EQ (selector.knob.getBounds(), juce::Rectangle<int> (660, 28, 120, 120));
    EXPECT_EQ (key (1).getX(), 786);
    EXPECT_EQ (key (2).getX(), 843);
    EXPECT_EQ (key (3).getX(), 900);
    EXPECT_EQ (selector.closeButton->getBounds(), juce::Rectangle<int> (912, 614, 60, 36));
    EXPECT_EQ (filter ("EQ").getBounds(), juce::Rectangle<int> (790, 420, 72, 36));

    // Opened again at the same size, CLOSE stands at its place in the block, because only a change
    // of size moves it to the right edge. Two openings in a row also make the current and the
    // previous screen the same.
    open (0, 0, 1, 992, 684);
    EXPECT_EQ (selector.closeButton->getBounds(), juce::Rectangle<int> (790, 500, 60, 36));
    EXPECT_EQ (screens.current, ScreenCode::fxChains);
    EXPECT_EQ (screens.previous, ScreenCode::fxChains);

    struct Offset
    {
        int width, x0, blockWidth;
    };
    // Above 1010 the rest is split in whole pixels: 1013 leaves 3 and gives 1, 1200 leaves 190 and
    // gives 95.
    for (const auto& o : { Offset{ 984, 0, 984 }, Offset{ 1009, 0, 1009 }, Offset{ 1010, 0, 1010 },
                           Offset{ 1013, 1, 1010 }, Offset{ 1200, 95, 1010 } })
    {
        open (0, 0, 1, o.width, 684);
        EXPECT_EQ (selector.contentBlock, juce::Rectangle<int> (o.x0, 0, o.blockWidth, 660)) << o.width;
    }
}

TEST_F (FxChainSelector, PaintsNothingUntilShown)
{
    selector.setSize (300, 200);
    juce::Image image (juce::Image::ARGB, 300, 200, true);
    // A colour the selector is not expected to paint, so that even a plain background fill would
    // show at the centre pixel.
    image.clear (image.getBounds(), juce::Colours::magenta);
    {
        juce::Graphics g (image);
        selector.paint (g);
    }
    EXPECT_EQ (image.getPixelAt (150, 100), juce::Colours::magenta);
}

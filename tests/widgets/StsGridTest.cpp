/*
 * Builds program banks in memory, parses them into an object store and drives grids that list
 * those objects. The grid puts its event words into a public queue, which the tests render as
 * "kind=value" and compare as one string. The order of setup matters: the store is filled before
 * loadObjectList, and the grid gets its configuration and size before it is driven. A second
 * fixture covers the program selector, with its icons and its own listeners for double clicks.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "MouseDriver.h"
#include "model/ObjStore.h"
#include "support/BankImageBuilder.h"
#include "support/SamePixels.h"
#include "support/TempHome.h"
#include "widgets/ContextPress.h"
#include "widgets/StsGrid.h"
#include "widgets/StsGrid_Prg.h"

namespace
{
    // A program bank whose object n is named "Program n"; byte 30 and 31 of the record carry
    // the category and its variant.
    juce::MemoryBlock programRecord (int id, int category, int variant, int size = 120)
    {
        auto record = BankImageBuilder::namedRecord ("Program " + juce::String (id), size);
        // A record that ends before byte 31 gets neither value; one test builds a 23-byte record
        // to have an object without a category.
        if (size > 31)
        {
            record[30] = (char) category;
            record[31] = (char) variant;
        }
        return record;
    }

    juce::String kinds (const StsGrid& grid)
    {
        juce::StringArray out;
        for (auto w : grid.events)
            out.add (juce::String (ControlEvent::kind (w)) + "=" + juce::String (ControlEvent::value (w)));
        return out.joinIntoString (" ");
    }
} // namespace

class ObjectGrid : public ::testing::Test
{
protected:
    void fill (int count)
    {
        BankImageBuilder bank (138);
        for (int id = 1; id <= count; ++id)
            bank.object (id, programRecord (id, id % 12, id % 4));
        // Parsing comes before loading, so that the list has objects to show. Ids run from 1, so
        // row n holds id n + 1.
        store.parseImage (138, bank.build(), 200);
        grid.loadObjectList (1, 0);
    }

    ObjectGrid()
    {
        grid.applyStandardConfiguration (138, 4);
        // Rows are 34 pixels high, so 544 / 34 gives the 16.
        grid.setBounds (0, 0, 274, 544); // 16 rows
    }

    // Declared before the grid, which is built with a pointer to it.
    ObjStore store;
    StsGrid grid{ &store };
};

TEST_F (ObjectGrid, APressOnARowCommitsItsObjectAndTheScrollColumnIsNoRow)
{
    fill (40);
    // y = 73 falls into row 2, counted from 0, which holds id 3.
    MouseDriver::press (grid, 100, 34 * 2 + 5);
    MouseDriver::release (grid, 100, 34 * 2 + 5);
    EXPECT_EQ (grid.selectedId, 3);
    ASSERT_EQ (grid.events.size(), 1);
    // Kind 7, then the configured 138 (008A), then 138 and the configured 4 packed into one group
    // (08A4), then object id 3.
    EXPECT_EQ (MouseDriver::hex (grid.events[0]), "0007 008A 08A4 0003");

    // From x 213 on the press belongs to the scroll column: below the thumb it scrolls a row.
    MouseDriver::press (grid, 220, 300);
    EXPECT_EQ (grid.events.size(), 1);
    EXPECT_EQ (grid.firstRow, 1);
    EXPECT_TRUE (grid.isTimerRunning());
    MouseDriver::release (grid, 220, 300);
    EXPECT_FALSE (grid.isTimerRunning());
}

TEST_F (ObjectGrid, ContextPressesTellTheNameColumnFromTheOthers)
{
    fill (10);
    // A context press commits the row first and then adds its own event: 91 over the name column
    // at x 100, 88 at x 190.
    MouseDriver::press (grid, 100, 5, juce::ModifierKeys::rightButtonModifier);
    MouseDriver::press (grid, 190, 5, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (kinds (grid), "7=1 91=1 7=1 88=1");
}

TEST (ContextPress, IsTheRightButtonOrTheLeftWithCtrl)
{
    using M = juce::ModifierKeys;
    // Shift beside ctrl does not matter, while ctrl with the middle button does not count.
    const std::tuple<const char*, int, bool> cases[] = {
        { "right", M::rightButtonModifier, true },
        { "ctrl left", M::leftButtonModifier | M::ctrlModifier, true },
        { "ctrl shift left", M::leftButtonModifier | M::ctrlModifier | M::shiftModifier, true },
        { "left", M::leftButtonModifier, false },
        { "shift left", M::leftButtonModifier | M::shiftModifier, false },
        { "alt left", M::leftButtonModifier | M::altModifier, false },
        { "middle", M::middleButtonModifier, false },
        { "ctrl middle", M::middleButtonModifier | M::ctrlModifier, false },
    };
    for (const auto& [name, flags, expected] : cases)
        EXPECT_EQ (isContextPress (M (flags)), expected) << name;
}

TEST_F (ObjectGrid, ACtrlLeftPressIsAContextPressAPlainOneIsNot)
{
    fill (10);
    using M = juce::ModifierKeys;
    MouseDriver::press (grid, 100, 5, M (M::leftButtonModifier | M::ctrlModifier));
    MouseDriver::press (grid, 190, 5, M (M::leftButtonModifier | M::ctrlModifier));
    // The plain press at the same spot adds the commit alone, without an 88.
    MouseDriver::press (grid, 190, 5);
    EXPECT_EQ (kinds (grid), "7=1 91=1 7=1 88=1 7=1");
}

TEST_F (ObjectGrid, ShortListsStayPutAndStepsPastTheEndsStillCommit)
{
    fill (5);
    grid.moveSelection (1);
    EXPECT_EQ (grid.selectedRow, 0);
    grid.moveSelection (4);
    grid.moveSelection (1); // past the last row
    // Kind 14 comes with a step that changes the selection, kind 7 with every step here. The last
    // step stays on id 5 and so adds just 7=5.
    EXPECT_EQ (kinds (grid), "14=1 7=1 14=5 7=5 7=5");
    EXPECT_EQ (grid.firstRow, 0);

    MouseDriver::wheel (grid, -1.0f);
    EXPECT_EQ (grid.firstRow, 0);
    grid.events.clear();
    MouseDriver::press (grid, 220, 500); // all rows fit: the scroll column ignores presses
    EXPECT_TRUE (grid.events.isEmpty());
    // y = 400 would be row 11, but the list ends at row 4.
    MouseDriver::press (grid, 50, 400); // below the last row: the last row
    EXPECT_EQ (grid.selectedId, 5);
}

TEST_F (ObjectGrid, MovingTheSelectionLeavesTheThumbWhereItWas)
{
    fill (40);
    grid.moveSelection (30);
    grid.moveSelection (1); // from no selection: row 0
    grid.selectObject (30, false);
    // Object 30 sits in row 29, but 40 rows with 16 visible allow a first row of at most 40 - 16 =
    // 24.
    EXPECT_EQ (grid.firstRow, 24); // the maximum first row
    EXPECT_EQ (grid.scrollPosition, 0);
    // The wheel steps from scrollPosition, which is still 0, and not from firstRow, so the list
    // jumps from 24 to 1.
    MouseDriver::wheel (grid, -1.0f);
    EXPECT_EQ (grid.firstRow, 1);
    MouseDriver::wheel (grid, 1.0f);
    MouseDriver::wheel (grid, 1.0f); // at the top: an equal request does nothing
    EXPECT_EQ (grid.firstRow, 0);
}

TEST_F (ObjectGrid, DoubleClickCommitsTwiceThenReportsAndEmptyListsSelectNothing)
{
    fill (3);
    MouseDriver::click (grid, 60, 40);
    MouseDriver::click (grid, 60, 40);
    // JUCE delivers both presses of a double click before the double click itself, so the queue
    // holds two commits and then one 13.
    MouseDriver::doubleClick (grid, 60, 40);
    EXPECT_EQ (kinds (grid), "7=2 7=2 13=2");

    grid.events.clear();
    grid.loadObjectList (2, 99);
    EXPECT_EQ (grid.rowCount, 0);
    MouseDriver::press (grid, 60, 40);
    EXPECT_TRUE (grid.events.isEmpty());
    // Loading an empty list leaves the selected id from the previous list in place.
    EXPECT_EQ (grid.selectedId, 2);
}

// The background is stretched over the grid once and kept: after a resize, or with another
// background, the grid paints what a grid made that way paints.
TEST_F (ObjectGrid, AResizedOrReskinnedGridPaintsAsAFreshOne)
{
    fill (40);
    const auto painted = [] (StsGrid& g)
    {
        juce::Image image (juce::Image::ARGB, g.getWidth(), g.getHeight(), true);
        juce::Graphics graphics (image);
        g.paintEntireComponent (graphics, false);
        return image;
    };
    const auto paintedFresh = [&] (int w, int h, const juce::Image& background)
    {
        StsGrid other{ &store };
        other.applyStandardConfiguration (138, 4);
        other.backgroundImage = background;
        other.setBounds (0, 0, w, h);
        other.loadObjectList (1, 0);
        return painted (other);
    };

    // This first paint makes the grid keep a background stretched to the old size. Without it, the
    // comparison below could not show that a stale one gets replaced.
    painted (grid);
    grid.setSize (200, 300);
    EXPECT_TRUE (samePixels (painted (grid), paintedFresh (200, 300, grid.backgroundImage)));

    juce::Image plainBackground (juce::Image::RGB, 10, 10, false);
    plainBackground.clear (plainBackground.getBounds(), juce::Colour (0xff3060a0));
    // A plain assignment to the field: no call tells the grid about it, so painting itself has to
    // notice the new image.
    grid.backgroundImage = plainBackground;
    EXPECT_TRUE (samePixels (painted (grid), paintedFresh (200, 300, plainBackground)));
}

TEST_F (ObjectGrid, NumbersShowFourDigits)
{
    grid.ids = { 7, 42, 123, 4097 };
    EXPECT_EQ (grid.idText (0), "0007");
    EXPECT_EQ (grid.idText (1), "0042");
    EXPECT_EQ (grid.idText (2), "0123");
    EXPECT_EQ (grid.idText (3), "4097");
    // An index past the end of ids gives zeros instead of a read outside the array.
    EXPECT_EQ (grid.idText (9), "0000");
}

TEST_F (ObjectGrid, TheRepeatTimerScrollsWhileThePressIsHeld)
{
    fill (40);
    grid.selectObject (30, false);
    grid.scrollTo (10);
    // Set by hand, so that the press at y 20 is certain to lie above the thumb.
    grid.thumbY = 100;
    MouseDriver::press (grid, 220, 20); // above the thumb
    EXPECT_EQ (grid.firstRow, 9);
    // The press itself made the step from 10 to 9; the further rows must come from the timer. The
    // test is "at most 7" because more than one tick may pass between two looks.
    EXPECT_TRUE (pumpUntil ([&] { return grid.firstRow <= 7; }));
    MouseDriver::release (grid, 220, 20);
    EXPECT_FALSE (grid.isTimerRunning());
}

class ProgramGrid : public ::testing::Test
{
protected:
    ProgramGrid()
    {
        // The records pair a category with a variant: 1 with 3, 10 with 4, 8 with 2, and 11 with
        // 6. Object 4 is cut off before both bytes.
        BankImageBuilder bank (138);
        bank.object (1, programRecord (1, 1, 3));
        bank.object (2, programRecord (2, 10, 4));
        bank.object (3, programRecord (3, 8, 2));
        bank.object (4, programRecord (4, 1, 3, 23)); // too short for a category
        bank.object (5, programRecord (5, 11, 6));
        store.parseImage (138, bank.build(), 200);
        grid.applyProgramSelectorConfiguration (2);
        grid.setBounds (0, 0, 310, 544);
        grid.loadObjectList (1, 0);
    }

    ObjStore store;
    StsGrid_Prg grid{ &store };
};

TEST_F (ProgramGrid, IconsFollowCategoryAndVariant)
{
    EXPECT_EQ (grid.iconCell (1), juce::Point<int> (1, 2));
    EXPECT_EQ (grid.iconCell (2), juce::Point<int> (20, 0));
    // The column comes from a mapping and is not the category number, as 8 lands in column 14. The
    // row is the variant less one, 2 - 1 = 1.
    EXPECT_EQ (grid.iconCell (3), juce::Point<int> (14, 1));
    EXPECT_EQ (grid.iconCell (4), juce::Point<int> (0, 0));
    EXPECT_EQ (grid.iconCell (5), juce::Point<int> (12, 0)); // FM has one picture, whatever its variant

    // The icon of row 0 is drawn 1:1 at (w0 + 10, baseline - 10); a clear background keeps the
    // grid's two background passes from tinting it.
    grid.backgroundImage = juce::Image (juce::Image::ARGB, 246, 360, true);
    juce::Image image (juce::Image::ARGB, 310, 544, true);
    {
        juce::Graphics g (image);
        grid.paintEntireComponent (g, false);
    }
    const auto sheet = grid.iconSheet;
    // Program 1 has cell (1, 2) on a sheet of 50 by 25 cells. Offset (24, 12) is the middle of a
    // cell, so painted pixel (74, 19) must equal sheet pixel (74, 62).
    EXPECT_EQ (image.getPixelAt (50 + 24, 7 + 12).getARGB(), sheet.getPixelAt (50 * 1 + 24, 25 * 2 + 12).getARGB());
}

TEST_F (ProgramGrid, DoubleClickGoesToListenersNotTheQueue)
{
    struct Listener : PrGridListener
    {
        void prGridEvent (StsGrid_Prg*, int code, int id) override
        {
            calls.add (juce::String (code) + ":" + juce::String (id));
        }
        juce::StringArray calls;
    } a, b;

    // Must pass without a listener, and the string checked below shows that it leaves nothing in
    // the queue either.
    MouseDriver::doubleClick (grid, 60, 40); // nobody listening
    grid.addPrGridListener (&a);
    grid.addPrGridListener (&b);
    MouseDriver::click (grid, 60, 40);
    MouseDriver::click (grid, 60, 40);
    MouseDriver::doubleClick (grid, 60, 40);
    EXPECT_EQ (kinds (grid), "7=2 7=2");
    // Both listeners get code 15 with the id of the row, and no 13 appears in the queue as it does
    // in the other grid.
    EXPECT_EQ (a.calls.joinIntoString (" ") + "|" + b.calls.joinIntoString (" "), "15:2|15:2");

    grid.events.clear();
    MouseDriver::press (grid, 240, 5, juce::ModifierKeys::rightButtonModifier);
    MouseDriver::press (grid, 240, 5,
                        juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier));
    EXPECT_EQ (kinds (grid), "7=1 88=1 7=1 88=1");
}

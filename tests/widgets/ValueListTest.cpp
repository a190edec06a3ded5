/*
 * Drives a scrolling list of values and an image slider, both of which announce changes through
 * JUCE change messages. Such a message is asynchronous, carries no data and merges with others
 * still pending, so the grid also queues event words for its owner to read and clear. The tests
 * call dispatchPendingMessages to deliver at a known moment before they compare. Scrolling is
 * checked through the wheel, the strip, the thumb, drags out of the rows and the repeat timer.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "support/TempHome.h"
#include "widgets/iScrollClass.h"
#include "widgets/i_Grid.h"

namespace
{
    // The owner's side: reads and empties the grid's words on each change message.
    struct GridOwner : juce::ChangeListener
    {
        explicit GridOwner (i_Grid& g)
            : grid (g)
        {
            grid.addChangeListener (this);
        }
        ~GridOwner() override { grid.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            ++callbacks;
            // One callback may stand for several posted words, so the whole queue is read, then
            // cleared so that the next callback doesn't read them again.
            for (auto w : grid.events)
                read.add (juce::String (ControlEvent::kind (w)) + ":" + juce::String (ControlEvent::value (w)));
            grid.events.clear();
        }
        // The text grows over the whole test, because read is not emptied; each expectation
        // therefore repeats the earlier words.
        juce::String deliver()
        {
            grid.dispatchPendingMessages();
            return read.joinIntoString (" ");
        }
        i_Grid& grid;
        juce::StringArray read;
        int callbacks = 0;
    };
} // namespace

class ValueListGrid : public ::testing::Test
{
protected:
    ValueListGrid() { grid.setSize (240, 480); }

    // Keeps values and texts the same length as rowCount. The grid's top and selected are left
    // alone, so a test that refills the list carries them over.
    void fill (int rows, int firstValue = 0)
    {
        grid.rowCount = rows;
        grid.values.clear();
        grid.texts.clear();
        for (int i = 0; i < rows; ++i)
        {
            grid.values.add (firstValue + i);
            grid.texts.add ("Value " + juce::String (firstValue + i));
        }
    }

    i_Grid grid{ nullptr };
    // Declared after the grid and so destroyed first, while the grid it unregisters from still
    // exists.
    GridOwner owner{ grid };
};

TEST_F (ValueListGrid, AShortListNeverScrollsAndShowsNoThumb)
{
    fill (16);
    EXPECT_EQ (grid.visibleRows(), 16);
    EXPECT_FALSE (grid.scrolls());
    // The thumb is 43 pixels high, so -43 puts it just above the top edge, out of sight.
    EXPECT_EQ (grid.thumbY(), -43);

    MouseDriver::wheel (grid, -1.0f);
    MouseDriver::press (grid, 225, 470);
    MouseDriver::dragTo (grid, 225, 300);
    // Called by hand to show that even a tick does not scroll a list that fits.
    grid.timerCallback();
    MouseDriver::release (grid, 225, 300);
    EXPECT_EQ (grid.top, 0);
    EXPECT_FALSE (grid.isTimerRunning());

    // No strip: the pixel where it would be shows only the background.
    juce::Image image (juce::Image::ARGB, 240, 480, true);
    juce::Graphics g (image);
    grid.paintEntireComponent (g, false);
    fill (129);
    // With the list at its end the thumb covers y 437 to 480, so the pixel at y 460 has to differ
    // from the short list's.
    grid.top = 113;
    juce::Image scrolled (juce::Image::ARGB, 240, 480, true);
    juce::Graphics g2 (scrolled);
    grid.paintEntireComponent (g2, false);
    EXPECT_NE (image.getPixelAt (226, 460), scrolled.getPixelAt (226, 460));
}

TEST_F (ValueListGrid, TheThumbOfALongListReachesTheBottomEdge)
{
    fill (129);
    EXPECT_EQ (grid.maxTop(), 113);
    grid.top = 113;
    // The lowest position is 480 - 43 = 437. In between, the result is cut to whole pixels: 437 *
    // 1 / 113 = 3.87 gives 3.
    EXPECT_EQ (grid.thumbY(), 437);
    grid.top = 1;
    EXPECT_EQ (grid.thumbY(), 3);

    struct Case
    {
        int row, top;
    };
    for (const auto& c : { Case{ 3, 0 }, Case{ 15, 0 }, Case{ 16, 16 }, Case{ 120, 113 } })
    {
        // Rows 3 and 15 fit on the first page and bring the list back to 0. Row 16 becomes the top
        // row itself, and row 120 is capped at 113.
        grid.showRow (c.row);
        EXPECT_EQ (grid.top, c.top) << "row " << c.row;
    }
}

TEST_F (ValueListGrid, PressingARowPicksItsValueAndADoubleClickFinishes)
{
    fill (129, -64);
    grid.top = 10;
    MouseDriver::press (grid, 50, 65); // row 2 on screen, row 12 of the list
    EXPECT_EQ (grid.selected, 12);
    EXPECT_TRUE (grid.draggingRows);
    MouseDriver::release (grid, 50, 65);
    MouseDriver::doubleClick (grid, 225, 5); // on the strip: still the selected row
    // Row 12 holds -64 + 12 = -52. Both words arrive in a single callback, as the two messages
    // were merged.
    EXPECT_EQ (owner.deliver(), "6:-52 13:-52");
    EXPECT_EQ (owner.callbacks, 1);

    // A negative value keeps the kind intact in the word.
    grid.selected = 0;
    grid.postEvent (i_Grid::picked);
    // As 16 bits, -64 is 0xFFC0; the delivery below shows that it is read back with its sign.
    EXPECT_EQ (grid.events[0] & 0xFFFF, 0xFFC0u);
    EXPECT_EQ (ControlEvent::kind (grid.events[0]), 6);
    EXPECT_EQ (owner.deliver(), "6:-52 13:-52 6:-64");
}

TEST_F (ValueListGrid, PressesBelowTheListAndOnAnEmptyListAreSafe)
{
    fill (5, 100);
    // y = 400 would be row 13 at 30 pixels a row; the press picks the last row, 4, whose value is
    // 104.
    MouseDriver::press (grid, 50, 400);
    EXPECT_EQ (grid.selected, 4);
    EXPECT_EQ (owner.deliver(), "6:104");

    fill (0);
    MouseDriver::press (grid, 50, 40);
    EXPECT_EQ (owner.deliver(), "6:104");
    // Unlike a press, a double click on an empty list still posts its word, with value 0.
    MouseDriver::doubleClick (grid, 50, 40);
    EXPECT_EQ (owner.deliver(), "6:104 13:0");

    // The edges of the row area and a press exactly on the list's right edge pick nothing.
    fill (20);
    grid.selected = -1;
    MouseDriver::press (grid, 0, 40);
    MouseDriver::press (grid, 204, 40);
    EXPECT_EQ (grid.selected, -1);
}

TEST_F (ValueListGrid, HoldingAPressOnTheStripRepeatsUntilTheRelease)
{
    fill (129);
    grid.top = 3;
    // Taken before the press, since the thumb moves as soon as the list scrolls.
    const int thumb = grid.thumbY();
    MouseDriver::press (grid, 225, thumb - 5);
    EXPECT_EQ (grid.top, 2);
    EXPECT_TRUE (grid.isTimerRunning());
    // Two ticks reach the top and two more change nothing. The direction is kept from the press:
    // at top 1 the thumb starts at 3 and already covers the pointer at y 6, yet the next tick
    // still scrolls to 0.
    for (int tick = 0; tick < 4; ++tick)
        grid.timerCallback();
    EXPECT_EQ (grid.top, 0);
    EXPECT_TRUE (grid.isTimerRunning());
    MouseDriver::release (grid, 225, thumb - 5);
    EXPECT_FALSE (grid.isTimerRunning());

    MouseDriver::press (grid, 225, 400);
    EXPECT_EQ (grid.top, 1);
    grid.timerCallback();
    EXPECT_EQ (grid.top, 2);
    MouseDriver::release (grid, 225, 400);

    // The repeat runs on its own through the message loop too.
    MouseDriver::press (grid, 225, 470);
    EXPECT_TRUE (pumpUntil ([this] { return grid.top >= 5; }));
    MouseDriver::release (grid, 225, 470);
}

TEST_F (ValueListGrid, DraggingTheThumbOrOutOfTheRowsScrolls)
{
    fill (129);
    MouseDriver::press (grid, 225, 10);
    EXPECT_TRUE (grid.draggingThumb);
    MouseDriver::dragTo (grid, 225, 10 + 437);
    EXPECT_EQ (grid.top, 113);
    // Measured from the press point: 39 * 113 / 437 = 10.08 gives row 10, just as the full 437
    // pixels gave 113.
    MouseDriver::dragTo (grid, 225, 10 + 39);
    EXPECT_EQ (grid.top, 10);
    MouseDriver::dragTo (grid, 225, -500);
    EXPECT_EQ (grid.top, 0);
    MouseDriver::release (grid, 225, 0);

    MouseDriver::press (grid, 50, 470);
    const int picked = grid.selected;
    // Each move below the bottom edge scrolls one row, however far out it is, and the picked row
    // stays selected.
    MouseDriver::dragTo (grid, 50, 490);
    MouseDriver::dragTo (grid, 50, 520);
    EXPECT_EQ (grid.top, 2);
    EXPECT_EQ (grid.selected, picked);
    MouseDriver::dragTo (grid, 50, -3);
    EXPECT_EQ (grid.top, 1);
    MouseDriver::dragTo (grid, 50, 200);
    EXPECT_EQ (grid.top, 1);

    MouseDriver::wheel (grid, -1.0f);
    EXPECT_EQ (grid.top, 2);
    MouseDriver::wheel (grid, 1.0f);
    MouseDriver::wheel (grid, 1.0f);
    MouseDriver::wheel (grid, 1.0f);
    EXPECT_EQ (grid.top, 0);
}

class ImageSlider : public ::testing::Test
{
protected:
    ImageSlider()
    {
        slider.setupScroll (100);
        // Values run from 0 to maximum, so this stands for a list of 128.
        slider.maximum = 127;
        slider.addChangeListener (&counter);
    }

    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    // The count is a running total since the fixture was built, not the number since the last
    // call.
    int deliveredChanges()
    {
        slider.dispatchPendingMessages();
        return counter.count;
    }

    iScrollClass slider;
    Counter counter;
};

TEST_F (ImageSlider, TakesItsPlaceAndImagesFromTheSetup)
{
    EXPECT_EQ (slider.getBounds(), juce::Rectangle<int> (100, 60, 80, 480));
    EXPECT_EQ (slider.arrowHeight, 16);
    EXPECT_EQ (slider.thumbHeight, 42);
    // The height less an arrow at each end: 480 - 2 * 16 = 448.
    EXPECT_EQ (slider.trackLength(), 448);
}

TEST_F (ImageSlider, DraggingToTheEndsGivesMaximumAndZero)
{
    MouseDriver::press (slider, 40, 200);
    EXPECT_EQ (deliveredChanges(), 0);

    // Arrow height plus half the thumb: the pointer holds the thumb by its middle, so its top is
    // at 0, where the value is highest.
    MouseDriver::dragTo (slider, 40, 16 + 21);
    EXPECT_EQ (slider.value, 127);
    EXPECT_EQ (deliveredChanges(), 1);
    EXPECT_EQ (slider.thumbTop(), 0);

    MouseDriver::dragTo (slider, 40, 479);
    EXPECT_EQ (slider.value, 0);
    // The thumb's own height limits its travel to 448 - 42 = 406 pixels.
    EXPECT_EQ (slider.thumbTop(), 448 - 42);
    EXPECT_EQ (deliveredChanges(), 2);

    // Beyond the ends the value stays put and nothing is announced.
    MouseDriver::dragTo (slider, 40, 900);
    EXPECT_EQ (deliveredChanges(), 2);

    // Halfway along the travel, 203 of 406 pixels, 127 / 2 = 63.5 is cut to 63.
    MouseDriver::dragTo (slider, 40, 16 + 21 + 203);
    EXPECT_EQ (slider.value, 63);
}

TEST_F (ImageSlider, TheOwnerMovesItWithoutAnnouncementAndWithinRange)
{
    slider.setValue (64);
    EXPECT_EQ (slider.value, 64);
    slider.setValue (500);
    EXPECT_EQ (slider.value, 127);
    slider.setValue (-3);
    EXPECT_EQ (slider.value, 0);
    EXPECT_EQ (deliveredChanges(), 0);
}

TEST_F (ImageSlider, AListOfOneValueOrNoneNeitherDividesByZeroNorMoves)
{
    // Maximum 0 stands for a list of one value, -1 for an empty one; both leave nothing to divide
    // the travel by.
    for (int maximum : { 0, -1 })
    {
        slider.maximum = maximum;
        slider.value = 0;
        MouseDriver::dragTo (slider, 40, 30);
        MouseDriver::dragTo (slider, 40, 470);
        EXPECT_EQ (slider.value, 0);
        EXPECT_EQ (slider.thumbTop(), 448 - 42);
        juce::Image image (juce::Image::ARGB, 80, 480, true);
        juce::Graphics g (image);
        slider.paintEntireComponent (g, false);
        // The middle of the thumb at rest at the bottom: y = 443, between 422 and 464.
        EXPECT_TRUE (image.getPixelAt (40, 16 + 448 - 21).isOpaque());
    }
    EXPECT_EQ (deliveredChanges(), 0);
}

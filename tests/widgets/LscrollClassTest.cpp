/*
 * Puts the scroll bar through its three styles, the image bar, the range bar and the drag field,
 * with simulated presses, drags, clicks and wheel turns, and checks the resulting position, range
 * and action code. A test first calls setupScroll with bounds, style and orientation (0 vertical,
 * 1 horizontal) and then adjusts the public limits and position directly. BarOwner plays the
 * listening side: change messages wait until deliver() dispatches them, so several changes between
 * two deliveries leave a single entry with the latest state.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "widgets/LscrollClass.h"

namespace
{
    // The owner's side: the position and last action at each change message.
    struct BarOwner : juce::ChangeListener
    {
        // Listens from construction to destruction, so the bar must be declared before its owner
        // and outlive it.
        explicit BarOwner (LscrollClass& b)
            : bar (b)
        {
            bar.addChangeListener (this);
        }
        ~BarOwner() override { bar.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            // An entry such as "99/7" is the position, then the action code, both as they stand at
            // delivery.
            seen.add (juce::String (bar.position) + "/" + juce::String (bar.lastAction));
        }
        // Returns the whole history since the last seen.clear(), not just the new entries. An
        // unchanged string after an action therefore means that no message was sent.
        juce::String deliver()
        {
            bar.dispatchPendingMessages();
            return seen.joinIntoString (" ");
        }
        LscrollClass& bar;
        juce::StringArray seen;
    };
} // namespace

TEST (ScrollBar, ImageBarArrowsAndTrackStepAsTheirOrientationSays)
{
    LscrollClass vertical;
    vertical.setupScroll (0, 0, 16, 400, ScrollBarStyle::imageBar, 0);
    // The limits are set after setupScroll, which puts its own values in place.
    vertical.maximum = 1300;
    EXPECT_EQ (vertical.arrowSize, 16);
    EXPECT_EQ (vertical.thumbLength, 42);
    vertical.position = 500;
    MouseDriver::click (vertical, 8, 5); // the up arrow
    EXPECT_EQ (vertical.position, 490);
    // The thumb has moved with the first click, so its start is asked for again; three pixels
    // before it is still track. Arrow and track both step by 10 in the vertical bar.
    MouseDriver::click (vertical, 8, vertical.thumbStart() - 3); // the track above the thumb
    EXPECT_EQ (vertical.position, 480);
    MouseDriver::click (vertical, 8, 395); // the down arrow
    EXPECT_EQ (vertical.position, 490);

    LscrollClass horizontal;
    horizontal.setupScroll (0, 0, 300, 16, ScrollBarStyle::imageBar, 1);
    horizontal.maximum = 420;
    EXPECT_EQ (horizontal.thumbLength, 42);
    horizontal.position = 200;
    MouseDriver::click (horizontal, 3, 8);
    // A horizontal arrow steps by 1, not by 10 as in the vertical bar.
    EXPECT_EQ (horizontal.position, 199);
    MouseDriver::click (horizontal, 298, 8);
    EXPECT_EQ (horizontal.position, 200);
    // x 20 is just past the 16-pixel left arrow and well before the thumb at 200 of 420, so this
    // is a track step of 10.
    MouseDriver::click (horizontal, 20, 8);
    EXPECT_EQ (horizontal.position, 190);
}

TEST (ScrollBar, ScrollByStopsAtTheEndsAndAnnouncesOnlyChanges)
{
    LscrollClass bar;
    bar.setupScroll (0, 0, 16, 200, ScrollBarStyle::imageBar, 0);
    BarOwner owner (bar);
    bar.position = 3;
    // 3 - 5 would be -2; the position stops at 0, and since it did change, one message goes out
    // with action 0.
    bar.scrollBy (-5);
    EXPECT_EQ (bar.position, 0);
    EXPECT_EQ (owner.deliver(), "0/0");
    // Already at the end, and then a step of 0: neither changes the position, so the history stays
    // the same.
    bar.scrollBy (-5);
    bar.scrollBy (0);
    EXPECT_EQ (owner.deliver(), "0/0");
    // The maximum was not set here, so the bar stops at its default of 100.
    bar.scrollBy (500);
    EXPECT_EQ (bar.position, 100);
    bar.scrollBy (1);
    EXPECT_EQ (owner.deliver(), "0/0 100/0");

    // A wheel turn of -1 takes one step down from 100 and reports action 7, where scrollBy left 0.
    MouseDriver::wheel (bar, -1.0f);
    EXPECT_EQ (owner.deliver(), "0/0 100/0 99/7");
}

TEST (ScrollBar, DraggingTheThumbFollowsThePointerAndEveryReleaseReports)
{
    LscrollClass bar;
    bar.setupScroll (0, 0, 16, 400, ScrollBarStyle::imageBar, 0);
    bar.maximum = 100;
    BarOwner owner (bar);
    // At position 0 the thumb begins right after the 16-pixel arrow, so this lands 10 pixels
    // inside it.
    MouseDriver::press (bar, 8, 16 + 10);
    EXPECT_TRUE (bar.dragging);
    // The track ends at 400 - 16 = 384 and half the 42-pixel thumb is 21, so 363 is the middle of
    // the thumb at its lowest place, which is position 100.
    MouseDriver::dragTo (bar, 8, 400 - 16 - 21);
    EXPECT_EQ (bar.position, 100);
    EXPECT_EQ (owner.deliver(), "100/7");
    // Past the end the position stays at 100, yet the release still reports, with action 6.
    MouseDriver::dragTo (bar, 8, 2000);
    MouseDriver::release (bar, 8, 2000);
    EXPECT_EQ (owner.deliver(), "100/7 100/6");

    // A press on the track below the thumb steps a page and ends the thumb drag.
    bar.position = 50;
    // 380 is just before the down arrow at 384 and far below a thumb halfway along, so it counts
    // as track: a step of 10, and dragging is cleared.
    MouseDriver::press (bar, 8, 380);
    EXPECT_EQ (bar.position, 60);
    EXPECT_FALSE (bar.dragging);
}

TEST (ScrollBar, AThumbAtEitherEndOfAWideBarIsGrabbedWhereItIsDrawn)
{
    // The bar is wider than its 16-pixel arrow images, as in the copy panels' lists.
    struct Case
    {
        int position, pressY;
        bool grabs;
        // Expected after the press alone; the release comes after the checks.
        int positionAfter;
    };
    // At positions 0 and 100 an arrow press towards that end has nowhere to go. The last row
    // presses the down arrow from 50 and gets 60, which shows that the arrow does act on a bar
    // this wide.
    const Case cases[] = {
        { 0, 16 + 3, true, 0 },           // just below the up arrow: the thumb's upper part
        { 0, 16 + 30, true, 0 },          // the thumb's lower part
        { 0, 10, false, 0 },              // the up arrow itself
        { 100, 400 - 16 - 3, true, 100 }, // just above the down arrow: the thumb's lower part
        { 100, 395, false, 100 },         // the down arrow itself
        { 50, 390, false, 60 },
    };
    for (const auto& c : cases)
    {
        // A new bar for each case, so no drag or position carries over.
        LscrollClass bar;
        bar.setupScroll (0, 0, 36, 400, ScrollBarStyle::imageBar, 0);
        bar.maximum = 100;
        bar.position = c.position;
        MouseDriver::press (bar, 18, c.pressY);
        EXPECT_EQ (bar.dragging, c.grabs) << "press at " << c.pressY << " from " << c.position;
        EXPECT_EQ (bar.position, c.positionAfter) << "press at " << c.pressY << " from " << c.position;
        MouseDriver::release (bar, 18, c.pressY);
    }
}

TEST (ScrollBar, TheRangeBarMovesItsBandWithinTheScale)
{
    LscrollClass bar;
    bar.setupScroll (0, 0, 20, 254, ScrollBarStyle::rangeBar, 0);
    // The style sets its own scale of 0 to 127, so 254 pixels give two pixels for each unit.
    EXPECT_EQ (bar.maximum, 127);
    bar.rangeLow = 40;
    bar.rangeHigh = 60;
    BarOwner owner (bar);
    MouseDriver::press (bar, 10, 100);
    // 20 pixels down are 10 units, and down means lower values: 40 and 60 become 30 and 50.
    MouseDriver::dragTo (bar, 10, 120);
    EXPECT_EQ (bar.rangeLow, 30);
    EXPECT_EQ (bar.rangeHigh, 50);
    // The band stops at the end of the scale as a whole and keeps its width of 20, instead of
    // being squeezed against it.
    MouseDriver::dragTo (bar, 10, 500);
    EXPECT_EQ (bar.rangeLow, 0);
    EXPECT_EQ (bar.rangeHigh, 20);
    MouseDriver::dragTo (bar, 10, -500);
    EXPECT_EQ (bar.rangeLow, 107);
    EXPECT_EQ (bar.rangeHigh, 127);
    owner.deliver();
    // Three moves before one delivery were merged into one message.
    EXPECT_EQ (owner.seen.size(), 1);
}

TEST (ScrollBar, TheSegmentFieldPicksCellsAndNeverGoesBelowTheMinimum)
{
    LscrollClass field;
    field.setupScroll (0, 0, 700, 30, ScrollBarStyle::dragField, 1);
    field.maximum = 2;
    field.mode = LscrollClass::segmentMode;
    BarOwner owner (field);

    // A press and release without a move reports nothing in a field of three cells.
    MouseDriver::press (field, 100, 10);
    MouseDriver::release (field, 100, 10);
    EXPECT_EQ (owner.deliver(), "");

    MouseDriver::press (field, 100, 10);
    // Cells 0 to 2 share 700 pixels, about 233 each, so x 500 falls in cell 2. x 800 is past the
    // field and stays there.
    MouseDriver::dragTo (field, 500, 10);
    EXPECT_EQ (field.position, 2);
    MouseDriver::dragTo (field, 800, 10);
    EXPECT_EQ (field.position, 2);
    field.minimum = 1;
    // x 10 is in cell 0, which the minimum raises to 1.
    MouseDriver::dragTo (field, 10, 10);
    EXPECT_EQ (field.position, 1);
    MouseDriver::release (field, 10, 10);
    // The moves were merged into one message, and its action is still 7 although the release came
    // before delivery: in this mode the release does not set 6.
    EXPECT_EQ (owner.deliver(), "1/7");

    // A toggle with two cells: each press flips and reports, the release says nothing.
    field.minimum = 0;
    field.maximum = 1;
    field.position = 0;
    owner.seen.clear();
    // Both clicks are at x 10, in the same half, so the toggle flips whichever cell is hit.
    MouseDriver::click (field, 10, 10);
    EXPECT_EQ (owner.deliver(), "1/7");
    MouseDriver::click (field, 10, 10);
    EXPECT_EQ (owner.deliver(), "1/7 0/7");

    // More cells than pixels: no division by a zero cell width.
    field.maximum = 2000;
    // 700 pixels for 2001 cells would give a whole-number width of 0; the result of 650 at x 650
    // shows a cell width of one pixel.
    MouseDriver::press (field, 10, 10);
    MouseDriver::dragTo (field, 650, 10);
    EXPECT_EQ (field.position, 650);
}

TEST (ScrollBar, TheVerticalDragFieldStepsDownPastItsTopAndFollowsDrags)
{
    LscrollClass field;
    field.setupScroll (0, 0, 40, 400, ScrollBarStyle::dragField, 0);
    field.maximum = 200;
    field.minimum = 0;
    field.position = 2;
    BarOwner owner (field);
    MouseDriver::press (field, 10, 200);
    // Repeated moves above the top edge step the value down from 2, and it stops at the minimum of
    // 0.
    for (int i = 0; i < 4; ++i)
        MouseDriver::dragTo (field, 10, -5);
    EXPECT_EQ (field.position, 0);
    MouseDriver::dragTo (field, 10, 100);
    EXPECT_EQ (field.position, 0); // 2 - 50 clamped at the minimum
    // 100 pixels below the press are 50 units, added to the 2 held at the press and not to the 0
    // reached since.
    MouseDriver::dragTo (field, 10, 300);
    EXPECT_EQ (field.position, 52);
    MouseDriver::release (field, 10, 300);
    EXPECT_EQ (owner.deliver(), "52/6");
    EXPECT_EQ (field.lastAction, LscrollClass::released);
}

TEST (ScrollBar, AZeroMaximumNeverDividesByZero)
{
    for (int style : { ScrollBarStyle::imageBar, ScrollBarStyle::rangeBar, ScrollBarStyle::dragField })
        for (int orientation : { 0, 1 })
        {
            LscrollClass bar;
            bar.setupScroll (0, 0, orientation == 1 ? 200 : 16, orientation == 1 ? 16 : 200, style, orientation);
            // Must follow setupScroll, which sets a maximum of its own, 127 for the range bar.
            bar.maximum = 0;
            MouseDriver::press (bar, 50, 50);
            MouseDriver::dragTo (bar, 10, 120);
            MouseDriver::release (bar, 10, 120);
            juce::Image image (juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
            juce::Graphics g (image);
            // Painting runs with the zero maximum as well, so the drawing code is covered along
            // with the mouse handling.
            bar.paintEntireComponent (g, false);
            // The range bar's position holds its band's upper end from the press.
            EXPECT_EQ (bar.position, style == ScrollBarStyle::rangeBar ? 127 : 0) << style << "/" << orientation;
        }
}

/*
 * Tries the small widgets one at a time, without a window. A test sets a widget's public fields or
 * sends it mouse events through MouseDriver, then reads the fields back, or paints the widget into
 * an image and looks at single pixels. Change messages are queued, not sent at once, so
 * ChangeCounter has to flush the broadcaster before its count means anything. That count runs on
 * for the life of the counter: later expectations in a test are totals, not increments.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "widgets/BigKnob.h"
#include "widgets/SmallWidgets.h"
#include "widgets/StsLabel.h"

namespace
{
    // Counts change messages; the broadcaster's pending message is delivered on the spot.
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        // The flush calls the listener at once if a change is pending and does nothing otherwise.
        // Changes made between two flushes merge into one callback, so the count tells that
        // something changed, not how many times.
        int deliveredBy (juce::ChangeBroadcaster& b)
        {
            b.dispatchPendingMessages();
            return count;
        }
        int count = 0;
    };

    // The image starts out transparent, so alpha 0 at a pixel means the widget painted nothing
    // there. The widget needs a size beforehand, as the image takes its own from it.
    juce::Image paintOf (juce::Component& c)
    {
        juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
        juce::Graphics g (image);
        c.paintEntireComponent (g, false);
        return image;
    }
} // namespace

TEST (StsLabelWidget, ReportsOnlyPressesStrictlyInside)
{
    struct Case
    {
        int x, y;
        bool reported;
    };
    // Both edges are left out: on this 80 by 20 label x = 79 and y = 19 still count, while 0, x =
    // 80 and y = 20 do not.
    const Case cases[] = { { 10, 5, true },  { 0, 5, false },   { 10, 0, false }, { 79, 19, true },
                           { 80, 5, false }, { 10, 20, false }, { 1, 1, true } };
    for (const auto& c : cases)
    {
        StsLabel label;
        label.setSize (80, 20);
        ChangeCounter counter;
        label.addChangeListener (&counter);
        MouseDriver::press (label, c.x, c.y);
        MouseDriver::release (label, c.x, c.y);
        EXPECT_EQ (counter.deliveredBy (label), c.reported ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST (StsLabelWidget, FilledModesPaintBackgroundAndBorder)
{
    StsLabel label;
    label.setSize (40, 20);
    label.backgroundColour = juce::Colour (0xff102030);
    label.borderColour = juce::Colour (0xffff0000);

    label.mode = StsLabel::textOnly;
    EXPECT_EQ (paintOf (label).getPixelAt (20, 10).getAlpha(), 0);

    label.mode = StsLabel::filled;
    auto image = paintOf (label);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xff102030));

    label.mode = StsLabel::filledAndBordered;
    image = paintOf (label);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xffff0000));
    EXPECT_EQ (image.getPixelAt (20, 10), juce::Colour (0xff102030));
}

TEST (ProgressBar, CentresItsSegmentsAndLightsTheFilledOnes)
{
    progBarSM bar (10, 400, 40);
    // Ten segments at a pitch of 30 take 300 of the 400 pixels, which leaves 50 on either side.
    EXPECT_EQ (bar.left, 50);
    EXPECT_EQ (bar.top, 14);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 400, 40));

    bar.filled = 3;
    const auto image = paintOf (bar);
    for (int i = 0; i < 10; ++i)
    {
        // Looks 12 pixels into each segment: with three filled, segment 2 is read at x = 122 and
        // is lit, segment 3 at x = 152 and is not.
        const auto inside = image.getPixelAt (50 + 30 * i + 12, 20);
        EXPECT_EQ (inside == juce::Colour (0xff39a4ff), i < 3) << "segment " << i;
    }

    ChangeCounter counter;
    bar.addChangeListener (&counter);
    MouseDriver::press (bar, 3, 3);
    EXPECT_EQ (counter.deliveredBy (bar), 1);
}

TEST (LevelMeter, FallsEightPerTickAndStopsNearTheBottom)
{
    struct Case
    {
        int start;
        std::vector<int> ticks;
    };
    // A level that would land on 4 or less goes straight to 0: 12 - 8 = 4 gives 0, while 13 - 8 =
    // 5 stays for one more tick.
    const Case cases[] = { { 100, { 92, 84, 76 } }, { 12, { 0 } }, { 13, { 5, 0 } }, { 4, { 0 } } };
    for (const auto& c : cases)
    {
        Vu_Meter meter;
        meter.setSize (5, 109);
        meter.level = c.start;
        // Started only so that the callback has a timer to stop; the ticks themselves are called
        // by hand below, so no time has to pass.
        meter.startTimer (60);
        for (size_t i = 0; i < c.ticks.size(); ++i)
        {
            meter.timerCallback();
            EXPECT_EQ (meter.level, c.ticks[i]) << "from " << c.start << " tick " << i;
        }
        if (c.ticks.back() <= 4)
            EXPECT_FALSE (meter.isTimerRunning()) << "from " << c.start;
        else
            EXPECT_TRUE (meter.isTimerRunning()) << "from " << c.start;
    }
}

TEST (LevelMeter, LightsTheStripFromTheBottomAndSurvivesLevelsOutOfRange)
{
    EXPECT_EQ (Vu_Meter::dimRows (0), 107);
    EXPECT_EQ (Vu_Meter::dimRows (128), 0);
    // The dim part shrinks in proportion as the level rises: 107 * (128 - 100) / 128 = 23.4, cut
    // to 23. Levels beyond either end give the same rows as the end itself.
    EXPECT_EQ (Vu_Meter::dimRows (100), 23);
    EXPECT_EQ (Vu_Meter::dimRows (1000), 0);
    EXPECT_EQ (Vu_Meter::dimRows (-50), 107);

    Vu_Meter meter;
    meter.setSize (5, 109);
    EXPECT_TRUE (meter.isOpaque());
    meter.level = 127;
    const auto bright = paintOf (meter).getPixelAt (2, 100).getBrightness();
    meter.level = 0;
    const auto dim = paintOf (meter).getPixelAt (2, 100).getBrightness();
    EXPECT_GT (bright, dim * 2.0f);
    // Nothing is expected of the pixels here: the paint only has to come through a level far above
    // the range.
    meter.level = 5000;
    paintOf (meter);
}

// Each test gets a knob and a counter of its own, so no position or count carries over from one to
// the next.
class BigKnobTest : public ::testing::Test
{
protected:
    BigKnobTest() { knob.addChangeListener (&counter); }
    BigKnob knob;
    ChangeCounter counter;
};

TEST_F (BigKnobTest, DragTurnsToTheDetentUnderThePointer)
{
    EXPECT_EQ (knob.getWidth(), 120);
    struct Case
    {
        int x, y, angle, position;
    };
    // Angles run clockwise from straight down around the point 50, 50, so left is 90 and up is
    // 180. The position is angle * 35 / 360 cut to a whole number: 90 gives 8.75, so 8. The centre
    // itself has no direction and counts as 0.
    const Case cases[] = { { 0, 100, 45, 4 }, { 100, 50, 270, 26 }, { 50, 100, 0, 0 },
                           { 0, 50, 90, 8 },  { 50, 0, 180, 17 },   { 50, 50, 0, 0 } };
    for (const auto& c : cases)
    {
        EXPECT_NEAR (BigKnob::pointerAngle ({ (float) c.x, (float) c.y }), c.angle, 1e-9) << c.x << "," << c.y;
        EXPECT_EQ (BigKnob::positionForAngle (BigKnob::pointerAngle ({ (float) c.x, (float) c.y })), c.position);
    }

    MouseDriver::dragTo (knob, 0, 100);
    EXPECT_EQ (knob.position, 4);
    EXPECT_EQ (knob.angle, 45);
    EXPECT_EQ (knob.direction, 1);
    EXPECT_EQ (counter.deliveredBy (knob), 1);

    // The same detent again is no change.
    MouseDriver::dragTo (knob, 1, 100);
    EXPECT_EQ (counter.deliveredBy (knob), 1);

    MouseDriver::dragTo (knob, 0, 50);
    EXPECT_EQ (knob.position, 8);
    EXPECT_EQ (counter.deliveredBy (knob), 2);
    MouseDriver::dragTo (knob, 0, 100);
    // Going back from 8 to 4 turns the direction round, and previous keeps the position just left.
    EXPECT_EQ (knob.direction, -1);
    EXPECT_EQ (knob.previous, 8);
    EXPECT_EQ (counter.deliveredBy (knob), 3);
}

TEST_F (BigKnobTest, DirectionFollowsTheTurnAcrossTheWrapPoint)
{
    knob.position = 35;
    // From 35 one step up lands on 0. The direction must still be 1, though the number itself
    // fell.
    MouseDriver::wheel (knob, 1.0f);
    EXPECT_EQ (knob.position, 0);
    EXPECT_EQ (knob.direction, 1);

    MouseDriver::wheel (knob, -1.0f);
    EXPECT_EQ (knob.position, 35);
    EXPECT_EQ (knob.direction, -1);

    MouseDriver::wheel (knob, 0.0f);
    EXPECT_EQ (knob.position, 35);

    MouseDriver::wheel (knob, -1.0f);
    EXPECT_EQ (knob.position, 34);
    EXPECT_EQ (knob.direction, -1);
    // Three of the wheel moves changed the position, but with no flush between them their messages
    // arrive as one.
    EXPECT_EQ (counter.deliveredBy (knob), 1);

    // A drag that passes straight down going clockwise goes on up, not back down.
    knob.position = 34;
    MouseDriver::dragTo (knob, 46, 100);
    EXPECT_EQ (knob.position, 0);
    EXPECT_EQ (knob.direction, 1);
}

TEST_F (BigKnobTest, PaintsTheStripFrameOfThePosition)
{
    struct Case
    {
        int position, frame;
    };
    // The frame is position + 19, less 35 once that passes 35: 16 gives 35, 17 gives 36 - 35 = 1.
    // Positions 0 and 35 therefore share frame 19.
    for (const auto& c : { Case{ 0, 19 }, Case{ 17, 1 }, Case{ 35, 19 }, Case{ 16, 35 }, Case{ 18, 2 } })
        EXPECT_EQ (BigKnob::stripFrameFor (c.position), c.frame) << c.position;

    ASSERT_TRUE (knob.strip.isValid());
    // 36 frames at the size the knob shows them.
    EXPECT_EQ (knob.strip.getWidth(), 35 * BigKnob::framePitch + BigKnob::frameSize);
    EXPECT_EQ (knob.strip.getHeight(), BigKnob::frameSize);
    knob.position = 20;
    EXPECT_TRUE (paintOf (knob).getPixelAt (50, 50).isOpaque());
}

TEST (WoodSideWidget, StretchesTheWoodOverTheWholeCheek)
{
    WoodSide side (1);
    EXPECT_TRUE (side.isOpaque());
    // Held at the cheek's size in the editor.
    EXPECT_EQ (side.wood.getWidth(), 16);
    EXPECT_EQ (side.wood.getHeight(), 768);
    // Larger than the picture both ways, so wood drawn at its own size would leave the far corner
    // transparent.
    side.setSize (30, 900);
    const auto image = paintOf (side);
    EXPECT_TRUE (image.getPixelAt (1, 1).isOpaque());
    EXPECT_TRUE (image.getPixelAt (28, 898).isOpaque());
}

TEST (RenameBox, DeletesTheChildrenItWasGiven)
{
    // Declared outside the block to outlive the box; a SafePointer turns null when its component
    // is deleted. A plain JUCE component does not delete its children, so RenameCnt must do it,
    // and may only be given children made with new that nobody else owns.
    juce::Component::SafePointer<juce::Component> a, b;
    {
        RenameCnt box;
        box.setSize (200, 100);
        box.addAndMakeVisible (new juce::TextEditor());
        box.addAndMakeVisible (new juce::Label());
        a = box.getChildComponent (0);
        b = box.getChildComponent (1);
        EXPECT_EQ (paintOf (box).getPixelAt (199, 99), juce::Colour (0xff221414));
    }
    EXPECT_EQ (a.getComponent(), nullptr);
    EXPECT_EQ (b.getComponent(), nullptr);
}

TEST (PlainContainer, FillsOnlyWhenAskedTo)
{
    ContainerClass box;
    box.setSize (10, 10);
    box.fillColour = juce::Colour (0xff222222);
    EXPECT_EQ (paintOf (box).getPixelAt (5, 5).getAlpha(), 0);
    box.filled = true;
    EXPECT_EQ (paintOf (box).getPixelAt (5, 5), juce::Colour (0xff222222));
}

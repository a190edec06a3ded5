/*
 * Checks performance wheels from value to picture: clamping to 0 to 127, the choice of frame,
 * dragging, the spring back to 64 and the painted mark. The second constructor argument decides
 * whether a wheel springs back on release. Changes are announced by JUCE change messages that
 * carry no value, so the owner reads the wheel when a message is delivered, and changes made
 * between two deliveries show up as one. The final tests paint the wheel and find its mark by
 * colour.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "widgets/WheelCnt.h"

namespace
{
    // The owner's side: the value read at each change message.
    struct WheelOwner : juce::ChangeListener
    {
        explicit WheelOwner (WheelCnt& w)
            : wheel (w)
        {
            wheel.addChangeListener (this);
        }
        ~WheelOwner() override { wheel.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { seen.add (juce::String ((int) wheel.value)); }
        juce::String deliver()
        {
            wheel.dispatchPendingMessages();
            return seen.joinIntoString (" ");
        }
        WheelCnt& wheel;
        juce::StringArray seen;
    };
} // namespace

TEST (PerformanceWheel, ConstructionClampsAndPicksThePicture)
{
    // Initial value, clamped value, frame. The frames fit value * 34 / 127 cut to a whole number:
    // 67 gives 17.9 and so 17, 68 gives 18.2 and so 18.
    const std::tuple<int, int, int> cases[] = { { -5, 0, 0 }, { 300, 127, 34 }, { 64, 64, 17 }, { 3, 3, 0 },
                                                { 4, 4, 1 },  { 67, 67, 17 },   { 68, 68, 18 } };
    for (const auto& [initial, value, frame] : cases)
    {
        WheelCnt wheel (initial, false);
        EXPECT_EQ (wheel.value, value) << initial;
        EXPECT_EQ (wheel.wheelFrame, frame) << initial;
    }
}

TEST (PerformanceWheel, DraggingFollowsThePointerWithinRangeAndThePitchWheelSpringsBack)
{
    WheelCnt pitch (64, true);
    pitch.setBounds (0, 0, 44, 200);
    WheelOwner owner (pitch);
    MouseDriver::press (pitch, 20, 100);
    MouseDriver::dragTo (pitch, 20, -100);
    EXPECT_EQ (pitch.value, 127);
    EXPECT_EQ (owner.deliver(), "127");
    // Back at the press point the value is 64 again, because a drag counts from where and at what
    // value it began; the overshoot beyond 127 is not lost or added up.
    MouseDriver::dragTo (pitch, 20, 100);
    EXPECT_EQ (owner.deliver(), "127 64");
    MouseDriver::dragTo (pitch, 20, 300);
    EXPECT_EQ (pitch.value, 0);
    // 36 pixels above the press point give 64 + 36 = 100. The 0 from the move before was not
    // delivered in between, so the owner does not see it.
    MouseDriver::dragTo (pitch, 20, 64);
    EXPECT_EQ (pitch.value, 100);
    EXPECT_EQ (owner.deliver(), "127 64 100");
    MouseDriver::release (pitch, 20, 64);
    EXPECT_EQ (pitch.value, 64);
    EXPECT_EQ (pitch.wheelFrame, 17);
    EXPECT_EQ (owner.deliver(), "127 64 100 64");
    // The wheel is already at 64, so springing back changes nothing and sends no message.
    MouseDriver::click (pitch, 20, 64);
    EXPECT_EQ (owner.deliver(), "127 64 100 64");
}

TEST (PerformanceWheel, TheModulationWheelStaysAndTheMouseWheelStepsByOne)
{
    WheelCnt modulation (0, false);
    WheelOwner owner (modulation);
    // Already at 0, so the step down is clamped away and nothing is announced.
    MouseDriver::wheel (modulation, -3.0f);
    EXPECT_EQ (owner.deliver(), "");
    // Any positive amount counts as one whole step, even 0.2.
    MouseDriver::wheel (modulation, 0.2f);
    EXPECT_EQ (owner.deliver(), "1");
    MouseDriver::press (modulation, 5, 50);
    MouseDriver::dragTo (modulation, 5, 10);
    MouseDriver::release (modulation, 5, 10);
    // Forty pixels up from value 1 give 41, and the release leaves it there.
    EXPECT_EQ (modulation.value, 41);
    EXPECT_EQ (owner.deliver(), "1 41");

    // Setting the value from outside updates the picture but sends no message; the wheel step at
    // the maximum below sends none either.
    modulation.setValue (200);
    EXPECT_EQ (modulation.value, 127);
    EXPECT_EQ (modulation.wheelFrame, 34);
    MouseDriver::wheel (modulation, 1.0f);
    EXPECT_EQ (owner.deliver(), "1 41");
}

TEST (PerformanceWheel, PaintsOnlyOnceGivenADrawSize)
{
    WheelCnt wheel (64, true);
    wheel.setBounds (0, 0, 44, 200);
    EXPECT_EQ (wheel.stripImage.getWidth(), 2378);
    juce::Image blank (juce::Image::ARGB, 44, 200, true);
    {
        juce::Graphics g (blank);
        wheel.paintEntireComponent (g, false);
    }
    wheel.drawWidth = 44;
    wheel.drawHeight = 200;
    juce::Image drawn (juce::Image::ARGB, 44, 200, true);
    {
        juce::Graphics g (drawn);
        wheel.paintEntireComponent (g, false);
    }
    // Without a draw size the pixel shows just the background colour.
    EXPECT_EQ (blank.getPixelAt (22, 100), juce::Colour (0xff0e0d0d));
    EXPECT_NE (drawn.getPixelAt (22, 100), juce::Colour (0xff0e0d0d));
}

namespace
{
    // The height of the wheel's amber mark as painted: the row where amber stands out most
    // from the grey drum and its white ridge highlights.
    int markRow (int value)
    {
        WheelCnt wheel (value, false);
        wheel.setBounds (0, 0, 44, 200);
        wheel.drawWidth = 44;
        wheel.drawHeight = 200;
        juce::Image drawn (juce::Image::ARGB, 44, 200, true);
        {
            juce::Graphics g (drawn);
            wheel.paintEntireComponent (g, false);
        }
        int bestRow = -1, bestScore = 0;
        for (int y = 0; y < drawn.getHeight(); ++y)
        {
            int score = 0;
            for (int x = 0; x < drawn.getWidth(); ++x)
            {
                const auto c = drawn.getPixelAt (x, y);
                // Grey and white have equal red and blue and score 0. Negative differences are cut
                // off so that bluish pixels can't cancel amber ones in the same row.
                score += juce::jmax (0, (int) c.getRed() - (int) c.getBlue());
            }
            // A tie keeps the higher row on screen, and the result is -1 if no pixel has more red
            // than blue.
            if (score > bestScore)
            {
                bestRow = y;
                bestScore = score;
            }
        }
        return bestRow;
    }
} // namespace

TEST (PerformanceWheel, TheMarkStandsWhereTheValuePutsTheWheel)
{
    // Value 0 is the wheel turned fully down, 64 at rest in the middle, 127 fully up; the mark
    // climbs with every step of the value in between.
    EXPECT_GT (markRow (0), 170);
    EXPECT_NEAR (markRow (64), 100, 8);
    EXPECT_LT (markRow (127), 30);

    int previous = markRow (0);
    // By the frame rule above these values pick frames 4, 8, 12, 17, 22, 27, 31 and 34. No two
    // neighbours share a picture, so the mark has to move at each step.
    for (int value : { 15, 30, 45, 64, 83, 101, 116, 127 })
    {
        const int row = markRow (value);
        EXPECT_LT (row, previous) << value;
        previous = row;
    }
}

/*
 * Sends mouse presses, drags, wheel steps and hovers to one value control set up with different
 * looks, and checks the event words its listener collects. A drag or wheel step reports a proposed
 * value, while the control's own value stays as it is until setValueText is called, so the tests
 * play the owner's part by setting it themselves. The last test lets the owner destroy the control
 * from inside its report.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "widgets/StsCont.h"

namespace
{
    struct Reports : StsContListener
    {
        void stsContEvent (StsCont*, ControlEvent::Word word) override { words.push_back (word); }
        // Renders each word as "kind=value" in order of arrival, so one string comparison checks
        // number, order and content of the reports.
        juce::String kindsAndValues() const
        {
            juce::StringArray out;
            for (auto w : words)
                out.add (juce::String (ControlEvent::kind (w)) + "=" + juce::String (ControlEvent::value (w)));
            return out.joinIntoString (" ");
        }
        std::vector<ControlEvent::Word> words;
    };
} // namespace

class ValueControl : public ::testing::Test
{
protected:
    // May be called again within a test to change range and look. The listener is then added a
    // second time, yet each event still arrives once.
    StsCont& make (int min, int max, int look, const juce::String& label = "Cutoff", int w = 66, int h = 80)
    {
        control.setupControl (12, label, 0, 0, w, h, min, max, look);
        control.group = 3;
        control.channel = 5;
        control.addContListener (&reports);
        return control;
    }

    StsCont control{ nullptr };
    Reports reports;
};

TEST_F (ValueControl, KnobDragsReportAgainstTheCurrentValueUntilTheOwnerSetsIt)
{
    make (0, 127, StsCont::knob);
    control.setValueText (64, "64");
    MouseDriver::press (control, 30, 40);
    // Ten pixels up at two pixels per step give 64 + 5 = 69.
    MouseDriver::dragTo (control, 30, 30);
    MouseDriver::dragTo (control, 30, 30); // the same value again: reported again
    EXPECT_EQ (reports.kindsAndValues(), "1=69 1=69");
    // The reported 69 is held as pending; the value itself stays 64, which is why the repeated
    // drag above still counts as a change.
    EXPECT_EQ (control.getValue(), 64);
    EXPECT_EQ (control.getPending(), 69);
    // The four 16-bit groups are kind 1, control id 12 (000C), group 3 with channel 5 (0035) and
    // value 69 (0045).
    EXPECT_EQ (MouseDriver::hex (reports.words[0]), "0001 000C 0035 0045");

    // A short range needs 15 pixels per step; right raises too.
    make (0, 12, StsCont::knob);
    control.setValueText (6, "6");
    reports.words.clear();
    MouseDriver::press (control, 30, 40);
    // Fourteen pixels are one short of a step and report nothing; the fifteenth takes 6 to 7.
    MouseDriver::dragTo (control, 44, 40);
    MouseDriver::dragTo (control, 45, 40);
    EXPECT_EQ (reports.kindsAndValues(), "1=7");
}

TEST_F (ValueControl, WheelStepsAreClampedAndStartBelowTheRangeUntilSet)
{
    make (0, 10, StsCont::knob);
    MouseDriver::wheel (control, 1.0f); // value is min - 1 after setup
    control.setValueText (10, "10");
    MouseDriver::wheel (control, 1.0f); // at max: nothing
    MouseDriver::wheel (control, -1.0f);
    MouseDriver::wheel (control, 0.0f);
    EXPECT_EQ (reports.kindsAndValues(), "7=0 7=9");
}

TEST_F (ValueControl, SwitchesAndBoxesReportOnPressOrRelease)
{
    make (0, 1, StsCont::pushSwitch, "FT 1.", 48, 20);
    control.setValueText (1, "");
    // The switch reports the opposite of the value it was last given: 0 while it is 1, then 1
    // while it is 0.
    MouseDriver::click (control, 5, 10);
    control.setValueText (0, "");
    MouseDriver::click (control, 5, 10);
    EXPECT_EQ (reports.kindsAndValues(), "6=0 6=1");

    reports.words.clear();
    make (0, 5, StsCont::valueBox, "Volume", 100, 34);
    control.setValueText (3, "3");
    MouseDriver::press (control, 5, 8); // the label area: not armed
    // Releasing inside the box is not enough, because the press began on the label.
    MouseDriver::release (control, 5, 20);
    MouseDriver::press (control, 5, 20);
    MouseDriver::release (control, 5, 20);
    EXPECT_EQ (reports.kindsAndValues(), "4=3");

    reports.words.clear();
    make (0, 1, StsCont::imageSwitch, "", 34, 11);
    control.setValueText (1, "");
    MouseDriver::click (control, 5, 5); // a click step at max wraps to min
    EXPECT_EQ (reports.kindsAndValues(), "7=0");
}

TEST_F (ValueControl, HoverIsReportedOnlyWhenAsked)
{
    make (0, 127, StsCont::knob);
    control.mouseEnter (MouseDriver::at (control, 1, 1));
    control.hoverReport = true;
    control.mouseEnter (MouseDriver::at (control, 1, 1));
    control.mouseExit (MouseDriver::at (control, 1, 1));
    EXPECT_EQ (reports.kindsAndValues(), "2=0 3=0");
}

TEST_F (ValueControl, KnobFramesFollowTheValueAcrossTheStrip)
{
    make (0, 127, StsCont::knob);
    // Frame 54 is reached at 119 and still holds at 127, so the top values share one picture.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 64, 29 }, { 119, 54 }, { 127, 54 } };
    for (auto [value, frame] : cases)
    {
        control.setValueText (value, {});
        EXPECT_EQ (control.getKnobFrame(), frame) << value;
    }
}

TEST_F (ValueControl, ARangeOfZeroWidthNeitherDividesByZeroNorMoves)
{
    for (int look : { (int) StsCont::knob, (int) StsCont::slider, (int) StsCont::drawbar })
    {
        make (5, 5, look, "Fixed", 40, 180);
        // With minimum and maximum both 5, the 9 is clamped to 5.
        control.setValueText (9, "5");
        EXPECT_EQ (control.getValue(), 5);
        MouseDriver::press (control, 20, 60);
        MouseDriver::dragTo (control, 20, 10);
        MouseDriver::wheel (control, 1.0f);
        // Painting is part of the check, as it too has to place a thumb or frame within a range of
        // width zero.
        juce::Image image (juce::Image::ARGB, 40, 180, true);
        juce::Graphics g (image);
        control.paintEntireComponent (g, false);
    }
    EXPECT_TRUE (reports.words.empty());
    EXPECT_EQ (control.getKnobFrame(), 0);
}

TEST_F (ValueControl, SliderThumbAndDragFollowThePointer)
{
    make (0, 137, StsCont::slider, "", 40, 178);
    control.setValueText (137, "137");
    // The thumb moves one pixel per value and upside down: 138 - 137 = 1 at the top, 138 - 0 = 138
    // at the bottom.
    EXPECT_EQ (control.getThumbPosition(), 1);
    control.setValueText (0, "0");
    EXPECT_EQ (control.getThumbPosition(), 138);

    MouseDriver::press (control, 20, 100);
    MouseDriver::dragTo (control, 20, 16); // p = 10
    // The value follows the pointer's position, not the distance from the press: 137 - 10 = 127,
    // although the drag started at value 0 and covered 84 pixels.
    EXPECT_EQ (reports.kindsAndValues(), "1=127");
}

TEST (ValueControlOwnership, AnOwnerThatDeletesTheControlFromItsReportEndsTheDispatch)
{
    struct Deleter : StsContListener
    {
        void stsContEvent (StsCont*, ControlEvent::Word) override { owned.reset(); }
        std::unique_ptr<StsCont> owned;
    } deleter;
    Reports earlier;

    deleter.owned = std::make_unique<StsCont> (nullptr);
    auto& control = *deleter.owned;
    control.setupControl (1, "", 0, 0, 40, 30, 0, 1, StsCont::pushSwitch);
    control.addContListener (&earlier);
    // Added last, so it is called first; earlier staying empty shows that the dispatch ended with
    // the deletion. The control reference dangles after the press, so the checks below go through
    // deleter.owned.
    control.addContListener (&deleter);
    MouseDriver::press (control, 5, 10);
    EXPECT_EQ (deleter.owned, nullptr);
    EXPECT_TRUE (earlier.words.empty());
}

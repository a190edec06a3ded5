#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "widgets/ZoneKeyClass.h"

namespace
{
    // Counts the change messages a widget sends, delivered at once.
    struct Messages final : juce::ChangeListener
    {
        explicit Messages (ZoneKeyClass& w)
            : widget (w)
        {
            widget.addChangeListener (this);
        }
        ~Messages() override { widget.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int deliver()
        {
            widget.dispatchPendingMessages();
            return count;
        }
        ZoneKeyClass& widget;
        int count = 0;
    };

    std::unique_ptr<ZoneKeyClass> makeWidget (int pictureWidth, int low, int high)
    {
        auto w = std::make_unique<ZoneKeyClass> (pictureWidth, 2);
        w->setSize (pictureWidth, pictureWidth == 505 ? 35 : 14);
        w->lowKey = low;
        w->highKey = high;
        return w;
    }

    juce::String range (const ZoneKeyClass& w) { return juce::String (w.lowKey) + ".." + juce::String (w.highKey); }
} // namespace

TEST (ZoneKeyClass, LightsTheKeysOfTheRangeOnBothPictures)
{
    struct Case
    {
        int picture, low, high, litStart, litEnd;
    };
    const Case cases[] = {
        { 505, 0, 0, 0, 5 },                                  // a new widget: only the lowest C
        { 505, 48, 59, 196, 245 },                            // the whole fifth octave
        { 505, 0, 127, 0, 523 },                              // up to the edge of the note after 127
        { 341, 48, 59, 140, 175 }, { 341, 61, 61, 179, 180 }, // C sharp to D on the small picture
    };
    for (const auto& c : cases)
    {
        const auto w = makeWidget (c.picture, c.low, c.high);
        EXPECT_EQ (w->litColumns(), juce::Range<int> (c.litStart, c.litEnd))
            << c.picture << ": " << c.low << ".." << c.high;
    }
    EXPECT_EQ (ZoneKeyClass (505, 2).highKey, 0);
}

TEST (ZoneKeyClass, PaintsTheKeysOutsideTheRangeDarker)
{
    const auto w = makeWidget (505, 48, 59);
    juce::Image image (juce::Image::ARGB, 505, 35, true);
    {
        juce::Graphics g (image);
        w->paintEntireComponent (g, false);
    }
    // The same white key of two octaves: lit inside the range, darkened outside.
    const auto inside = image.getPixelAt (196 + 3, 30).getBrightness();
    const auto below = image.getPixelAt (147 + 3, 30).getBrightness();
    const auto above = image.getPixelAt (245 + 3, 30).getBrightness();
    EXPECT_GT (inside, below + 0.1f);
    EXPECT_NEAR (below, above, 0.02f);
}

TEST (ZoneKeyClass, ADragShiftsTheRangeKeepingItsWidthWithinTheKeyboard)
{
    struct Case
    {
        int picture, low, high, toX;
        const char* after;
    };
    // Presses at x 200; about 3.98 pixels per key on the large picture, 2.69 on the small.
    const Case cases[] = {
        { 505, 100, 120, 1000, "107..127" }, // far to the right: stops at the top
        { 505, 100, 120, -1000, "0..20" },   // far to the left: stops at the bottom
        { 505, 40, 50, 240, "50..60" },      // 40 pixels: ten keys up
        { 505, 40, 50, 160, "30..40" },      { 341, 40, 50, 227, "50..60" },
    };
    for (const auto& c : cases)
    {
        auto w = makeWidget (c.picture, c.low, c.high);
        Messages messages (*w);
        MouseDriver::press (*w, 200, 5);
        MouseDriver::dragTo (*w, c.toX, 5);
        EXPECT_EQ (range (*w), c.after) << c.low << ".." << c.high << " to x " << c.toX;
        EXPECT_EQ (messages.deliver(), 1);
        MouseDriver::release (*w, c.toX, 5);
    }
}

TEST (ZoneKeyClass, LessThanOneKeyMovesNothingAndSendsNothing)
{
    auto w = makeWidget (505, 40, 50);
    Messages messages (*w);
    MouseDriver::press (*w, 200, 5);
    MouseDriver::dragTo (*w, 203, 5);
    MouseDriver::dragTo (*w, 197, 5);
    EXPECT_EQ (range (*w), "40..50");
    EXPECT_EQ (messages.deliver(), 0);
}

TEST (ZoneKeyClass, AtTheTopEveryFurtherMovementStillReportsTheUnchangedRange)
{
    auto w = makeWidget (505, 107, 127);
    Messages messages (*w);
    MouseDriver::press (*w, 200, 5);
    MouseDriver::dragTo (*w, 250, 5);
    EXPECT_EQ (messages.deliver(), 1);
    MouseDriver::dragTo (*w, 300, 5);
    EXPECT_EQ (messages.deliver(), 2);
    EXPECT_EQ (range (*w), "107..127");
}

TEST (ZoneKeyClass, InSelectOnlyModeAPressOnlyReports)
{
    auto w = makeWidget (341, 10, 20);
    w->selectOnly = true;
    Messages messages (*w);
    MouseDriver::press (*w, 100, 5);
    EXPECT_EQ (messages.deliver(), 1);
    MouseDriver::dragTo (*w, 300, 5);
    EXPECT_EQ (messages.deliver(), 1);
    EXPECT_EQ (range (*w), "10..20");
}

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "skin/FeelAndLook.h"
#include "skin/PicturesMadeAhead.h"
#include "support/SamePixels.h"
#include "widgets/StsGrid.h"

namespace
{
    juce::Image filled (juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, 4, 4, false);
        image.clear (image.getBounds(), colour);
        return image;
    }
} // namespace

// What the first click's screen takes: a picture made under a name is given once, to whoever
// asks for that name, waited for while it is made.
TEST (PicturesMadeAhead, APictureMadeAheadIsGivenOnceByItsName)
{
    PicturesMadeAhead set;
    std::atomic<int> madeTwice{ 0 };
    PicturesMadeAhead::make ("red",
                             []
                             {
                                 // Still under way when it is asked for.
                                 std::this_thread::sleep_for (std::chrono::milliseconds (30));
                                 return filled (juce::Colours::red);
                             });
    PicturesMadeAhead::make ("red",
                             [&]
                             {
                                 ++madeTwice;
                                 return filled (juce::Colours::blue);
                             });

    const auto red = PicturesMadeAhead::take ("red");
    ASSERT_TRUE (red.isValid());
    EXPECT_EQ (red.getPixelAt (1, 1), juce::Colours::red);
    EXPECT_FALSE (PicturesMadeAhead::take ("red").isValid()) << "given a second time";
    EXPECT_FALSE (PicturesMadeAhead::take ("green").isValid()) << "never made";
    EXPECT_EQ (madeTwice.load(), 0) << "a name already made ahead was made again";
}

// Without the application's set (the plug-in, a screen on its own) nothing is made ahead, and
// a set gone waits for what it had under way and forgets what nobody took.
TEST (PicturesMadeAhead, NothingIsMadeWithoutASetAndASetGoneLeavesNothing)
{
    std::atomic<bool> made{ false };
    PicturesMadeAhead::make ("alone",
                             [&]
                             {
                                 made = true;
                                 return filled (juce::Colours::red);
                             });
    EXPECT_FALSE (PicturesMadeAhead::take ("alone").isValid());
    EXPECT_FALSE (made.load());

    std::atomic<bool> finished{ false };
    std::promise<void> gate;
    {
        PicturesMadeAhead set;
        {
            PicturesMadeAhead second;
            PicturesMadeAhead::make ("held",
                                     [&, opened = gate.get_future().share()]
                                     {
                                         // Bounded, so that a test whose gate never opens ends.
                                         opened.wait_for (std::chrono::seconds (30));
                                         finished = true;
                                         return filled (juce::Colours::red);
                                     });
        }
        EXPECT_FALSE (finished.load()) << "a second set, not the living one, waited for the first's work";
        gate.set_value();
    }
    EXPECT_TRUE (finished.load()) << "the set went while its picture was still being made";
    PicturesMadeAhead later;
    EXPECT_FALSE (PicturesMadeAhead::take ("held").isValid()) << "a picture outlived its set";
}

// Made ahead on another thread, the caption's panel and the program grid's background are the
// very pictures the screen would have made for itself.
TEST (PicturesMadeAhead, PicturesMadeAheadAreThoseMadeOnTheSpot)
{
    const struct
    {
        const char* name;
        std::function<void()> makeAhead;
        std::function<juce::Image()> paint;
    } cases[] = {
        { "framed panel", [] { FeelAndLook().makePanelAhead (1024, 64, juce::Colours::black); },
          []
          {
              FeelAndLook skin;
              juce::Image picture (juce::Image::RGB, 1024, 64, true);
              juce::Graphics g (picture);
              skin.drawFramedPanel (g, 1024, 64, juce::Colours::black);
              return picture;
          } },
        { "grid background", [] { StsGrid::makeBackgroundAhead (310, 544); },
          []
          {
              StsGrid grid (nullptr);
              grid.setSize (310, 544);
              return grid.createComponentSnapshot (grid.getLocalBounds(), false);
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::Image ahead;
        {
            PicturesMadeAhead set;
            c.makeAhead();
            ahead = c.paint();
        }
        EXPECT_TRUE (samePixels (ahead, c.paint()));
    }
}

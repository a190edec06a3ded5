#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>

#include "skin/SkinDecodeAhead.h"
#include "skin/SkinImage.h"

namespace
{
    // Three stand-in pictures: the decoder below paints each in a colour of its own, so that an
    // image shows who decoded it.
    const char pictureA[] = "a", pictureB[] = "b", pictureC[] = "c";

    // A decoder the test holds at a gate: the thread tells when it has begun a picture, and
    // finishes it only once the test opens the gate.
    struct GatedDecoder
    {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<const char*> begun;
        bool open = false;

        juce::Image decode (const char* data, int)
        {
            std::unique_lock<std::mutex> l (lock);
            begun.push_back (data);
            changed.notify_all();
            changed.wait (l, [this] { return open; });
            juce::Image image (juce::Image::ARGB, 4, 4, true);
            image.clear (image.getBounds(), juce::Colour (0xff102030));
            return image;
        }

        void waitUntilBegun (size_t count)
        {
            std::unique_lock<std::mutex> l (lock);
            changed.wait (l, [&] { return begun.size() >= count; });
        }

        void openGate()
        {
            const std::lock_guard<std::mutex> l (lock);
            open = true;
            changed.notify_all();
        }

        std::vector<const char*> begunSoFar()
        {
            const std::lock_guard<std::mutex> l (lock);
            return begun;
        }
    };

    bool decodedByThread (const juce::Image& image)
    {
        return image.isValid() && image.getPixelAt (1, 1) == juce::Colour (0xff102030);
    }
} // namespace

// The hand-over: a picture asked for while the thread decodes it is waited for and comes from
// the thread; one asked for before the thread began it is the asker's to decode, and the thread
// never decodes it; a picture is given once.
TEST (SkinDecodeAhead, APictureUnderWayIsWaitedForAndOneNotBegunIsLeftToTheAsker)
{
    GatedDecoder gate;
    std::future<juce::Image> waited;
    {
        SkinDecodeAhead ahead ({ { pictureA, 1 }, { pictureB, 1 }, { pictureC, 1 } },
                               [&gate] (const char* data, int size) { return gate.decode (data, size); });
        gate.waitUntilBegun (1);
        // A is under way: the asker waits for it, whichever thread asks.
        waited = std::async (std::launch::async, [] { return SkinDecodeAhead::take (pictureA); });
        // B is not begun: the asker decodes it itself, at once.
        EXPECT_FALSE (SkinDecodeAhead::take (pictureB).isValid());
        gate.openGate();
        EXPECT_TRUE (decodedByThread (waited.get())) << "the asker took the thread's decode of A";
        gate.waitUntilBegun (2);
        // C, taken as soon as the thread has finished with it or waited for.
        EXPECT_TRUE (decodedByThread (SkinDecodeAhead::take (pictureC)));
        EXPECT_FALSE (SkinDecodeAhead::take (pictureA).isValid()) << "given once: the cache keeps it from then on";
        EXPECT_FALSE (SkinDecodeAhead::take ("other").isValid()) << "no picture of the decoder's";
    }
    EXPECT_EQ (gate.begunSoFar(), (std::vector<const char*>{ pictureA, pictureC })) << "B was left to its asker";
}

// With two threads, the first two pictures are under way at once and the third follows; each
// asker gets the thread's decode of its own picture, waiting for it as with one thread.
TEST (SkinDecodeAhead, TwoThreadsDecodeTwoPicturesAtOnceInTheirOrder)
{
    GatedDecoder gate;
    {
        SkinDecodeAhead ahead (
            { { pictureA, 1 }, { pictureB, 1 }, { pictureC, 1 } },
            [&gate] (const char* data, int size) { return gate.decode (data, size); }, 2);
        gate.waitUntilBegun (2);
        auto begun = gate.begunSoFar();
        std::sort (begun.begin(), begun.end());
        auto firstTwo = std::vector<const char*>{ pictureA, pictureB };
        std::sort (firstTwo.begin(), firstTwo.end());
        EXPECT_EQ (begun, firstTwo) << "the two first in the order, not the third";
        auto waitedA = std::async (std::launch::async, [] { return SkinDecodeAhead::take (pictureA); });
        auto waitedB = std::async (std::launch::async, [] { return SkinDecodeAhead::take (pictureB); });
        gate.openGate();
        EXPECT_TRUE (decodedByThread (waitedA.get()));
        EXPECT_TRUE (decodedByThread (waitedB.get()));
        gate.waitUntilBegun (3);
        EXPECT_TRUE (decodedByThread (SkinDecodeAhead::take (pictureC)));
    }
    EXPECT_EQ (gate.begunSoFar().size(), 3u) << "each picture decoded once";
}

// A decoder that goes leaves every picture nobody took to its asker; while it lives, a second
// one decodes nothing.
TEST (SkinDecodeAhead, PicturesNotDecodedWhenTheDecoderGoesAreLeftToTheirAskers)
{
    GatedDecoder gate;
    {
        SkinDecodeAhead ahead ({ { pictureA, 1 }, { pictureB, 1 } },
                               [&gate] (const char* data, int size) { return gate.decode (data, size); });
        SkinDecodeAhead second ({ { pictureC, 1 } }, [] (const char*, int) { return juce::Image(); });
        EXPECT_FALSE (SkinDecodeAhead::take (pictureC).isValid());
        gate.waitUntilBegun (1);
        gate.openGate();
    }
    EXPECT_FALSE (SkinDecodeAhead::take (pictureA).isValid());
    EXPECT_FALSE (SkinDecodeAhead::take (pictureB).isValid());
}

// A real picture decoded ahead reaches its users through skinImage with the same pixels a decode
// on the spot gives, and the cache shares it from then on.
TEST (SkinDecodeAhead, ARealPictureDecodedAheadIsTheSameAsOneDecodedOnTheSpot)
{
    const auto direct =
        juce::ImageFileFormat::loadFrom (SkinImages::wheel_strip_png, (size_t) SkinImages::wheel_strip_pngSize);
    ASSERT_TRUE (direct.isValid());
    juce::ImageCache::releaseUnusedImages();

    SkinDecodeAhead ahead ({ { SkinImages::wheel_strip_png, SkinImages::wheel_strip_pngSize } });
    const auto first = ZERVA_SKIN (wheel_strip_png);
    ASSERT_EQ (first.getBounds(), direct.getBounds());
    for (const auto& p : { juce::Point<int> (0, 0), juce::Point<int> (100, 100), juce::Point<int> (2300, 200) })
        EXPECT_EQ (first.getPixelAt (p.x, p.y), direct.getPixelAt (p.x, p.y)) << p.toString();
    EXPECT_EQ (ZERVA_SKIN (wheel_strip_png), first) << "one image shared by every user";
}

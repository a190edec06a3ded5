#include <gtest/gtest.h>

#include "skin/FeelAndLook.h"
#include "skin/SkinImage.h"
#include "skin/StsResor.h"
#include "support/SamePixels.h"

TEST (SkinHolders, SurfaceTilesAreStackedDownThePanel)
{
    auto pieces = [] (int h)
    {
        juce::StringArray out;
        for (auto p : FeelAndLook::surfacePieces (h))
            out.add (juce::String (p.y) + "+" + juce::String (p.rows));
        return out.joinIntoString (" ");
    };
    EXPECT_EQ (pieces (100), "5+90");
    EXPECT_EQ (pieces (114), "5+114 119+-10");
    EXPECT_EQ (pieces (243), "5+114 119+114 233+5");
    EXPECT_EQ (pieces (242), "5+114 119+118");
    EXPECT_EQ (pieces (1200), "5+114 119+114 233+114 347+114 461+114 575+114 689+114 803+114 917+114 1031+114 1145+50");
    EXPECT_EQ (FeelAndLook::surfacePieces (1300).size(), 10);
}

TEST (SkinHolders, KnobFramesAreCutFromTheStripAtTheirPitch)
{
    StsResor resor;
    resor.loadImages();
    ASSERT_EQ (resor.knobStrip (false).getWidth(), 2584);
    ASSERT_EQ (resor.knobStrip (true).getWidth(), 2584);
    ASSERT_EQ (resor.knobBase().getWidth(), 48);
    ASSERT_TRUE (resor.sliderThumb().isValid());

    for (int frame : { 0, 27, 54 })
    {
        juce::Image image (juce::Image::ARGB, 120, 80, true);
        {
            juce::Graphics g (image);
            resor.drawKnob (g, 20, 30, frame, frame == 27);
        }
        const auto& strip = resor.knobStrip (frame == 27);
        // The frame lies 14 pixels above the base, which starts at y 30: rows 16-29 are the frame's alone.
        for (int x : { 5, 23, 40 })
            for (int y : { 2, 8, 13 })
                EXPECT_EQ (image.getPixelAt (20 + x, 16 + y).getARGB(), strip.getPixelAt (47 * frame + x, y).getARGB())
                    << frame << " " << x << "," << y;
    }
}

TEST (SkinHolders, KnobStripsAreDecodedWhenFirstDrawnNotWhenLoaded)
{
    const auto inCache = []
    { return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) SkinImages::knob_strip_png); };
    juce::ImageCache::releaseUnusedImages();
    ASSERT_FALSE (inCache().isValid());

    StsResor resor;
    juce::Image image (juce::Image::ARGB, 120, 80, true);
    const auto draw = [&]
    {
        juce::Graphics g (image);
        resor.drawKnob (g, 20, 30, 10, false);
    };

    // Not loaded yet: nothing to draw with.
    draw();
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << "," << y;

    // Loaded at start-up, which draws no knob: nothing decoded until a knob is drawn.
    resor.loadImages();
    EXPECT_FALSE (inCache().isValid());
    draw();
    EXPECT_TRUE (inCache().isValid());
    EXPECT_TRUE (image.getPixelAt (43, 35).isOpaque());
}

TEST (SkinHolders, PanelsAndFramesLoadOnFirstUseAndDrawWhereAsked)
{
    FeelAndLook skin;
    EXPECT_FALSE (skin.panelSetLoaded);
    EXPECT_FALSE (skin.frameSetLoaded);

    juce::Image image (juce::Image::ARGB, 300, 200, true);
    {
        juce::Graphics g (image);
        skin.drawFramedPanel (g, 300, 200, juce::Colour (0xff000000));
        skin.drawThinFrame (g, 50, 50, 100, 60);
    }
    EXPECT_TRUE (skin.panelSetLoaded);
    EXPECT_TRUE (skin.frameSetLoaded);
    EXPECT_EQ (skin.panelImages.tile.getWidth(), 1009);
    EXPECT_EQ (skin.frameImages.left.getHeight(), 425);
    EXPECT_TRUE (image.getPixelAt (150, 100).isOpaque());
    // The frame runs 2 to 6 pixels outside the box: its outer line sits 6 pixels above it.
    EXPECT_EQ (image.getPixelAt (100, 44).getARGB(), skin.frameImages.top.getPixelAt (100, 0).getARGB());
}

// Panels are put together once and kept: whatever was drawn before, and whatever had to make
// room, a panel drawn again is the panel a fresh skin puts together.
TEST (SkinHolders, AKeptPanelIsWhatAFreshSkinPutsTogether)
{
    struct Request
    {
        bool plain;
        int width, height;
        juce::uint32 shade;
    };
    const auto drawn = [] (FeelAndLook& skin, const Request& r)
    {
        juce::Image image (juce::Image::ARGB, r.width + 20, r.height + 20, true);
        juce::Graphics g (image);
        if (r.plain)
            skin.drawFramedPanelAt (g, 10, 10, r.width, r.height);
        else
            skin.drawFramedPanel (g, r.width, r.height, juce::Colour (r.shade));
        return image;
    };

    const Request requests[] = {
        { false, 300, 200, 0xff000000 },
        { false, 300, 200, 0x44000000 },   // one size, two shades
        { true, 300, 200, 0 },             // the plain panel of that size
        { false, 200, 300, 0x44000000 },   // the size turned round
        { false, 300, 200, 0xff000000 },   // the first again
        { false, 2100, 2100, 0x44000000 }, // more than the kept panels may hold: the others make room
        { false, 300, 200, 0x44000000 },
        { true, 300, 200, 0 },
    };
    FeelAndLook kept;
    for (const auto& r : requests)
    {
        FeelAndLook fresh;
        const auto keptDrawing = drawn (kept, r);
        EXPECT_TRUE (samePixels (keptDrawing, drawn (fresh, r)))
            << (r.plain ? "plain " : "") << r.width << " x " << r.height << " shade " << r.shade;
        EXPECT_TRUE (samePixels (drawn (kept, r), keptDrawing)) << "drawn twice";
    }
}

// A plain panel is drawn straight where it goes: on the window's picture (no alpha) it looks
// as it does drawn on a picture of its own and copied there, whatever lay below it (blended on
// a picture without alpha, the corners' soft pixels may round one step apart).
TEST (SkinHolders, APlainPanelLooksTheSameDrawnStraightOrCopied)
{
    const auto withinAStep = [] (const juce::Image& a, const juce::Image& b) -> ::testing::AssertionResult
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                if (std::abs (p.getRed() - q.getRed()) > 1 || std::abs (p.getGreen() - q.getGreen()) > 1 ||
                    std::abs (p.getBlue() - q.getBlue()) > 1)
                    return ::testing::AssertionFailure()
                           << "pixel " << x << ", " << y << ": " << p.toDisplayString (true) << " and "
                           << q.toDisplayString (true);
            }
        return ::testing::AssertionSuccess();
    };
    const juce::Rectangle<int> sizes[] = { { 10, 10, 300, 200 }, { 3, 7, 992, 614 }, { 0, 0, 16, 16 } };
    FeelAndLook skin;
    for (const auto& r : sizes)
    {
        const auto windowPicture = [&r]
        {
            juce::Image picture (juce::Image::RGB, r.getRight() + 10, r.getBottom() + 10, false);
            picture.clear (picture.getBounds(), juce::Colour (0xff2a4060));
            return picture;
        };
        auto straight = windowPicture();
        {
            juce::Graphics g (straight);
            skin.drawFramedPanelAt (g, r.getX(), r.getY(), r.getWidth(), r.getHeight());
        }
        juce::Image own (juce::Image::ARGB, r.getWidth(), r.getHeight(), true);
        {
            juce::Graphics g (own);
            skin.drawFramedPanelAt (g, 0, 0, r.getWidth(), r.getHeight());
        }
        auto copied = windowPicture();
        {
            juce::Graphics g (copied);
            g.drawImageAt (own, r.getX(), r.getY());
        }
        EXPECT_TRUE (withinAStep (straight, copied)) << r.toString();
        // The flat fill covers what lay below; nothing beside the panel is touched.
        EXPECT_EQ (straight.getPixelAt (r.getCentreX(), r.getCentreY()).getARGB(), 0xff161616u) << r.toString();
        EXPECT_EQ (straight.getPixelAt (r.getRight(), r.getBottom()).getARGB(), 0xff2a4060u) << r.toString();
        if (r.getX() > 0)
        {
            EXPECT_EQ (straight.getPixelAt (r.getX() - 1, r.getY()).getARGB(), 0xff2a4060u) << r.toString();
        }
    }
}

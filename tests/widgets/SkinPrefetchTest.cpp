#include <gtest/gtest.h>

#include "skin/SkinPrefetch.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    juce::Image cached (const char* data)
    {
        return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) data);
    }

    // Bytes that are no picture at all: decoding them gives nothing, and nothing is cached.
    const char notAPicture[] = "not a picture";
} // namespace

TEST (SkinPrefetch, DecodesIntoTheSharedCacheOffTheCallingThread)
{
    juce::ImageCache::releaseUnusedImages();
    if (cached (SkinImages::wheel_strip_png).isValid() || cached (SkinImages::octave_keys_png).isValid())
        GTEST_SKIP() << "decoded already by an earlier test of this process";

    SkinPrefetch prefetch ({ ZERVA_SKIN_SOURCE (wheel_strip_png),
                             { notAPicture, (int) sizeof (notAPicture) },
                             ZERVA_SKIN_SOURCE (octave_keys_png) });
    prefetch.finish();

    // What the screens then ask for is the very image decoded ahead, not a second decoding.
    const auto wheel = cached (SkinImages::wheel_strip_png);
    ASSERT_TRUE (wheel.isValid());
    EXPECT_EQ (ZERVA_SKIN (wheel_strip_png), wheel);
    EXPECT_TRUE (cached (SkinImages::octave_keys_png).isValid()) << "a bad source stops nothing after it";
    EXPECT_FALSE (cached (notAPicture).isValid());
}

TEST (SkinPrefetch, EndsCleanlyWhetherFinishedOrNot)
{
    for (const bool finishFirst : { true, false })
    {
        SkinPrefetch prefetch ({ ZERVA_SKIN_SOURCE (about_picture_png) });
        if (finishFirst)
        {
            prefetch.finish();
            prefetch.finish();
        }
    }
    // Asked for on this thread while the other may still decode it: the picture is whole either way.
    SkinPrefetch racing ({ ZERVA_SKIN_SOURCE (keyboard_band_png) });
    EXPECT_TRUE (ZERVA_SKIN (keyboard_band_png).isValid());

    // Ended at once, the thread stops after the picture under way: each of a long list is then
    // either decoded ahead or decoded here, whole.
    const std::vector<SkinPrefetch::Source> many{ ZERVA_SKIN_SOURCE (wheel_strip_png),
                                                  ZERVA_SKIN_SOURCE (keyboard_texture_png),
                                                  ZERVA_SKIN_SOURCE (panel_texture_png),
                                                  ZERVA_SKIN_SOURCE (quickedit_panel_png) };
    {
        SkinPrefetch endedAtOnce (many);
    }
    for (const auto& source : many)
        EXPECT_TRUE (skinImage (source.data, source.size).isValid());
}

TEST (SkinPrefetch, ReadsTheFontListWhileThisThreadMakesTypefaces)
{
    ZervaLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    {
        SkinPrefetch prefetch ({});
        // Text measured here while the other thread may still read the list: the one list serves
        // both, and the text has real glyph widths.
        EXPECT_GT (juce::Font ("Arial", 13.0f, juce::Font::plain).getStringWidth ("Zerva"), 20);
    }
    EXPECT_TRUE (juce::Font::findAllTypefaceNames().contains (ZervaLookAndFeel::resolveTypefaceName ("Arial")));
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

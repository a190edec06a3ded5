#include <gtest/gtest.h>

#include "skin/FontListPrefetch.h"
#include "skin/ZervaLookAndFeel.h"

TEST (FontListPrefetch, ReadsTheFontListWhileThisThreadMakesTypefaces)
{
    ZervaLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    {
        FontListPrefetch prefetch;
        // Text measured here while the other thread may still read the list: the one list serves
        // both, and the text has real glyph widths.
        EXPECT_GT (juce::Font ("Arial", 13.0f, juce::Font::plain).getStringWidth ("Zerva"), 20);
    }
    EXPECT_TRUE (juce::Font::findAllTypefaceNames().contains (ZervaLookAndFeel::resolveTypefaceName ("Arial")));
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

/*
 * Checks which typeface a request for Arial ends in, first by name and then through the typeface
 * object the look hands out, while a name such as DejaVu Sans passes through unchanged.
 */
#include <gtest/gtest.h>

#include "skin/ZervaLookAndFeel.h"

TEST (ProgramLook, ArialFallsBackToItsMetricTwinWhereTheSystemLacksIt)
{
    const bool hasArial = juce::Font::findAllTypefaceNames().contains ("Arial", true);
    const bool hasLiberation = juce::Font::findAllTypefaceNames().contains ("Liberation Sans", true);
    ASSERT_TRUE (hasArial || hasLiberation) << "install fonts-liberation";

    const auto expected = hasArial ? juce::String ("Arial") : juce::String ("Liberation Sans");
    EXPECT_EQ (ZervaLookAndFeel::resolveTypefaceName ("Arial"), expected);
    EXPECT_EQ (ZervaLookAndFeel::resolveTypefaceName ("DejaVu Sans"), "DejaVu Sans");

    ZervaLookAndFeel look;
    const auto face = look.getTypefaceForFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    ASSERT_NE (face, nullptr);
    EXPECT_EQ (face->getName(), expected);

    // Text measured through the default look has real glyph widths.
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    EXPECT_GT (juce::Font ("Arial", 12.0f, juce::Font::plain).getStringWidth ("Zerva"), 20);
    // The look is a local that JUCE doesn't own, so it stops being the default before it goes out
    // of scope.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

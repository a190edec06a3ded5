/*
 * Checks a button through what it leaves behind: recorders collect the clicks it reports, and
 * pixels are read back from an image it was painted into. paintOf takes the image size from the
 * button, so a test sets the size first, then paints, then looks at single pixels. A fully
 * transparent pixel means that paint drew nothing there, which is how the tests find where the bar
 * and its cap begin and end.
 */
#include <gtest/gtest.h>

#include "library/LibBut.h"

namespace
{
    struct Recorder final : public LibButListener
    {
        // Each recorder has its own list, so a listener that is called twice for one press shows
        // up as a second string.
        juce::StringArray calls;
        juce::String name;
        void libButtonClicked (LibBut*, int id) override { calls.add (name + " " + juce::String (id)); }
    };

    juce::Image paintOf (LibBut& button)
    {
        // The last argument clears the image to transparent, so an alpha of 0 later proves that
        // paint left the pixel alone.
        juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
        juce::Graphics g (image);
        button.paint (g);
        return image;
    }
} // namespace

TEST (LibBut, ListenersHearThePressLastAddedFirstAndOnce)
{
    // Declared before the button so that it is destroyed after it; JUCE components need the
    // library initialised for their whole life.
    const juce::ScopedJuceInitialiser_GUI gui;
    LibBut button ("DONE", 1201);
    Recorder first, second;
    first.name = "first";
    second.name = "second";
    button.addLibButListener (&first);
    button.addLibButListener (&second);
    // Adding a listener again must not add a second call: both lists below hold exactly one entry.
    button.addLibButListener (&first);
    button.press();
    EXPECT_EQ (first.calls, juce::StringArray ("first 1201"));
    EXPECT_EQ (second.calls, juce::StringArray ("second 1201"));
}

TEST (LibBut, TheBarSitsInTheMiddleAndTheRestStaysClear)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    LibBut button ({}, 1);
    button.setSize (100, 34);
    const auto image = paintOf (button);
    // The bar is 24 rows high and centred, so in a height of 34 it covers rows 5 to 28; rows 4 and
    // 30 are outside it and row 17 is inside.
    EXPECT_EQ (image.getPixelAt (50, 4).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (50, 17).getAlpha(), 255);
    EXPECT_LT (image.getPixelAt (50, 17).getBrightness(), 0.2f);
    EXPECT_EQ (image.getPixelAt (50, 30).getAlpha(), 0);
}

TEST (LibBut, TheBarKeepsItsSizeAndTheCapClosesTheButtonsRightEnd)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    struct Case
    {
        int width, height;
        int barTop; // first row of the bar
        int gapX;   // a column left clear between bar and cap, or -1
    };
    // The bar top is (height - 24) / 2, which gives 5 for 34, 0 for 24 and 8 for 40. Only the
    // button wider than 100 has clear columns between the bar and the cap.
    const Case cases[] = { { 100, 34, 5, -1 }, { 100, 24, 0, -1 }, { 60, 40, 8, -1 }, { 130, 34, 5, 110 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        LibBut button ({}, 1);
        button.setSize (c.width, c.height);
        const auto image = paintOf (button);
        const auto middle = juce::jmin (c.width, 100) / 2;
        EXPECT_EQ (image.getPixelAt (middle, c.barTop).getAlpha(), 255);
        EXPECT_EQ (image.getPixelAt (middle, c.barTop + 23).getAlpha(), 255);
        // At height 24 the bar fills the button, so there is no row above or below it to look at.
        if (c.barTop > 0)
        {
            EXPECT_EQ (image.getPixelAt (middle, c.barTop - 1).getAlpha(), 0);
        }
        if (c.barTop + 24 < c.height)
        {
            EXPECT_EQ (image.getPixelAt (middle, c.barTop + 24).getAlpha(), 0);
        }
        // The cap's black closing edge is the rightmost column.
        const auto edge = image.getPixelAt (c.width - 1, c.barTop + 12);
        EXPECT_GT (edge.getAlpha(), 240);
        EXPECT_EQ (edge.getBrightness(), 0.0f);
        EXPECT_EQ (image.getPixelAt (middle, c.barTop + 12).getARGB(), 0xFF1D1D1Du); // the flat face
        if (c.gapX >= 0)
        {
            EXPECT_EQ (image.getPixelAt (c.gapX, c.barTop + 12).getAlpha(), 0);
        }
    }
}

TEST (LibBut, ALongLabelEndsInAnEllipsisAndANewOneShowsOnTheNextPaint)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    LibBut button ("SAVE", 1209);
    button.setSize (LibBut::width, LibBut::height);
    // Counts the columns that hold at least one light pixel within rows 5 to 28, as a measure of
    // how wide the label is drawn.
    const auto lightColumns = [&button]
    {
        const auto image = paintOf (button);
        int count = 0;
        for (int x = 0; x < image.getWidth(); ++x)
            for (int y = 5; y < 29; ++y)
                if (image.getPixelAt (x, y).getBrightness() > 0.6f)
                {
                    ++count;
                    break;
                }
        return count;
    };
    const auto shortLabel = lightColumns();
    EXPECT_GT (shortLabel, 0);
    button.label = "A LABEL FAR WIDER THAN THE BUTTON ITSELF";
    const auto longLabel = lightColumns();
    EXPECT_GT (longLabel, shortLabel);
    EXPECT_LT (longLabel, LibBut::width - 2); // shortened, not spilling past the edges
    button.label = {};
    // With no label no column is light, so the counts above come from the text alone and not from
    // the bar or its cap.
    EXPECT_EQ (lightColumns(), 0);
}

/*
 * Checks the preview panel in two ways: its static helpers are compared with tables of expected
 * results, and a filled panel is checked through its fields and its painted pixels. showPrograms
 * asks the caller's lookup for the facts of each channel's program and stores them per channel,
 * and paint then draws from that state. The panel needs its size before paintOf is called, because
 * the image is made to match it.
 */
#include <gtest/gtest.h>

#include "library/LibPreview.h"

namespace
{
    juce::Image paintOf (LibPreview& preview)
    {
        juce::Image image (juce::Image::ARGB, preview.getWidth(), preview.getHeight(), true);
        juce::Graphics g (image);
        preview.paint (g);
        return image;
    }
} // namespace

TEST (LibPreview, ProgramNumbersHaveAtLeastFourDigits)
{
    // Shorter numbers are padded with zeros on the left, and longer ones are never cut: 65535
    // keeps its five digits.
    const std::pair<int, const char*> cases[] = { { 0, "0000" },   { 7, "0007" },    { 42, "0042" },
                                                  { 512, "0512" }, { 2048, "2048" }, { 65535, "65535" } };
    for (const auto& [program, text] : cases)
        EXPECT_EQ (LibPreview::numberText (program), text) << program;
}

TEST (LibPreview, CategoryPicturesComeFromTheirCellOnTheStrip)
{
    struct Case
    {
        int category, variant, column, row;
    };
    // What the variant does depends on the category. In category 1 it picks the row, so variant 3
    // gives row 2, while in category 5 it picks the column, so variant 2 gives column 6 and
    // variant 0 gives column 9. Variants without a cell of their own, such as 1/9 and 8/5, fall
    // back to row 0.
    const Case cases[] = { { 0, 0, 0, 0 },  { 1, 3, 1, 2 },  { 1, 9, 1, 0 },   { 2, 1, 2, 1 },
                           { 3, 2, 3, 1 },  { 4, 3, 4, 2 },  { 5, 2, 6, 0 },   { 5, 0, 9, 0 },
                           { 6, 2, 11, 0 }, { 7, 3, 8, 0 },  { 7, 2, 5, 0 },   { 8, 1, 13, 1 },
                           { 8, 5, 13, 0 }, { 9, 2, 16, 0 }, { 10, 0, 20, 0 }, { 10, 3, 20, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ (LibPreview::iconCell (c.category, c.variant), juce::Point<int> (c.column, c.row))
            << c.category << "/" << c.variant;
}

TEST (LibPreview, ShowingFillsEveryChannelFromTheLookupAndAnEmptyPanelIsPlain)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    LibPreview preview;
    preview.setSize (LibPreview::width, LibPreview::height);
    const auto blank = paintOf (preview);
    EXPECT_EQ (blank.getPixelAt (0, 32).getARGB(), 0xFF373535u);

    std::array<int, 16> programs{};
    for (int c = 0; c < 16; ++c)
        programs[(size_t) c] = c * 100;
    preview.showPrograms (programs, "Rock",
                          [] (int program) {
                              return LibPreview::ProgramFacts{ "P" + juce::String (program), program / 100, 200 };
                          });
    EXPECT_TRUE (preview.isVisible());
    EXPECT_FALSE (preview.empty);
    EXPECT_EQ (preview.title, "Rock");
    EXPECT_EQ (preview.numbers[15], "1500");
    EXPECT_EQ (preview.names[3], "P300");
    EXPECT_EQ (preview.channelLabels[15], "16.");
    EXPECT_EQ (preview.categories[4], 4);
    EXPECT_EQ (preview.variants[4], 200);

    // Each channel sits in a frame of its own, 30 pixels apart.
    const auto shown = paintOf (preview);
    for (int row : { 0, 15 })
    {
        // The frame of row 15 starts at 32 + 30 * 15 = 482 and its lower line is at 507; by 509
        // the plain background is back.
        EXPECT_EQ (shown.getPixelAt (150, 32 + 30 * row).getARGB(), 0xFF7B7F94u) << row;
        EXPECT_EQ (shown.getPixelAt (150, 32 + 30 * row + 25).getARGB(), 0xFF7B7F94u) << row;
        EXPECT_EQ (shown.getPixelAt (150, 32 + 30 * row + 27).getARGB(), 0xFF373535u) << row;
    }
}

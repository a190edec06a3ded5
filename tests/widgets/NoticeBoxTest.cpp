/*
 * Checks how a notice's text is broken into lines of a given width. The parameterised test builds
 * a message around a path of chosen length, fits it, and measures the lines with the same font.
 * Since fitting moves line breaks about, texts are compared with their blanks and breaks removed.
 * A path too long for its lines must lose its middle but keep its last folder and file name.
 */
#include <gtest/gtest.h>

#include "widgets/NoticeBox.h"

namespace
{
    const juce::String tail = "/Draxon Zerva/zervaPresetBank.dat";

    // Adds whole folders until the length is reached, so the result can be a little longer: for
    // 60, the 33 characters of tail and four folders of 8 give 65.
    juce::String pathOfLength (int length)
    {
        juce::String path;
        for (int i = 0; path.length() + tail.length() < length; ++i)
            path << "/folder" << i;
        return path + tail;
    }

    juce::String withoutBlanks (const juce::String& text) { return text.removeCharacters (" \n"); }

    struct FitCase
    {
        const char* name;
        int pathLength;
        float width;
        // Limits the lines that the path may take, not those of the whole message.
        int maxLines;
        // Whether "..." is expected in the path. If not, the text must come through complete.
        bool shortened;
    };

    class NoticeBoxFit : public ::testing::TestWithParam<FitCase>
    {
    protected:
        // Stands before the font, so that JUCE is initialised when the font is made and shut down
        // after it has gone.
        juce::ScopedJuceInitialiser_GUI gui;
        juce::Font font{ 16.0f };
    };
} // namespace

TEST_P (NoticeBoxFit, LinesKeepToTheWidthAndOnlyAnOverlongPathLosesItsMiddle)
{
    const auto& c = GetParam();
    const auto path = pathOfLength (c.pathLength);
    const auto message =
        "The file \"" + path + "\" could not be read: it holds no whole preset bank. It is left as it was.";
    const auto fitted = NoticeBox::fitToWidth (message, font, c.width, c.maxLines);

    for (const auto& line : juce::StringArray::fromLines (fitted))
        EXPECT_LE (font.getStringWidthFloat (line), c.width) << line;
    EXPECT_TRUE (withoutBlanks (fitted).endsWith ("Itisleftasitwas.")) << fitted;
    // The closing quote is part of the search, so the tail must stand at the very end of the path.
    EXPECT_TRUE (withoutBlanks (fitted).contains (withoutBlanks (tail + "\""))) << "the file's own name stays";
    if (c.shortened)
    {
        EXPECT_TRUE (fitted.contains ("...")) << fitted;
        int pathLines = 0;
        // The word "folder" occurs in the made-up path and nowhere else in the message, so it
        // marks the path's lines.
        for (const auto& line : juce::StringArray::fromLines (fitted))
            pathLines += line.contains ("folder") ? 1 : 0;
        EXPECT_LE (pathLines, c.maxLines) << fitted;
    }
    else
    {
        EXPECT_EQ (withoutBlanks (fitted), withoutBlanks (message)) << "nothing but line breaks added";
    }
}

INSTANTIATE_TEST_SUITE_P (Paths, NoticeBoxFit,
                          ::testing::Values (FitCase{ "ShortPathOnItsLine", 60, 400.0f, 4, false },
                                             FitCase{ "LongPathBrokenIntoLines", 220, 600.0f, 4, false },
                                             FitCase{ "OverlongPathShortened", 1200, 400.0f, 3, true },
                                             FitCase{ "OneLineAllowed", 300, 300.0f, 1, true }),
                          [] (const auto& test) { return std::string (test.param.name); });

TEST (NoticeBoxFit, AWordWithoutSeparatorsBreaksAnywhereAndBlanksBreakOrdinaryText)
{
    // A plain TEST gets no fixture object, so it needs its own initialiser.
    const juce::ScopedJuceInitialiser_GUI gui;
    const juce::Font font (16.0f);
    const auto fitted =
        NoticeBox::fitToWidth ("short words " + juce::String::repeatedString ("x", 200) + " end", font, 200.0f, 10);
    const auto lines = juce::StringArray::fromLines (fitted);
    // The long word starts on a new line instead of filling up the rest of the first one.
    EXPECT_EQ (lines[0], "short words");
    for (const auto& line : lines)
        EXPECT_LE (font.getStringWidthFloat (line), 200.0f) << line;
    EXPECT_EQ (withoutBlanks (fitted), withoutBlanks ("shortwords" + juce::String::repeatedString ("x", 200) + "end"));
}

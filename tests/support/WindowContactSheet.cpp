/*
 * Keeps every shot as files on disk and redraws a family's sheet from whatever its folder holds,
 * so the folder, not memory, is the state that test processes share. Adding a shot first clears
 * what an earlier run of the same test left, then numbers and writes the caption and picture, and
 * last reads the folder back to compose the sheet. In memory there are only the family and test
 * pairs already cleared and the running shot number. Files go out through one helper that writes
 * aside and renames.
 */
#include "WindowContactSheet.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace
{
    // A file name part made of the caption's letters and digits.
    juce::String slug (const juce::String& text)
    {
        juce::String out;
        for (auto c : text)
            out << (juce::CharacterFunctions::isLetterOrDigit (c) ? juce::String::charToString (c) : "-");
        // One replace pass can leave a pair behind, as three dashes become two, so it repeats
        // until none is left: "Mixer: page 2" gives "Mixer--page-2", then "Mixer-page-2".
        while (out.contains ("--"))
            out = out.replace ("--", "-");
        return out.trimCharactersAtStart ("-").trimCharactersAtEnd ("-");
    }

    juce::String currentTestName()
    {
        // GoogleTest has no current test outside a test body and its fixture, hence the fixed name
        // below. The dot between suite and test becomes a dash like any other sign.
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            return slug (juce::String (info->test_suite_name()) + "." + info->name());
        return "outside-a-test";
    }

    // Written beside the target under a name that no listing of shots matches, then moved over
    // it, so that a process composing a sheet at the same moment never reads half a file.
    bool writeWhole (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
    {
        target.getParentDirectory().createDirectory();
        // The partial file is a sibling because rename works only within one file system. The
        // random part keeps two processes that write the same target from sharing a partial file.
        const auto partial = target.getSiblingFile (
            "." + target.getFileName() + "." + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()) +
            ".partial");
        {
            // The inner block closes the stream before the rename below.
            juce::FileOutputStream out (partial);
            if (!out.openedOk() || !write (out))
            {
                partial.deleteFile();
                return false;
            }
            out.flush();
        }
        // rename replaces the target in one step; juce::File::moveFileTo deletes it first.
        if (std::rename (partial.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0)
            return true;
        // After a failed rename the earlier target is still whole; only the partial file goes.
        partial.deleteFile();
        return false;
    }

    bool writePng (const juce::File& target, const juce::Image& image)
    {
        return writeWhole (target, [&] (juce::OutputStream& out)
                           { return juce::PNGImageFormat().writeImageToStream (image, out); });
    }
} // namespace

WindowContactSheet::WindowContactSheet (juce::File shotsFolder, juce::File sheetsFolder)
    : shots (std::move (shotsFolder))
    , sheets (std::move (sheetsFolder))
{
}

juce::File WindowContactSheet::familyFolder (const juce::String& family) const
{
    // The slug turns a slash into a dash, so a family is one folder directly under the shots.
    return shots.getChildFile (slug (family));
}

juce::File WindowContactSheet::sheetFor (const juce::String& family) const
{
    return sheets.getChildFile ("window-" + slug (family) + ".png");
}

void WindowContactSheet::forgetEarlierRunOf (const juce::String& family, const juce::String& testName)
{
    const auto key = family + "/" + testName;
    // Only the first shot of a test in a family clears the folder; clearing again would delete the
    // shots this run has just stored. Without any clearing, a run with two shots would leave the
    // third of an earlier run on the sheet.
    if (familiesStarted.contains (key))
        return;
    familiesStarted.add (key);
    for (const auto& old : familyFolder (family).findChildFiles (juce::File::findFiles, false, testName + "-*"))
        old.deleteFile();
}

juce::File WindowContactSheet::add (const juce::String& family, const juce::String& caption, const juce::Image& shot)
{
    const auto testName = currentTestName();
    forgetEarlierRunOf (family, testName);
    // The number restarts with each new test but not with a new family: a test's first shot in one
    // family and second in another end in 01 and 02.
    if (testName != lastTestName)
        shotCount = 0;
    lastTestName = testName;

    // Two digits make 02 sort before 10. The slug left no dot in the name, so withFileExtension
    // adds an extension and cuts nothing off.
    const auto base =
        familyFolder (family).getChildFile (testName + "-" + juce::String (++shotCount).paddedLeft ('0', 2));
    const auto png = base.withFileExtension ("png");
    // The caption first: a shot counts once its picture is there.
    EXPECT_TRUE (writeWhole (base.withFileExtension ("txt"),
                             [&] (juce::OutputStream& out) { return out.writeText (caption, false, false, nullptr); }));
    EXPECT_TRUE (writePng (png, shot)) << png.getFullPathName();

    std::vector<std::pair<juce::Image, juce::String>> all;
    auto files = familyFolder (family).findChildFiles (juce::File::findFiles, false, "*.png");
    files.sort();
    for (const auto& file : files)
    {
        // A picture that cannot be read is skipped, since compose divides by its width and height.
        // A missing caption file gives an empty first line above the file name.
        auto image = juce::ImageFileFormat::loadFrom (file);
        if (image.isValid())
            all.emplace_back (image, file.withFileExtension ("txt").loadFileAsString() + "\n" +
                                         file.getFileNameWithoutExtension());
    }
    EXPECT_TRUE (writePng (sheetFor (family), compose ("Window: " + family, all)));
    return png;
}

juce::Image WindowContactSheet::compose (const juce::String& title,
                                         const std::vector<std::pair<juce::Image, juce::String>>& all)
{
    constexpr int titleHeight = 40;
    const int count = juce::jmax (1, (int) all.size());
    // Rounds up, so 7 shots take (7 + 2) / 3 = 3 rows; an empty list still gets one row. With
    // cells 432 high that sheet is 1584 x 1348.
    const int rows = (count + columns - 1) / columns;
    const int cellHeight = thumbHeight + captionHeight + gap;
    juce::Image sheet (juce::Image::RGB, gap + columns * (thumbWidth + gap), titleHeight + rows * cellHeight + gap,
                       true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff202024));
    g.setColour (juce::Colour (0xffd0a304));
    g.setFont (juce::Font ("Arial", 20.0f, juce::Font::bold));
    g.drawText (title, gap, 0, sheet.getWidth() - 2 * gap, titleHeight, juce::Justification::centredLeft, false);

    for (size_t i = 0; i < all.size(); ++i)
    {
        const auto& [image, caption] = all[i];
        // Shot 4, counted from 0, is in column 1 of row 1: x = 12 + 524 = 536, y = 40 + 432 = 472.
        const int x = gap + (int) (i % columns) * (thumbWidth + gap);
        const int y = titleHeight + (int) (i / columns) * cellHeight;
        // Keep the shot's proportions: a resized window is shown smaller, not squeezed.
        const auto area = juce::Rectangle<int> (x, y, thumbWidth, thumbHeight);
        // The smaller ratio wins: 1024 x 768 gives 0.5 and fills the cell, while 1280 x 768 gives
        // 0.4 and leaves black below the picture.
        const auto scale =
            juce::jmin ((float) thumbWidth / (float) image.getWidth(), (float) thumbHeight / (float) image.getHeight());
        g.setColour (juce::Colours::black);
        g.fillRect (area);
        g.drawImageTransformed (image, juce::AffineTransform::scale (scale).translated ((float) x, (float) y));
        g.setColour (juce::Colour (0xff606068));
        // One pixel outside the area, so the frame covers nothing of the shot.
        g.drawRect (area.expanded (1));

        // Only the first and last lines are drawn, which add fills with the caption and the file
        // name. StringArray answers an index out of range with an empty string, so an empty
        // caption draws nothing.
        const auto lines = juce::StringArray::fromLines (caption);
        g.setColour (juce::Colour (0xffe8e8e8));
        g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
        g.drawText (lines[0], x, y + thumbHeight + 2, thumbWidth, 18, juce::Justification::centredLeft, true);
        g.setColour (juce::Colour (0xff909098));
        g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
        g.drawText (lines[lines.size() - 1], x, y + thumbHeight + 20, thumbWidth, 14, juce::Justification::centredLeft,
                    true);
    }
    return sheet;
}

#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "model/FileLocations.h"
#include "model/SettingsFile.h"
#include "support/TempHome.h"

TEST (SettingsFileFormat, DefaultsStartAsTheFileExpects)
{
    const auto defaults = SettingsFile::defaults();
    ASSERT_EQ (defaults.size(), 55);
    EXPECT_TRUE (
        SettingsFile::join (defaults).startsWith ("^|1.0.0 - 0 3 6|^^|-1|^^|-1|^^|-1|^^|100|^^|0|^^||^^||^^|1|^^|0|^"));
    EXPECT_EQ (defaults[47], "1");
    EXPECT_EQ (defaults[54], "0");
    EXPECT_EQ (joinSettings ({}), "");
}

TEST (SettingsFileFormat, ParsesEntriesAndRefusesTooFew)
{
    struct Case
    {
        const char* text;
        std::vector<const char*> firstEntries; // empty: the file is refused
    };
    const Case cases[] = {
        { "^|a|^^|b|^", {} },
        { "^|x|", {} },
        { "^|x|^^|y|^^|z|^", { "x", "y", "z", "0", "0" } },
        { "^||^^|y|^^|z z|^", { "", "y", "z z", "0" } },
        { "noise^|1|^more^|2|^^|3|^", { "1", "2", "3" } },
    };

    for (const auto& c : cases)
    {
        const auto parsed = SettingsFile::parse (c.text);
        if (c.firstEntries.empty())
        {
            EXPECT_FALSE (parsed.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE (parsed.has_value()) << c.text;
        EXPECT_EQ (parsed->size(), 55) << c.text;
        for (size_t i = 0; i < c.firstEntries.size(); ++i)
            EXPECT_EQ ((*parsed)[(int) i], c.firstEntries[i]) << c.text << " entry " << i;
    }
}

TEST (SettingsFileFormat, KeepsAtMost55Entries)
{
    juce::StringArray many;
    for (int i = 0; i < 87; ++i)
        many.add (juce::String (i));
    const auto parsed = SettingsFile::parse (SettingsFile::join (many));
    ASSERT_TRUE (parsed.has_value());
    EXPECT_EQ (parsed->size(), 55);
    EXPECT_EQ ((*parsed)[54], "54");
}

class SettingsOnDisk : public ::testing::Test
{
protected:
    TempHome home;
    MidiCntrState engine;
};

TEST_F (SettingsOnDisk, AMissingFileGivesTheDefaultsAndWritesThem)
{
    engine.loadOrSaveSettings (0);
    EXPECT_EQ (engine.settings.size(), 55);
    ASSERT_TRUE (settingsFile().existsAsFile());
    EXPECT_EQ (settingsFile().loadFileAsString(), SettingsFile::join (SettingsFile::defaults()));
    EXPECT_EQ (settingsFile().getParentDirectory().getFileName(), "Draxon Zerva");
    EXPECT_EQ (settingsFile().getParentDirectory().getParentDirectory(), home.home());
}

TEST_F (SettingsOnDisk, AMalformedFileIsLeftAloneUntilTheNextSave)
{
    settingsFile().getParentDirectory().createDirectory();
    settingsFile().replaceWithText ("^|a|^^|b|^");

    engine.loadOrSaveSettings (0);
    EXPECT_EQ (engine.settings, SettingsFile::defaults());
    EXPECT_EQ (settingsFile().loadFileAsString(), "^|a|^^|b|^");
}

TEST_F (SettingsOnDisk, SavingAfterTheFileVanishedKeepsTheRunningSettings)
{
    engine.loadOrSaveSettings (0);
    engine.settings.set (6, "1024");
    settingsFile().deleteFile();

    engine.loadOrSaveSettings (1);
    EXPECT_EQ (engine.settings[6], "1024");
    EXPECT_TRUE (settingsFile().loadFileAsString().contains ("^|1024|^"));
}

TEST_F (SettingsOnDisk, ADirectoryInPlaceOfTheFileGivesDefaultsAndStaysADirectory)
{
    settingsFile().createDirectory();
    engine.loadOrSaveSettings (0);
    EXPECT_EQ (engine.settings, SettingsFile::defaults());
    EXPECT_TRUE (settingsFile().isDirectory());
}

TEST_F (SettingsOnDisk, FavouritesLoadAsTheFileHoldsThem)
{
    engine.loadFavorites();
    EXPECT_EQ (engine.favourites.getSize(), 96u) << "a missing file gives 96 zero bytes";

    favoritesFile().getParentDirectory().createDirectory();
    favoritesFile().create();
    engine.loadFavorites();
    EXPECT_EQ (engine.favourites.getSize(), 0u) << "an empty file gives an empty block";

    favoritesFile().replaceWithText ("abc");
    engine.loadFavorites();
    EXPECT_EQ (engine.favourites.getSize(), 3u);
}

TEST (SettingsFileFormat, AnyBytesReadSafely)
{
    // A truncated UTF-8 sequence at the end, stray continuation bytes and a zero byte.
    const uint8_t bytes[] = { '^', '|', 'a', '|', '^', '^', '|', 0xE1, 0xE1, '|', '^', '^', '|', 'z', '|', '^', 0xF4 };
    const auto parsed = SettingsFile::parse (juce::MemoryBlock (bytes, sizeof (bytes)));
    ASSERT_TRUE (parsed.has_value());
    EXPECT_EQ ((*parsed)[0], "a");
    EXPECT_EQ ((*parsed)[1], juce::String::charToString (0xE1) + juce::String::charToString (0xE1));
    EXPECT_EQ ((*parsed)[2], "z");

    const uint8_t valid[] = {
        '^', '|', 0xC3, 0xA9, '|', '^', '^', '|', 'b', '|', '^', '^', '|', 'c', '|', '^', 0, 0xF4
    };
    const auto utf8 = SettingsFile::parse (juce::MemoryBlock (valid, sizeof (valid)));
    ASSERT_TRUE (utf8.has_value());
    EXPECT_EQ ((*utf8)[0], juce::String::charToString (0xE9)) << "valid UTF-8 stays UTF-8; a zero byte ends the text";
}

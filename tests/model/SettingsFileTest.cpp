/*
 * Checks how settings and favourites are written to disk and read back. A settings file is one run
 * of text in which an entry stands as ^|value|^; parse reads it leniently and gives 55 entries or
 * nothing, while problemWith judges the bytes strictly and words what is wrong. The SettingsOnDisk
 * tests run MidiCntrState's loads and saves under a temporary home, where a file that cannot be
 * used is kept under another name. Favourites have no text format, only a fixed size of 96 bytes.
 */
#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "model/FavoritesFile.h"
#include "model/FileLocations.h"
#include "model/SettingsFile.h"
#include "support/TempHome.h"

TEST (SettingsFileFormat, DefaultsStartAsTheFileExpects)
{
    const auto defaults = SettingsFile::defaults();
    ASSERT_EQ (defaults.size(), 55);
    // Entries follow one another with nothing between them, so ^||^ is an empty entry that still
    // holds its place: here entries 6 and 7.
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
    // Three entries are the least that parse accepts; those missing up to 55 are filled with "0".
    // An empty entry counts as one, and text outside the marks is skipped, so the last case gives
    // 1, 2 and 3.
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
    // Each entry holds its own index, so "54" in the last place shows that the first 55 were kept
    // and the tail dropped.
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
    // Declared before the engine, so it is set up first and goes last: the engine never lives
    // without the temporary home.
    TempHome home;
    MidiCntrState engine;
};

TEST_F (SettingsOnDisk, AMissingFileGivesTheDefaultsAndWritesThem)
{
    // 0 asks for a load, which writes the defaults when there is no file; 1, used further down,
    // saves the running settings.
    engine.loadOrSaveSettings (0);
    EXPECT_EQ (engine.settings.size(), 55);
    ASSERT_TRUE (settingsFile().existsAsFile());
    EXPECT_EQ (settingsFile().loadFileAsString(), SettingsFile::join (SettingsFile::defaults()));
    EXPECT_EQ (settingsFile().getParentDirectory().getFileName(), "Draxon Zerva");
    EXPECT_EQ (settingsFile().getParentDirectory().getParentDirectory(), home.home());
}

TEST_F (SettingsOnDisk, AMalformedFileIsSetAsideAsItWasAndTheDefaultsWritten)
{
    settingsFile().getParentDirectory().createDirectory();
    settingsFile().replaceWithText ("^|a|^^|b|^");

    engine.loadOrSaveSettings (0);
    EXPECT_EQ (engine.settings, SettingsFile::defaults());
    EXPECT_EQ (programFolderFile ("marvolenipzerva unreadable.dat").loadFileAsString(), "^|a|^^|b|^");
    EXPECT_EQ (settingsFile().loadFileAsString(), SettingsFile::join (SettingsFile::defaults()));
}

TEST_F (SettingsOnDisk, SavingAfterTheFileVanishedKeepsTheRunningSettings)
{
    engine.loadOrSaveSettings (0);
    // Entry 6 is empty by default, so finding 1024 there after the save shows that the missing
    // file did not bring the defaults back.
    engine.settings.set (6, "1024");
    settingsFile().deleteFile();

    engine.loadOrSaveSettings (1);
    EXPECT_EQ (engine.settings[6], "1024");
    EXPECT_TRUE (settingsFile().loadFileAsString().contains ("^|1024|^"));
}

TEST_F (SettingsOnDisk, ADirectoryInPlaceOfTheFileGivesDefaultsAndStaysADirectory)
{
    // The path is taken, but by something that can be neither read nor replaced as a file; the
    // load must fall back to the defaults in memory and leave the directory alone.
    settingsFile().createDirectory();
    engine.loadOrSaveSettings (0);
    EXPECT_EQ (engine.settings, SettingsFile::defaults());
    EXPECT_TRUE (settingsFile().isDirectory());
}

TEST_F (SettingsOnDisk, FavouritesOfAnotherSizeAreSetAsideAndStartEmpty)
{
    engine.loadFavorites();
    EXPECT_EQ (engine.favourites, juce::MemoryBlock (96, true)) << "a missing file gives 96 zero bytes";

    favoritesFile().getParentDirectory().createDirectory();
    favoritesFile().create();
    engine.loadFavorites();
    EXPECT_EQ (engine.favourites, juce::MemoryBlock (96, true)) << "an empty file";
    EXPECT_TRUE (programFolderFile ("Favorites unreadable.dat").existsAsFile());

    // The name "Favorites unreadable.dat" is taken by the empty file from the step before, so this
    // one must get a number instead of replacing it.
    favoritesFile().replaceWithText ("abc");
    engine.loadFavorites();
    EXPECT_EQ (engine.favourites, juce::MemoryBlock (96, true)) << "a file of 3 bytes";
    EXPECT_EQ (programFolderFile ("Favorites unreadable 2.dat").loadFileAsString(), "abc");
    EXPECT_FALSE (favoritesFile().exists()) << "written again only by the favourites panel";
}

TEST (SettingsFileFormat, AnyBytesReadSafely)
{
    // A truncated UTF-8 sequence at the end, stray continuation bytes and a zero byte.
    const uint8_t bytes[] = { '^', '|', 'a', '|', '^', '^', '|', 0xE1, 0xE1, '|', '^', '^', '|', 'z', '|', '^', 0xF4 };
    // As a whole these bytes are not valid UTF-8, so each is read as a character of its own: the
    // two 0xE1 become two characters. The final 0xF4 lies behind the last entry and is dropped.
    const auto parsed = SettingsFile::parse (juce::MemoryBlock (bytes, sizeof (bytes)));
    ASSERT_TRUE (parsed.has_value());
    EXPECT_EQ ((*parsed)[0], "a");
    EXPECT_EQ ((*parsed)[1], juce::String::charToString (0xE1) + juce::String::charToString (0xE1));
    EXPECT_EQ ((*parsed)[2], "z");

    // 0xC3 0xA9 is one character, U+00E9. The 0xF4 after the zero byte must not be looked at: it
    // would make the whole text invalid and split that character in two.
    const uint8_t valid[] = {
        '^', '|', 0xC3, 0xA9, '|', '^', '^', '|', 'b', '|', '^', '^', '|', 'c', '|', '^', 0, 0xF4
    };
    const auto utf8 = SettingsFile::parse (juce::MemoryBlock (valid, sizeof (valid)));
    ASSERT_TRUE (utf8.has_value());
    EXPECT_EQ ((*utf8)[0], juce::String::charToString (0xE9)) << "valid UTF-8 stays UTF-8; a zero byte ends the text";
}

TEST (SettingsFileFormat, TheCheckTellsWhatIsWrongInPlainWords)
{
    juce::StringArray entries87;
    for (int i = 0; i < 87; ++i)
        entries87.add (juce::String (i));
    const auto written = SettingsFile::join (entries87);
    const uint8_t notUtf8[] = { '^', '|', 0xC3, '|', '^', '^', '|', '1', '|', '^', '^', '|', '2', '|', '^' };

    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        const char* reason; // empty: a sound file
    };
    // Leaves out the string's terminating zero, which problemWith would report as "it is not
    // text".
    const auto text = [] (const juce::String& t) { return juce::MemoryBlock (t.toRawUTF8(), t.getNumBytesAsUTF8()); };
    // An entry ends at the first |^ after its start, so "^|a^|b|^^|c||^" holds "a^|b" and "c|".
    // Dropping two characters from the 87 entries takes the closing |^ off the last one. Some of
    // the texts refused here, such as the one with noise in front, are still read by parse.
    const Case cases[] = {
        { "the defaults", text (SettingsFile::join (SettingsFile::defaults())), "" },
        { "87 entries, as a session writes", text (written), "" },
        { "three entries, one empty, one of UTF-8", text (juce::CharPointer_UTF8 ("^||^^|\xc3\xa9|^^|z z|^")), "" },
        { "an entry holding ^| and ending in |", text ("^|a^|b|^^|c||^^|d|^"), "" },
        { "empty", {}, "it is empty" },
        { "bytes that are not UTF-8", juce::MemoryBlock (notUtf8, sizeof (notUtf8)), "it is not text" },
        { "a zero byte", juce::MemoryBlock ("^|1|^^|2|\0|^^|3|^", sizeof ("^|1|^^|2|\0|^^|3|^") - 1),
          "it is not text" },
        { "cut inside an entry", text (written.dropLastCharacters (2)), "it ends in the middle of a setting" },
        { "cut after the first mark", text (written + "^"), "it ends in the middle of a setting" },
        { "a line break at its end", text ("^|1|^^|2|^^|3|^\n"), "something other than settings after its first 3" },
        { "text before the first entry", text ("noise^|1|^^|2|^^|3|^"), "it does not begin with a setting" },
        { "text between entries", text ("^|1|^ ^|2|^^|3|^"), "something other than settings after its first 1 " },
        { "an entry beginning with ^", text ("^|^x|^^|2|^^|3|^"), "it does not begin with a setting" },
        { "a byte-order mark", text (juce::CharPointer_UTF8 ("\xef\xbb\xbf^|1|^^|2|^^|3|^")), "not begin" },
        { "two entries", text ("^|a|^^|b|^"), "it holds only 2 settings, where the program writes at least 3" },
        { "88 entries", text (written + "^|87|^"), "more than 87 settings" },
    };

    for (const auto& c : cases)
    {
        const auto reason = SettingsFile::problemWith (c.bytes);
        if (juce::String (c.reason).isEmpty())
        {
            EXPECT_EQ (reason, "") << c.name;
            // A sound file parses into exactly the entries it holds (padded, or cut to 55).
            const auto parsed = SettingsFile::parse (c.bytes);
            ASSERT_TRUE (parsed.has_value()) << c.name;
            // Either text may be the longer one: three entries are padded to 55, so the file is
            // the start of the joined text, while 87 are cut to 55, so the joined text is the
            // start of the file.
            const auto holds = c.bytes.toString(), parsedText = SettingsFile::join (*parsed);
            EXPECT_TRUE (parsedText.startsWith (holds) || holds.startsWith (parsedText)) << c.name;
        }
        else
        {
            // The reasons in the table are only fragments. The space after "first 1 " keeps a
            // count such as 10 from matching.
            EXPECT_TRUE (reason.contains (c.reason)) << c.name << ": " << reason;
        }
    }
}

TEST (FavoritesFileFormat, TheCheckWantsExactlyTheBlocksSize)
{
    struct Case
    {
        size_t size;
        const char* reason;
    };
    const Case cases[] = {
        { 96, "" },
        { 0, "it is empty" },
        { 95, "it holds 95 bytes, where a favourites file holds 96" },
        { 97, "it holds 97 bytes, where a favourites file holds 96" },
        { 192, "it holds 192 bytes, where a favourites file holds 96" },
    };
    // The blocks are all zeros, so size is the only thing that differs; 96 zero bytes, the content
    // of empty favourites, must pass.
    for (const auto& c : cases)
        EXPECT_EQ (FavoritesFile::problemWith (juce::MemoryBlock (c.size, true)), c.reason) << c.size;
}

#include "LibraryFlow.h"

#include "format/ArrangementFormat.h"
#include "format/ArrangementLibrary.h"
#include "model/FileLocations.h"

// A default library damaged on disk, met the player's way: the LIBRARY page tells it with the
// file's name and what is wrong as it opens, works on the built-in library instead, and neither
// closing the window nor quitting writes over the file. LOAD of such a file is told as well and
// takes nothing.
namespace
{
    using Bytes = std::vector<uint8_t>;

    juce::MemoryBlock contentOf (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return bytes;
    }

    // The player's library of four entries (2,566 bytes) as it was damaged.
    Bytes damagedLibrary (const std::function<void (Bytes&)>& damage)
    {
        const auto builtIn = ArrangementLibrary::defaultLibrary();
        auto entries = *ArrangementLibrary::readLibrary (builtIn.data(), builtIn.size());
        const auto chunk = ArrangementFormat::writeSettingsChunk (ArrangementFormat::defaultRecord (7));
        entries.push_back (ArrangementLibrary::makeEntry (U"Mine", chunk.data(), chunk.size()));
        auto image = ArrangementLibrary::writeLibrary (entries);
        damage (image);
        return image;
    }

    struct DamageCase
    {
        const char* name;
        std::function<void (Bytes&)> damage;
        const char* reason;
    };

    const DamageCase damages[] = {
        { "cut short", [] (Bytes& image) { image.resize (679); },
          "it is cut short (entry 2 of 4 should be 629 bytes long, but only 20 bytes follow its length)" },
        { "malformed", [] (Bytes& image) { image[0] = 3; }, "it holds 639 bytes more than its 3 entries" },
        { "one bit flipped in a length", [] (Bytes& image) { image[649] ^= 0x08; },
          "the length of entry 3 of 4 is garbled" },
    };

    class DamagedLibraryWindow : public LibraryFlow<::testing::TestWithParam<DamageCase>>
    {
    protected:
        void SetUp() override { ASSERT_NO_FATAL_FAILURE (startPastTheStartUpPanel()); }

        void expectNotice (const juce::String& title, const juce::File& file, const juce::String& caption)
        {
            auto* notice = waitForNotice();
            ASSERT_NE (notice, nullptr) << title;
            EXPECT_EQ (notice->getName(), title);
            EXPECT_TRUE (notice->getDescription().contains (file.getFullPathName())) << notice->getDescription();
            EXPECT_TRUE (notice->getDescription().contains (GetParam().reason)) << notice->getDescription();
            app.screenshot ("library", juce::String ("a library ") + GetParam().name + ": " + caption);
            dismissNotice();
        }

        QueuedFileDialog files;
        FileMan::ScopedDialog useFiles{ files };
    };
} // namespace

TEST_P (DamagedLibraryWindow, IsToldAsThePageOpensAndKeptAfterTheCloseAndTheQuit)
{
    const auto file = Lib_Manager_Comp::defaultLibraryFile();
    const auto damaged = damagedLibrary (GetParam().damage);
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithData (damaged.data(), damaged.size()));
    const juce::MemoryBlock original (damaged.data(), damaged.size());

    auto* content = openLibraryWindow();
    ASSERT_NE (content, nullptr);
    auto* page = showLibraryPage (*content);
    ASSERT_NE (page, nullptr);
    ASSERT_NO_FATAL_FAILURE (expectNotice ("A file could not be read", file, "told as the LIBRARY page opens"));
    ASSERT_EQ (page->getList().getNumEntries(), 3) << "the built-in library stands in";

    // LOAD of a damaged copy: told, and the list keeps what it shows.
    const auto copy = app.home().home().getChildFile ("damaged copy.zervaarrlib");
    ASSERT_TRUE (copy.replaceWithData (damaged.data(), damaged.size()));
    files.answers.add (copy);
    app.click (*page->button (LibClass::load));
    ASSERT_NO_FATAL_FAILURE (expectNotice ("The file could not be loaded", copy, "LOAD told"));
    ASSERT_EQ (page->getList().getNumEntries(), 3);
    EXPECT_EQ (entryName (*page->getList().getEntry (2)), "Rock");

    // A change the page would save, then the page left and the window closed.
    app.click (*page->button (LibClass::addCurrent));
    ASSERT_NE (page->getDialog(), nullptr);
    app.click (page->getDialog()->okButton);
    ASSERT_EQ (page->getList().getNumEntries(), 4);
    app.click (*content->button (Lib_Manager_Comp::presetBankPage));
    ASSERT_NO_FATAL_FAILURE (closeLibraryWindow (*content));
    app.pumpFor (100);
    EXPECT_EQ (app.find<juce::AlertWindow>(), nullptr) << "told once";
    EXPECT_EQ (contentOf (file), original) << "after the window closed";

    app.closeWindow();
    ASSERT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_EQ (contentOf (file), original) << "after the quit";
}

INSTANTIATE_TEST_SUITE_P (Damage, DamagedLibraryWindow, ::testing::ValuesIn (damages),
                          [] (const auto& test)
                          { return juce::String (test.param.name).replaceCharacter (' ', '_').toStdString(); });

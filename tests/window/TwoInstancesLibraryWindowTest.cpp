/*
 * Drives a rename through the library window's own controls, writes a differing library file
 * straight to disk, then closes the window and compares the names in the file with those expected.
 * The parameter decides which entry the outside save touches and whether a notice must follow. The
 * outside save has to fall between the rename and the close, since closing is the step under test
 * that brings the two sets of changes together.
 */
#include "LibraryFlow.h"

#include "format/ArrangementLibrary.h"

// The library page written when it closes, while another instance of the program saved the same
// library meanwhile: the other's change to another entry survives, and a change of the same
// entry is replaced by this one's and told.
namespace
{
    juce::StringArray arrayOf (const std::vector<std::string>& texts)
    {
        juce::StringArray array;
        for (const auto& text : texts)
            array.add (text);
        return array;
    }

    juce::File libraryFile() { return Lib_Manager_Comp::defaultLibraryFile(); }

    std::vector<ArrangementLibrary::Bytes> builtInEntries()
    {
        const auto image = ArrangementLibrary::defaultLibrary();
        return *ArrangementLibrary::readLibrary (image.data(), image.size());
    }

    std::u32string codesOf (const juce::String& text)
    {
        std::u32string codes;
        // Iterating a juce::String yields whole code points, so a character beyond 16 bits still
        // becomes one element.
        for (auto c : text)
            codes.push_back ((char32_t) c);
        return codes;
    }

    // The built-in library with one entry renamed (or, for index -1, one added), as another
    // instance saves it: one that, like this session, found no library file when it started.
    void saveAsTheOtherInstance (int index, const juce::String& name)
    {
        auto entries = builtInEntries();
        if (index < 0)
            entries.push_back (entries[0]);
        // Bound only after the push_back, which may reallocate the vector and leave an earlier
        // reference dangling.
        auto& entry = index < 0 ? entries.back() : entries[(size_t) index];
        // The payload is carried over unchanged, so the entry differs from its source in name
        // alone; an added entry is thus a renamed copy of entry 0.
        const auto payload = ArrangementLibrary::entryPayload (entry.data(), entry.size());
        entry = ArrangementLibrary::makeEntry (codesOf (name), payload.data(), payload.size());
        const auto image = ArrangementLibrary::writeLibrary (entries);
        ASSERT_TRUE (libraryFile().replaceWithData (image.data(), image.size()));
    }

    juce::StringArray namesOnDisk()
    {
        juce::MemoryBlock bytes;
        libraryFile().loadFileAsData (bytes);
        juce::StringArray names;
        const auto entries =
            ArrangementLibrary::readLibrary (static_cast<const uint8_t*> (bytes.getData()), bytes.getSize());
        // If the file cannot be parsed the list stays empty, and the comparison with the expected
        // names fails instead of an empty optional being dereferenced.
        for (const auto& entry : entries.value_or (std::vector<ArrangementLibrary::Bytes>{}))
            names.add (ArrangementLibrary::entryName (entry.data(), entry.size()));
        return names;
    }

    struct OtherSaveCase
    {
        const char* name;
        int otherEntry;
        const char* otherName;
        std::vector<std::string> expected; // plain strings: the cases outlive JUCE's leak check
        bool told;
    };

    class TwoInstancesLibraryWindow : public LibraryFlow<::testing::TestWithParam<OtherSaveCase>>
    {
    protected:
        // A fatal failure inside the helper only leaves the helper; the wrapper passes it on, and
        // googletest then skips the test body.
        void SetUp() override { ASSERT_NO_FATAL_FAILURE (startPastTheStartUpPanel()); }
    };
} // namespace

TEST_P (TwoInstancesLibraryWindow, ClosingThePageKeepsTheOtherInstancesChangeToAnotherEntry)
{
    const auto& c = GetParam();
    auto* content = openLibraryWindow();
    ASSERT_NE (content, nullptr);
    ASSERT_NE (showLibraryPage (*content), nullptr);
    auto& page = *content->getLibraryPage();

    // This session renames Hip Hop.
    app.clickAt (page.getList(), { 40, 1 * EntryList::rowHeight + 17 });
    // The click landed 17 units into the second row, index 1; the rename button shows only once
    // the loop has handled that selection.
    ASSERT_TRUE (app.pumpUntil ([&] { return page.button (LibClass::renameEntry)->isVisible(); }));
    app.click (*page.button (LibClass::renameEntry));
    ASSERT_NE (page.getDialog(), nullptr);
    // Emptied first so that the typed text is the whole new name; the click then gives the field
    // the keyboard focus.
    page.getDialog()->textField.setText ({});
    app.click (page.getDialog()->textField);
    app.type ("Boom Bap");
    app.click (page.getDialog()->okButton);
    ASSERT_EQ (entryName (*page.getList().getEntry (1)), "Boom Bap");

    saveAsTheOtherInstance (c.otherEntry, c.otherName);

    ASSERT_NO_FATAL_FAILURE (closeLibraryWindow (*content));
    EXPECT_EQ (namesOnDisk(), arrayOf (c.expected));

    if (c.told)
    {
        auto* notice = waitForNotice();
        ASSERT_NE (notice, nullptr);
        EXPECT_EQ (notice->getName(), "Changes of another instance were replaced");
        // The notice identifies the entry by the name it had before either rename, not by "Soul"
        // or "Boom Bap".
        EXPECT_TRUE (notice->getDescription().contains ("the entry \"Hip Hop\"")) << notice->getDescription();
        EXPECT_TRUE (notice->getDescription().contains (libraryFile().getFullPathName())) << notice->getDescription();
        app.screenshot ("library", "another instance renamed the same entry: this session's name stands, told");
        dismissNotice();
    }
    else
    {
        // Absence cannot be waited for, so the loop runs for a fixed time in which a late notice
        // could still appear.
        app.pumpFor (200);
        EXPECT_EQ (app.find<juce::AlertWindow>(), nullptr) << "nothing to tell";
    }
}

// In the second case the disk holds EDM, Soul, Rock when the page closes, and Soul gives way to
// Boom Bap. In the third, the added Ambient stays behind the three built-in entries. The case
// names become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P (
    OtherSaves, TwoInstancesLibraryWindow,
    ::testing::Values (
        OtherSaveCase{ "AnotherEntry", 0, "Ambient", std::vector<std::string>{ "Ambient", "Boom Bap", "Rock" }, false },
        OtherSaveCase{ "TheSameEntry", 1, "Soul", std::vector<std::string>{ "EDM", "Boom Bap", "Rock" }, true },
        OtherSaveCase{ "AnAddedEntry", -1, "Ambient", std::vector<std::string>{ "EDM", "Boom Bap", "Rock", "Ambient" },
                       false }),
    [] (const auto& test) { return std::string (test.param.name); });

/*
 * Saves and loads the live arrangement through the editor's file menu command and checks the
 * file's bytes, the parameter values and what a failed or refused operation leaves behind.
 * runFileMenu scripts the menu choice and the picked file, then sends the command; setLive and
 * live write and read the parameters around it. The load tests save one set of values and switch
 * to another before loading, so a load that worked and one that changed nothing give different
 * results. The last test drives the separate arrangement menu.
 */
#include "MainCompFixture.h"

#include "app/ArrangementFile.h"
#include "library/FileMan.h"
#include "support/FaultyFileSystem.h"

// The caption bar's arrangement file menu on a headless main editor: the menu and the file
// chooser answer as the user would.
class ArrangementFileMenu : public MainCompFixture
{
protected:
    static constexpr int saveItem = 11, loadItem = 21;

    void SetUp() override
    {
        MainCompFixture::SetUp();
        makeEditor();
        drain();
        folder.createDirectory();
        file = folder.getChildFile ("live.zervaarr");
    }

    // Answers as a user who picks the file and agrees to replace an existing one.
    struct AgreeingDialog final : FileDialog
    {
        juce::File picked;
        void chooseFile (const FileDialogRequest&, std::function<void (const juce::File&)> done) override
        {
            done (picked);
        }
        void confirmReplace (const juce::File&, std::function<void (bool)> done) override { done (true); }
    };

    // Runs the file menu with the given item chosen and the given file picked.
    void runFileMenu (int item, const juce::File& picked)
    {
        // The dialog is declared before the scope that installs it, so it is still there when the
        // scope ends. The menu and chooser lambdas stay in the editor after this returns and
        // therefore hold copies of item and picked.
        AgreeingDialog dialog;
        dialog.picked = picked;
        const FileMan::ScopedDialog answers (dialog);
        editor->menuRunner = [item] (const juce::PopupMenu&) { return item; };
        editor->fileMan.chooser = [picked] (int, int, const juce::String&) { return picked; };
        editor->handleAppBarCommand (AppBarCommand::arrangementFileMenu);
        drain();
    }

    void setLive (const std::map<int, int>& rows)
    {
        for (auto [row, value] : rows)
            processor->setParameterValue (row, value);
        drain();
    }

    // Just the keys of rows count here; its values are ignored, so the result can be compared
    // directly with saved or changed.
    std::map<int, int> live (const std::map<int, int>& rows) const
    {
        std::map<int, int> values;
        for (auto [row, value] : rows)
            values[row] = processor->parameterValue (row);
        return values;
    }

    // Both maps have the same rows with a different value in each, so a row that a load missed
    // shows up. Row 27 is 16 * 1 + 11, the second channel's program, and its 1373 does not fit in
    // one byte.
    const std::map<int, int> saved{ { 11, 5 }, { 27, 1373 }, { 16 * 15 + 11, 42 }, { 2304, 7 } };
    const std::map<int, int> changed{ { 11, 9 }, { 27, 12 }, { 16 * 15 + 11, 3 }, { 2304, 2 } };
    const juce::File folder = home.home().getChildFile ("arrangements");
    juce::File file;
};

TEST_F (ArrangementFileMenu, SavesTheLiveArrangementAndLoadsItBack)
{
    setLive (saved);
    runFileMenu (saveItem, file);
    ASSERT_EQ (file.getSize(), ArrangementFile::chunkSize);
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    EXPECT_EQ (bytes.toString().substring (0, 29), "ZervaPluginSettingsVersion100");
    // Channel 2's program 1373 as 05 5D after the 24-byte name.
    EXPECT_EQ ((uint8_t) bytes[29 + 24 + 2], 0x05);
    // 1373 is 5 * 256 + 93, stored high byte first; the tag and the name fill bytes 0 to 52, and
    // channel 2 sits at 55 and 56.
    EXPECT_EQ ((uint8_t) bytes[29 + 24 + 3], 0x5D);

    setLive (changed);
    const auto sent = sentAfter ([&] { runFileMenu (loadItem, file); });
    EXPECT_EQ (live (saved), saved);
    EXPECT_TRUE (sent.isNotEmpty()) << "the loaded arrangement goes to the instrument";
}

TEST_F (ArrangementFileMenu, SavingAddsTheExtensionAndReplacesAnOldFile)
{
    file.replaceWithText ("an older arrangement");
    setLive (saved);
    // The pick has no extension, but the size is read at the .zervaarr path, so the check needs
    // both the added extension and the replaced contents.
    runFileMenu (saveItem, file.withFileExtension (""));
    EXPECT_EQ (file.getSize(), ArrangementFile::chunkSize);
}

TEST_F (ArrangementFileMenu, AFailedSaveKeepsTheOldFile)
{
    setLive (saved);
    runFileMenu (saveItem, file);
    juce::MemoryBlock before;
    file.loadFileAsData (before);

    // New live values make a save that got through visible as different bytes in the file.
    setLive (changed);
    {
        FaultyFileSystem fs;
        fs.spaceLeft = 100;
        const ScopedFileSystemCalls faults (fs);
        runFileMenu (saveItem, file);
    }
    juce::MemoryBlock after;
    file.loadFileAsData (after);
    EXPECT_EQ (after, before);
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1) << "no temporary left";

    // A folder in the file's place stays a folder.
    const auto inTheWay = folder.getChildFile ("folder.zervaarr");
    inTheWay.createDirectory();
    runFileMenu (saveItem, inTheWay);
    EXPECT_TRUE (inTheWay.isDirectory());
}

TEST_F (ArrangementFileMenu, FilesThatAreNoArrangementChangeNothing)
{
    setLive (saved);
    runFileMenu (saveItem, file);
    juce::MemoryBlock chunk;
    file.loadFileAsData (chunk);
    setLive (changed);

    auto foreign = chunk;
    foreign[0] = 'X';
    juce::MemoryBlock longFile (chunk);
    // The valid chunk stays at the front and zeros follow, which leaves the length as the one
    // reason to refuse it.
    longFile.setSize ((size_t) ArrangementFile::readLimit + 1, true);
    const struct
    {
        const char* name;
        juce::MemoryBlock bytes;
    } cases[] = {
        { "empty", {} },
        { "one byte short", juce::MemoryBlock (chunk.getData(), chunk.getSize() - 1) },
        { "tag only", juce::MemoryBlock (chunk.getData(), 29) },
        { "over the read limit", longFile },
        { "another tag", foreign },
    };
    for (const auto& c : cases)
    {
        const auto candidate = folder.getChildFile (juce::String (c.name) + ".zervaarr");
        candidate.replaceWithData (c.bytes.getData(), c.bytes.getSize());
        runFileMenu (loadItem, candidate);
        EXPECT_EQ (live (changed), changed) << c.name;
    }
    runFileMenu (loadItem, folder.getChildFile ("missing.zervaarr"));
    runFileMenu (loadItem, folder);
    EXPECT_EQ (live (changed), changed) << "a missing file or a folder";

    // A longer file within the bound still carries a whole arrangement first.
    auto padded = chunk;
    padded.setSize (1000, true);
    file.replaceWithData (padded.getData(), padded.getSize());
    runFileMenu (loadItem, file);
    EXPECT_EQ (live (saved), saved);
}

TEST_F (ArrangementFileMenu, ADismissedMenuOrChooserDoesNothing)
{
    setLive (saved);
    // JUCE menus answer 0 when dismissed, and an empty File stands for a chooser closed without a
    // pick.
    runFileMenu (0, file);
    runFileMenu (saveItem, juce::File());
    EXPECT_FALSE (file.exists());
}

TEST_F (ArrangementFileMenu, TheArrangementMenuOnlyActsOnAbout)
{
    juce::StringArray items;
    editor->menuRunner = [&items] (const juce::PopupMenu& menu)
    {
        // The iterator visits separators too, so the positions in items count entries and are not
        // the numbers a menu answers with.
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.add (it.getItem().text);
        return 1;
    };
    editor->handleAppBarCommand (AppBarCommand::arrangementMenu);
    EXPECT_EQ (items[0], "Load Arrangement");
    EXPECT_TRUE (items[1].startsWith ("Save "));
    EXPECT_EQ (items[3], "About");
    EXPECT_FALSE (editor->isOpen (ScreenCode::about));

    editor->menuRunner = [] (const juce::PopupMenu&) { return 3; };
    editor->handleAppBarCommand (AppBarCommand::arrangementMenu);
    settle();
    EXPECT_TRUE (editor->isOpen (ScreenCode::about));
    // The same choice closes the screen when it is already open.
    editor->handleAppBarCommand (AppBarCommand::arrangementMenu);
    settle();
    EXPECT_FALSE (editor->isOpen (ScreenCode::about));
}

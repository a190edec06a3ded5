#include <gtest/gtest.h>

#include "app/AppBar.h"
#include "format/ArrangementFormat.h"
#include "library/FileMan.h"
#include "library/Lib_Manager_Comp.h"
#include "model/FileLocations.h"
#include "support/WholeWindowHarness.h"

namespace
{
    // Answers every file dialog with the next file of a queue; a question about replacing a
    // file with the answer given.
    struct QueuedFileDialog final : public FileDialog
    {
        juce::Array<juce::File> answers;
        bool replace = true;

        juce::File chooseFile (const FileDialogRequest&) override
        {
            if (answers.isEmpty())
                return {};
            const auto next = answers.getFirst();
            answers.remove (0);
            return next;
        }
        bool confirmReplace (const juce::File&) override { return replace; }
    };

    class LibraryWindow : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            app.start();
            ASSERT_TRUE (app.waitUntilNothingIsModal());
        }

        // The caption bar's settings command, as its settings button reports it.
        Lib_Manager_Comp& open()
        {
            app.mainComp().handleAppBarCommand (AppBarCommand::library);
            EXPECT_TRUE (app.pumpUntil ([&] { return app.mainComp().getLibraryWindow() != nullptr; }));
            auto& content = *app.mainComp().getLibraryWindow()->getContent();
            app.pumpFor (100);
            return content;
        }

        void close (Lib_Manager_Comp& content)
        {
            app.click (*content.button (Lib_Manager_Comp::done));
            ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().getLibraryWindow() == nullptr; }));
        }

        void pressRow (juce::Component& list, int row) { app.clickAt (list, { 40, row * 34 + 17 }); }

        void answer (TextInputCont* dialog, int id)
        {
            ASSERT_NE (dialog, nullptr);
            ASSERT_TRUE (dialog->isVisible());
            auto* b = id == TextInputCont::okId   ? &dialog->okButton
                      : id == TextInputCont::noId ? &dialog->noButton
                                                  : &dialog->cancelButton;
            app.click (*b);
        }

        juce::String slotName (int n) { return app.engine().plugBank.arrangementName (n).trimEnd(); }

        WholeWindowHarness app;
        QueuedFileDialog files;
        FileMan::ScopedDialog useFiles{ files };
    };
} // namespace

TEST_F (LibraryWindow, OpensOnThePresetBankPageOverTheMainWindow)
{
    auto& content = open();
    auto* window = app.mainComp().getLibraryWindow();
    EXPECT_TRUE (window->isAlwaysOnTop());
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (100, 0, 1024, 768));
    EXPECT_EQ (content.pageName, "PRESET BANK");
    ASSERT_NE (content.getPresetBankPage(), nullptr);
    EXPECT_EQ (content.getPresetBankPage()->getBounds(), juce::Rectangle<int> (0, 50, 1024, 676));
    EXPECT_EQ (content.button (Lib_Manager_Comp::done)->getBounds(), juce::Rectangle<int> (904, 728, 100, 34));
    app.screenshot ("library", "the PRESET BANK page as the library manager opens");

    // A second open brings the same window forward.
    app.mainComp().openLibraryManager (true);
    EXPECT_EQ (app.mainComp().getLibraryWindow(), window);
    close (content);
}

TEST_F (LibraryWindow, ApplyingASlotSendsItsArrangementToTheInstrument)
{
    auto& content = open();
    auto& page = *content.getPresetBankPage();
    pressRow (page.getList(), 1);
    ASSERT_TRUE (app.pumpUntil ([&] { return page.getPreview().isVisible(); }));
    app.screenshot ("library", "slot 2 selected with its preview");

    const auto before = app.sentToInstrument().size();
    app.click (*page.button (Plugin_Bank::apply));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.sentToInstrument().size() > before; }));
    EXPECT_EQ (app.engine().currentArrangement.load(), 1);
    close (content);
}

TEST_F (LibraryWindow, RenameAndStoreAskForANameAndCancelChangesNothing)
{
    auto& content = open();
    auto& page = *content.getPresetBankPage();
    pressRow (page.getList(), 0);
    app.click (*page.button (Plugin_Bank::renameSlot));
    ASSERT_NE (page.getDialog(), nullptr);
    EXPECT_EQ (page.getDialog()->title.getText(), "Rename EDM:");
    EXPECT_EQ (page.getDialog()->textField.getText(), "EDM");
    app.screenshot ("library", "the text dialog asking for a new name");
    page.getDialog()->textField.setText ("Techno");
    answer (page.getDialog(), TextInputCont::cancelId);
    EXPECT_EQ (slotName (0), "EDM");

    app.click (*page.button (Plugin_Bank::renameSlot));
    page.getDialog()->textField.setText ("Techno");
    answer (page.getDialog(), TextInputCont::okId);
    EXPECT_EQ (slotName (0), "Techno");
    EXPECT_TRUE (page.getList().modified);

    pressRow (page.getList(), 10);
    app.click (*page.button (Plugin_Bank::setCurrent));
    EXPECT_EQ (page.getDialog()->textField.getText(), "Untitled");
    page.getDialog()->textField.setText ("");
    answer (page.getDialog(), TextInputCont::okId);
    EXPECT_EQ (slotName (10), "Untitled");
    close (content);
}

TEST_F (LibraryWindow, BankAndPresetFilesGoThroughTheFileDialog)
{
    auto& content = open();
    auto& page = *content.getPresetBankPage();
    const auto folder = app.home().home();
    pressRow (page.getList(), 2);
    files.answers.add (folder.getChildFile ("slot3"));
    app.click (*page.button (Plugin_Bank::savePreset));
    ASSERT_TRUE (folder.getChildFile ("slot3.fxp").existsAsFile());

    files.answers.add (folder.getChildFile ("all"));
    app.click (*page.button (Plugin_Bank::saveBank));
    ASSERT_EQ (folder.getChildFile ("all.fxb").getSize(), 19387);

    // A changed slot: loading a bank asks first; NO loads without saving.
    app.click (*page.button (Plugin_Bank::renameSlot));
    page.getDialog()->textField.setText ("Changed");
    answer (page.getDialog(), TextInputCont::okId);
    files.answers.add (folder.getChildFile ("all.fxb"));
    app.click (*page.button (Plugin_Bank::loadBank));
    EXPECT_EQ (page.getDialog()->title.getText(), "Save changes?");
    answer (page.getDialog(), TextInputCont::noId);
    EXPECT_EQ (slotName (2), "Rock");

    pressRow (page.getList(), 5);
    files.answers.add (folder.getChildFile ("slot3.fxp"));
    app.click (*page.button (Plugin_Bank::loadPreset));
    EXPECT_EQ (slotName (5), "Rock");
    close (content);
}

TEST_F (LibraryWindow, TheLibraryPageAddsAppliesRenamesAndDeletesEntries)
{
    auto& content = open();
    app.click (*content.button (Lib_Manager_Comp::libraryPage));
    ASSERT_NE (content.getLibraryPage(), nullptr);
    EXPECT_EQ (content.getPresetBankPage(), nullptr);
    EXPECT_EQ (content.pageName, "LIBRARY");
    auto& page = *content.getLibraryPage();
    auto& list = page.getList();
    ASSERT_EQ (list.getNumEntries(), 3);
    EXPECT_EQ (entryName (*list.getEntry (2)), "Rock");
    app.screenshot ("library", "the LIBRARY page with the built-in library");

    pressRow (list, 1);
    ASSERT_TRUE (app.pumpUntil ([&] { return page.getPreview().isVisible(); }));
    app.screenshot ("library", "the preview of Hip Hop");
    const auto before = app.sentToInstrument().size();
    app.click (*page.button (LibClass::apply));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.sentToInstrument().size() > before; }));

    app.click (*page.button (LibClass::addCurrent));
    page.getDialog()->textField.setText ("Mine");
    answer (page.getDialog(), TextInputCont::okId);
    ASSERT_EQ (list.getNumEntries(), 4);
    EXPECT_EQ (entryName (*list.getEntry (3)), "Mine");

    app.click (*page.button (LibClass::renameEntry));
    page.getDialog()->textField.setText ("Boom Bap");
    answer (page.getDialog(), TextInputCont::okId);
    EXPECT_EQ (entryName (*list.getEntry (1)), "Boom Bap");

    app.click (*page.button (LibClass::removeEntry));
    EXPECT_EQ (page.getDialog()->title.getText(), "Delete Boom Bap ?");
    answer (page.getDialog(), TextInputCont::cancelId);
    EXPECT_EQ (list.getNumEntries(), 4);
    app.click (*page.button (LibClass::removeEntry));
    answer (page.getDialog(), TextInputCont::okId);
    EXPECT_EQ (list.getNumEntries(), 3);
    EXPECT_EQ (entryName (*list.getEntry (1)), "Rock");

    // Saved and loaded through the file dialog, then kept over a page switch and a reopen.
    const auto saved = app.home().home().getChildFile ("mine");
    files.answers.add (saved);
    app.click (*page.button (LibClass::save));
    ASSERT_TRUE (saved.withFileExtension ("zervaarrlib").existsAsFile());

    app.click (*content.button (Lib_Manager_Comp::presetBankPage));
    ASSERT_NE (content.getPresetBankPage(), nullptr);
    EXPECT_TRUE (Lib_Manager_Comp::defaultLibraryFile().existsAsFile());
    close (content);

    auto& again = open();
    app.click (*again.button (Lib_Manager_Comp::libraryPage));
    auto& reopened = again.getLibraryPage()->getList();
    ASSERT_EQ (reopened.getNumEntries(), 3);
    EXPECT_EQ (entryName (*reopened.getEntry (2)), "Mine");
    close (again);
}

/*
 * Drives the library manager window with simulated mouse and dialog input inside the real main
 * window, and checks both what its pages show and what reaches the engine, the instrument and the
 * disk. A test opens the window through the caption bar, works on the preset bank page or the
 * library page, and closes it again. Steps build on each other within a test: the selected row,
 * the open page and the files written earlier decide what a later click does. File choosers are
 * answered from a queue, so a path has to be queued before the click that asks for it. Where an
 * effect arrives later, the test pumps messages until it shows.
 */
#include "LibraryFlow.h"

#include "format/ArrangementFormat.h"
#include "format/ArrangementLibrary.h"
#include "model/FileLocations.h"

namespace
{
    class LibraryWindow : public LibraryFlow<>
    {
    protected:
        // An ASSERT inside a helper only returns from that helper. The wrapper passes the failure
        // on, and googletest then skips the test body.
        void SetUp() override { ASSERT_NO_FATAL_FAILURE (startPastTheStartUpPanel()); }

        // The caption bar's settings button, clicked.
        Lib_Manager_Comp& open()
        {
            auto* content = openLibraryWindow();
            EXPECT_NE (content, nullptr);
            app.pumpFor (100);
            return *content;
        }

        void close (Lib_Manager_Comp& content) { closeLibraryWindow (content); }

        // Rows are 34 pixels high and 17 is half of that, so row 1 is pressed at y = 51, its
        // middle. The row counts from the top of what is visible, not from the first entry: in a
        // scrolled list row 0 is the entry at the scroll position.
        void pressRow (juce::Component& list, int row) { app.clickAt (list, { 40, row * 34 + 17 }); }

        // Presses the dialog's real button instead of calling its callback. An id other than okId
        // or noId ends up on the cancel button.
        void answer (TextInputCont* dialog, int id)
        {
            ASSERT_NE (dialog, nullptr);
            ASSERT_TRUE (dialog->isVisible());
            auto* b = id == TextInputCont::okId   ? &dialog->okButton
                      : id == TextInputCont::noId ? &dialog->noButton
                                                  : &dialog->cancelButton;
            app.click (*b);
        }

        // Reads the name from the engine's bank, not from the list on screen, so a passing check
        // means the data itself changed. Slots count from 0, and blanks at the end of the name are
        // dropped.
        juce::String slotName (int n) { return app.engine().plugBank.arrangementName (n).trimEnd(); }

        QueuedFileDialog files;
        // Declared after the queue it refers to: members are destroyed in reverse order, so the
        // scope ends while the queue still exists.
        FileMan::ScopedDialog useFiles{ files };
    };
} // namespace

TEST_F (LibraryWindow, OpensOnThePresetBankPageOverTheMainWindow)
{
    auto& content = open();
    auto* window = app.mainComp().screen<Lib_Manager_Win>();
    EXPECT_TRUE (window->isAlwaysOnTop());
    // Over the main window's inside (the editor's 1024 x 768), at the top of the screen.
    EXPECT_EQ (window->getBounds(), app.mainComp().getScreenBounds().withY (0));
    EXPECT_EQ (window->getBounds().getWidth(), 1024);
    EXPECT_EQ (window->getBounds().getHeight(), 768);
    EXPECT_EQ (content.pageName, "PRESET BANK");
    ASSERT_NE (content.getPresetBankPage(), nullptr);
    // The page fills y = 50 to 726, and DONE starts at 728 and ends at 762, inside the window's
    // 768.
    EXPECT_EQ (content.getPresetBankPage()->getBounds(), juce::Rectangle<int> (0, 50, 1024, 676));
    EXPECT_EQ (content.button (Lib_Manager_Comp::done)->getBounds(), juce::Rectangle<int> (904, 728, 100, 34));
    app.screenshot ("library", "the PRESET BANK page as the library manager opens");

    close (content);
}

TEST_F (LibraryWindow, ApplyingASlotSendsItsArrangementToTheInstrument)
{
    auto& content = open();
    auto& page = *content.getPresetBankPage();
    pressRow (page.getList(), 1);
    ASSERT_TRUE (app.pumpUntil ([&] { return page.getPreview().isVisible(); }));
    app.screenshot ("library", "slot 2 selected with its preview");

    // Only growth past this count shows that the click sent something; a check for a non-empty
    // list could be met by earlier messages.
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
    // The rename marks the list as changed, the state in which loading a bank asks about saving
    // first.
    EXPECT_TRUE (page.getList().modified);

    pressRow (page.getList(), 10);
    app.click (*page.button (Plugin_Bank::setCurrent));
    EXPECT_EQ (page.getDialog()->textField.getText(), "Untitled");
    // An emptied field confirmed with OK must not leave the slot without a name.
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
    // Queued without an extension: the page adds .fxp itself, as the next check shows, and .fxb
    // for the bank below.
    files.answers.add (folder.getChildFile ("slot3"));
    app.click (*page.button (Plugin_Bank::savePreset));
    ASSERT_TRUE (folder.getChildFile ("slot3.fxp").existsAsFile());

    files.answers.add (folder.getChildFile ("all"));
    app.click (*page.button (Plugin_Bank::saveBank));
    // A missing file has size 0, so this one check covers both that the bank was written and its
    // full length.
    ASSERT_EQ (folder.getChildFile ("all.fxb").getSize(), 19387);

    // A changed slot: loading a bank asks first; NO loads without saving.
    app.click (*page.button (Plugin_Bank::renameSlot));
    page.getDialog()->textField.setText ("Changed");
    answer (page.getDialog(), TextInputCont::okId);
    // This bank was saved before the rename, so it still holds "Rock" for slot index 2. Seeing
    // that name again shows that the load replaced "Changed".
    files.answers.add (folder.getChildFile ("all.fxb"));
    app.click (*page.button (Plugin_Bank::loadBank));
    EXPECT_EQ (page.getDialog()->title.getText(), "Save changes?");
    answer (page.getDialog(), TextInputCont::noId);
    EXPECT_EQ (slotName (2), "Rock");

    // The selected row is the target of the load. The preset came from slot index 2, so "Rock" at
    // index 5 shows that the name travels in the file.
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
    // Only one page exists at a time; a page reference taken before a switch must not be used
    // after it.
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

    // The new entry goes to the end, at index 3, while the selection stays on row 1. The rename
    // and delete below rely on that, as they press no row again.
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
    // The entries after the deleted one move up: "Rock" goes from index 2 to 1, and "Mine" from 3
    // to 2, where the reopened list is expected to have it.
    EXPECT_EQ (entryName (*list.getEntry (1)), "Rock");

    // Saved and loaded through the file dialog, then kept over a page switch and a reopen.
    const auto saved = app.home().home().getChildFile ("mine");
    files.answers.add (saved);
    app.click (*page.button (LibClass::save));
    ASSERT_TRUE (saved.withFileExtension ("zervaarrlib").existsAsFile());

    // Leaving the library page is enough to write the default library file; the window need not
    // close first.
    app.click (*content.button (Lib_Manager_Comp::presetBankPage));
    ASSERT_NE (content.getPresetBankPage(), nullptr);
    EXPECT_TRUE (Lib_Manager_Comp::defaultLibraryFile().existsAsFile());
    close (content);

    // The first window is gone by now, so the page has to be fetched again from the new content.
    auto& again = open();
    app.click (*again.button (Lib_Manager_Comp::libraryPage));
    auto& reopened = again.getLibraryPage()->getList();
    ASSERT_EQ (reopened.getNumEntries(), 3);
    EXPECT_EQ (entryName (*reopened.getEntry (2)), "Mine");
    close (again);
}

TEST_F (LibraryWindow, TheSettingsButtonBringsTheOpenWindowForward)
{
    auto& content = open();
    auto* window = app.mainComp().screen<Lib_Manager_Win>();
    // The library window lies over the caption bar; the main window is brought forward, as a
    // user would click it, to reach the button again.
    app.window().toFront (true);
    app.click (app.mainComp().getAppBar().settingsButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return window->isShowing() && content.pageName == "PRESET BANK"; }));
    // Leaves time for a second window to appear before the pointer comparison rules it out.
    app.pumpFor (200);
    EXPECT_EQ (app.mainComp().screen<Lib_Manager_Win>(), window);
    close (content);
}

TEST_F (LibraryWindow, TheHeaderStripMovesTheWindowAndTheRestDoesNot)
{
    auto& content = open();
    auto* window = app.mainComp().screen<Lib_Manager_Win>();
    const auto start = window->getPosition();

    // The strip covers y = 0 to 19; 19 and 20 are the two sides of its lower edge.
    app.moveMouse (content, { 500, 19 });
    EXPECT_EQ (content.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::DraggingHandCursor));
    app.moveMouse (content, { 500, 20 });
    EXPECT_EQ (content.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));

    // The pointer travels 40 right and 30 down, and the window must move by exactly that without
    // changing its width.
    app.drag (content, { 500, 19 }, { 540, 49 });
    ASSERT_TRUE (app.pumpUntil ([&] { return window->getPosition() == start + juce::Point<int> (40, 30); }));
    EXPECT_EQ (window->getWidth(), 1024);
    app.screenshot ("library", "the library manager moved by its header strip");

    const auto moved = window->getPosition();
    app.drag (content, { 500, 20 }, { 540, 60 });
    // No movement is expected, so there is no condition to wait for; the fixed time gives a wrong
    // move the chance to show.
    app.pumpFor (100);
    EXPECT_EQ (window->getPosition(), moved);
    close (content);
}

TEST_F (LibraryWindow, TheCloseToolClosesOnReleaseAndThePageSaves)
{
    auto& content = open();
    app.click (*content.button (Lib_Manager_Comp::libraryPage));
    ASSERT_NE (content.getLibraryPage(), nullptr);
    // The search is limited to the tools inside the library window's content.
    auto* tools = app.find<WinMovCan> ([&] (WinMovCan& t) { return content.isParentOf (&t); });
    ASSERT_NE (tools, nullptr);

    app.press (*tools, { 8, 10 });
    app.pumpFor (100);
    EXPECT_NE (app.mainComp().screen<Lib_Manager_Win>(), nullptr); // nothing happens before the release
    app.release (*tools, { 8, 10 });
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<Lib_Manager_Win>() == nullptr; }));
    // Closing by the tool saves just as a page switch does, without DONE. The window is already
    // gone, so the test ends without close().
    EXPECT_TRUE (Lib_Manager_Comp::defaultLibraryFile().existsAsFile());
}

TEST_F (LibraryWindow, TheListsScrollByTheirBarAndWheelAndNumberTheirPlaces)
{
    auto& content = open();
    auto& list = content.getPresetBankPage()->getList();
    ASSERT_EQ (list.getNumRows(), 64);
    ASSERT_TRUE (list.canScroll());

    app.wheel (list, { 100, 100 }, -3.0f);
    ASSERT_TRUE (app.pumpUntil ([&] { return list.scrollPosition == 1; }));
    // A press on the track below the thumb steps at once and repeats while held.
    app.press (list, { list.listWidth + 10, list.getHeight() - 10 });
    // The wheel left the list at 1, so reaching 5 takes the repeats of a held press, not just its
    // first step.
    ASSERT_TRUE (app.pumpUntil ([&] { return list.scrollPosition >= 5; }));
    app.release (list, { list.listWidth + 10, list.getHeight() - 10 });
    const auto stopped = list.scrollPosition;
    app.pumpFor (500);
    EXPECT_EQ (list.scrollPosition, stopped);

    // The thumb dragged past the end of the track shows the last rows.
    const auto travel = list.getHeight() - EntryList::thumbHeight;
    // Maps the scroll position onto the thumb's travel: 0 gives the top and the last position, 64
    // less the visible rows, gives the whole travel. Multiplying before the integer division keeps
    // the fraction from being cut to 0.
    const auto thumbTop = list.scrollPosition * travel / (64 - list.visibleRows());
    app.drag (list, { list.listWidth + 10, thumbTop + 20 }, { list.listWidth + 10, list.getHeight() + 200 });
    ASSERT_TRUE (app.pumpUntil ([&] { return list.scrollPosition == 64 - list.visibleRows(); }));
    pressRow (list, 0);
    // With the list at its end, the top visible row is entry 64 less the visible rows, not entry
    // 0.
    EXPECT_EQ (list.selectedEntry, 64 - list.visibleRows());
    app.screenshot ("library", "the slot list scrolled to its end, its top row selected");

    // A double click selects the row under it as well.
    app.doubleClickAt (list, { 40, 3 * 34 + 17 });
    ASSERT_TRUE (app.pumpUntil ([&] { return list.selectedEntry == 64 - list.visibleRows() + 3; }));
    close (content);
}

TEST_F (LibraryWindow, AnEntryOfAnotherModelPreviewsAsProgramZeroEverywhere)
{
    // The tag overwrites the first 19 of the 329 bytes and the rest stay 0x11, so program numbers
    // taken from this data would not come out as zero.
    std::vector<uint8_t> foreign (329, 0x11);
    const juce::String otherTag ("OtherModelSettings!");
    std::copy (otherTag.toRawUTF8(), otherTag.toRawUTF8() + otherTag.length(), foreign.begin());
    const auto image = ArrangementLibrary::writeLibrary (
        { ArrangementLibrary::makeEntry (U"Borrowed", foreign.data(), foreign.size()) });
    const auto file = app.home().home().getChildFile ("borrowed.zervaarrlib");
    ASSERT_TRUE (file.replaceWithData (image.data(), image.size()));

    auto& content = open();
    app.click (*content.button (Lib_Manager_Comp::libraryPage));
    auto& page = *content.getLibraryPage();
    files.answers.add (file);
    app.click (*page.button (LibClass::load));
    // Loading replaces the list instead of adding to it: one entry remains.
    ASSERT_TRUE (app.pumpUntil ([&] { return page.getList().getNumEntries() == 1; }));

    pressRow (page.getList(), 0);
    ASSERT_TRUE (app.pumpUntil ([&] { return page.getPreview().isVisible(); }));
    const auto& preview = page.getPreview();
    EXPECT_EQ (preview.title, "Borrowed");
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ (preview.numbers[c], "0000") << c;
    close (content);
}

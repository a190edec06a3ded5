/*
 * Runs the write dialog against the test instrument zerva and checks what it shows, stores and
 * reports. The fixture is also the dialog's screen listener: open() builds and shows a dialog, the
 * tests click its buttons, and screenEvent() records a closing word and deletes the dialog in the
 * same call. A reference from open() therefore dangles once heard has an entry, and from then on
 * the tests look at heard, the stored programs and the engine instead. A write finishes later than
 * the click that starts it, so the tests wait for its outcome with pumpUntil().
 */
#include "DialogTestSupport.h"

#include "midi_dialogs/WriteSnd.h"
#include "support/ScreenReports.h"
#include "widgets/MouseDriver.h"

// The write dialog as the main editor holds it: shown over a 1,024-pixel window, deleted on
// its first kind-26 or kind-13 word.
class WriteDialog : public DialogFixture,
                    public ScreenListener
{
protected:
    // The dialog was constructed on *engine, so it goes before the base fixture takes its own
    // objects down.
    void TearDown() override
    {
        dialog = nullptr;
        DialogFixture::TearDown();
    }

    // The returned reference is good only while this dialog is held. If one is already open, the
    // new one is constructed before the assignment deletes the old, so a test that wants them
    // strictly one after the other sets dialog to null first.
    WriteSnd& open (int type = WriteExchange::programObject, int number = 1)
    {
        dialog = std::make_unique<WriteSnd> (*engine, type, 0, number);
        dialog->setScreenListener (this);
        // Answers a menu without showing it: the item whose text equals menuAnswer is chosen and
        // its id returned. With no match the result stays 0, which is also what a JUCE menu gives
        // when it is dismissed.
        dialog->menuRunner = [this] (const juce::PopupMenu& menu)
        {
            ++menusShown;
            lastMenu.clear();
            int chosen = 0;
            for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            {
                lastMenu.add (it.getItem().text);
                if (it.getItem().text == menuAnswer)
                    chosen = it.getItem().itemID;
            }
            return chosen;
        };
        dialog->show (20, 1024 - 32);
        return *dialog;
    }

    void screenEvent (const ScreenEvent& event) override
    {
        // Counts words of all kinds, while heard takes just the two closing ones; a test can thus
        // tell that nothing at all was reported.
        ++reports;
        const int kind = ControlEvent::kind (event.word);
        if (kind == 26 || kind == 13)
        {
            // The word is stored before the dialog goes, because the tests read it after the
            // deletion.
            heard.push_back (event.word);
            dialog = nullptr; // the main editor deletes the dialog here
        }
    }

    // Both ends are included, so (4096, 4100) fills five numbers, each with 300 zero bytes.
    void takeUserSlots (int first, int last)
    {
        for (int number = first; number <= last; ++number)
            programs().replaceObject (number, juce::MemoryBlock (300, true));
    }

    std::unique_ptr<WriteSnd> dialog;
    std::vector<ControlEvent::Word> heard;
    int reports = 0;
    // Left empty, it stands for a dismissed menu.
    juce::String menuAnswer;
    juce::StringArray lastMenu;
    int menusShown = 0;
};

TEST_F (WriteDialog, TheFirstFreeUserNumberIsTheDefaultDestination)
{
    EXPECT_EQ (open().getDisplay().number, 4096);
    // 4096 to 4100 are now in use, so the first free number becomes 4101.
    takeUserSlots (4096, 4100);
    dialog = nullptr;
    auto& d = open();
    EXPECT_EQ (d.getDisplay().number, 4101);
    EXPECT_EQ (d.getGrid().selectedId, 4101);
    EXPECT_EQ (d.findButton (WriteSnd::writeId)->getBounds().getTopLeft(), juce::Point<int> (743, 464));
    EXPECT_EQ (d.getDisplay().getBounds(), juce::Rectangle<int> (119, 120, 216, 48));
    EXPECT_EQ (d.getGrid().getBounds(), juce::Rectangle<int> (429, 88, 274, 612));
    // The list with its 4-pixel frame ends inside the panel, which ends at 740.
    EXPECT_LE (d.getGrid().getBottom() + 4, 740);
}

TEST_F (WriteDialog, TheGridOffersOnlyNumbersTheInstrumentStores)
{
    for (const int type : { WriteExchange::programObject, WriteExchange::setupObject })
    {
        // The ids belong to the dialog just opened; the next pass replaces that dialog, so the
        // reference must not outlive the loop body.
        const auto& ids = open (type).getGrid().ids;
        ASSERT_FALSE (ids.isEmpty());
        EXPECT_EQ (ids.getFirst(), 4096) << type;
        EXPECT_EQ (ids.getLast(), 8191) << type;
        EXPECT_EQ (dialog->getGrid().rowCount, ids.size());
    }
}

TEST_F (WriteDialog, WritingProgram4101EndsWithItsKind26Event)
{
    // A 20-byte name followed by 3,000 bytes of data. The pattern repeats only after 256 bytes and
    // neighbours differ (5, 18, 31, ...), so a shifted or dropped byte shows in the comparison.
    Bytes edited (20 + 3000);
    for (size_t i = 0; i < edited.size(); ++i)
        edited[i] = (uint8_t) (i * 13 + 5);
    zerva.setObject (138, 77, edited);
    // Channel 0 plays object 77, which makes it the sound that the dialog writes.
    zerva.setChannelProgram (0, 77);
    takeUserSlots (4096, 4100);

    auto& d = open();
    d.openRenameBox (d.getDisplay().name);
    d.getRenameEditor()->setText ("My Sound");
    d.getRenameOk()->click();
    EXPECT_EQ (d.getDisplay().name, "My Sound");
    EXPECT_FALSE (d.isRenameBoxOpen());

    d.findButton (WriteSnd::writeId)->click();
    // A fast transfer may have closed the dialog before this condition is first tested, so null
    // also counts as progress, and it is tested before the pointer is used.
    ASSERT_TRUE (pumpUntil ([&] { return dialog == nullptr || dialog->getProgressPanel() != nullptr; }, 10000));
    ASSERT_TRUE (pumpUntil ([&] { return !heard.empty(); }, 10000));

    EXPECT_EQ (ControlEvent::kind (heard[0]), 26);
    EXPECT_EQ (ControlEvent::group (heard[0]), 11);
    EXPECT_EQ (ControlEvent::value (heard[0]), 4101);
    // Only the name may differ from the source: "My Sound" is 8 characters, padded with 12 blanks
    // to fill the 20 bytes, and the bytes from 20 on must arrive unchanged.
    auto expected = edited;
    const char* name = "My Sound            ";
    std::copy (name, name + 20, expected.begin());
    EXPECT_EQ (bytesOf (programs().extractObject (4101)), expected);
    EXPECT_FALSE (engine->transferFlag.load()) << "deleting the dialog ends transfer mode";
}

TEST_F (WriteDialog, AFailedWriteIsToldAndTheDialogStaysOpen)
{
    struct Case
    {
        // arrange runs before the dialog is opened, so the dialog meets the fault from its start.
        const char* what;
        std::function<void()> arrange;
        const char* text;
    };
    const Case cases[] = {
        { "the read-back finds no object", [this] { zerva.setChannelProgram (0, 5000); },
          WriteExchange::notStoredText },
        { "no MIDI output is open", [this] { engine->selectOutputPort (0); }, WriteExchange::noOutputText },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // 4096 is the destination here, since no user number has been taken.
        zerva.refuseObject (138, 4096, 0);
        c.arrange();
        auto& d = open();
        d.findButton (WriteSnd::writeId)->click();
        ASSERT_TRUE (pumpUntil ([&] { return d.getMessageText() == c.text; }, 10000)) << d.getMessageText();
        EXPECT_TRUE (heard.empty());
        // Reports still under way are delivered first; otherwise a count of 0 could just mean that
        // none had arrived yet.
        ASSERT_TRUE (deliverPendingReports());
        EXPECT_EQ (reports, 0);
        EXPECT_EQ (d.getProgressPanel(), nullptr);
        EXPECT_FALSE (engine->transferFlag.load());
        dialog = nullptr;
        // One case deselects the output port, so the ports are opened again for the next case,
        // after its dialog has gone.
        openZervaPorts();
    }
}

TEST_F (WriteDialog, CancelDuringTheReadBackClosesTheDialogAndEndsTransferMode)
{
    // Slow replies keep the read-back going long enough for the progress panel to be seen and
    // Cancel to be clicked.
    zerva.setReplyDelay (300);
    auto& d = open();
    d.findButton (WriteSnd::writeId)->click();
    ASSERT_TRUE (pumpUntil ([&] { return d.getProgressPanel() != nullptr; }, 10000));
    // Checked as set here, so that the cleared flag below is known to come from the cancel.
    EXPECT_TRUE (engine->transferFlag.load());
    EXPECT_TRUE (d.getProgressPanel()->isBareForm());

    d.findButton (WriteSnd::cancelId)->click();
    ASSERT_TRUE (pumpUntil ([&] { return !heard.empty(); }));
    EXPECT_EQ (ControlEvent::kind (heard[0]), 13);
    EXPECT_FALSE (engine->transferFlag.load());
    // Waits longer than the reply delay of 300, so that a reply already on its way falls due
    // inside this test.
    pumpFor (400); // late replies meet no dialog
}

TEST_F (WriteDialog, CategoryMenusSetTheDisplayAndSubCategoriesFollowTheCategory)
{
    auto& d = open();
    // The item's text is "12" and category 12 is expected, so an item's id is the category number
    // itself.
    menuAnswer = "12";
    d.showCategoryMenu();
    EXPECT_EQ (lastMenu.size(), 20);
    EXPECT_EQ (lastMenu[0], "PIANO");
    EXPECT_EQ (d.getDisplay().category, 12);
    EXPECT_EQ (d.getDisplay().text2, "12");

    // These categories have no sub-categories, so no menu may be run at all; an empty one would
    // still raise the count.
    for (const int category : { 6, 7, 10, 12, 20 })
    {
        d.getDisplay().category = category;
        const int before = menusShown;
        d.showSubCategoryMenu();
        EXPECT_EQ (menusShown, before) << category;
    }

    d.getDisplay().category = 4;
    menuAnswer = "Vox";
    d.findButton (WriteSnd::subCategoryId)->click();
    EXPECT_EQ (lastMenu.joinIntoString ("|"), "B3|Farsifa|Vox|Pipe");
    // Sub-categories count from 1: "Vox" is the third item.
    EXPECT_EQ (d.getDisplay().subCategory, 3);

    menuAnswer = {};
    d.showCategoryMenu();
    EXPECT_EQ (d.getDisplay().category, 4) << "a dismissed menu changes nothing";
}

TEST_F (WriteDialog, ASetupWriteHasNoCategoryChoice)
{
    auto& d = open (WriteExchange::setupObject);
    EXPECT_EQ (d.findButton (WriteSnd::categoryId), nullptr);
    EXPECT_EQ (d.findButton (WriteSnd::subCategoryId), nullptr);
    MouseDriver::press (d.getDisplay(), 150, 10);
    // Gives a menu that opens after the press time to be counted.
    pumpFor (50);
    EXPECT_EQ (menusShown, 0);
}

TEST_F (WriteDialog, TheRenameBoxTakesSixteenCharactersAndCancelKeepsTheName)
{
    auto& d = open();
    d.getDisplay().name = "Original";
    d.findButton (WriteSnd::renameId)->click();
    ASSERT_TRUE (d.isRenameBoxOpen());
    d.findButton (WriteSnd::renameId)->click(); // one box only
    // Nine children with one box open; a second box would raise the number.
    EXPECT_EQ (d.getNumChildComponents(), 1 + 5 + 3);

    auto& editor = *d.getRenameEditor();
    editor.setText ({});
    // insertTextAtCaret() passes the text through the editor's input filter as typing does, which
    // setText() does not. Of the 17 letters the last is dropped.
    editor.insertTextAtCaret ("ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ (editor.getText(), "ABCDEFGHIJKLMNOP");
    d.getRenameCancel()->click();
    EXPECT_EQ (d.getDisplay().name, "Original");

    d.openRenameBox ("Original");
    d.getRenameEditor()->setText ({});
    // An empty name is accepted, not taken as a cancel.
    d.getRenameOk()->click();
    EXPECT_EQ (d.getDisplay().name, "");
    pumpFor (20); // the closed boxes go
}

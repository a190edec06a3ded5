/*
 * Drives the whole window as a user would and checks the result at simulated devices and in the
 * local program bank. The fixture opens the port panel, answers its menus by entry text, types
 * into fields and builds program records that can be compared byte for byte. One test moves both
 * ports to a second interface and reads the saved choice back, one fetches two programs over the
 * receive window, and one renames and stores a program from the editor. Each takes a mark just
 * before the action under test, so that only messages sent after it are judged, and pumps events
 * until the expected state appears.
 */
#include "WindowFlow.h"

#include "midi/PortsFile.h"
#include "midi_dialogs/MIDI_Setup.h"
#include "midi_dialogs/ProgBar.h"
#include "midi_dialogs/RecTrn.h"
#include "midi_dialogs/WriteSnd.h"
#include "model/FileLocations.h"
#include "model/ObjStore.h"
#include "model/QorClass.h"
#include "program_editor/ProgramEdit.h"

// The port panel behind the MIDI tab, the receive window behind its RECEIVE DATA, and the
// write dialog that a program editor asks for: each driven through its real buttons and
// menus, with what the instrument received checked byte for byte.
class PortsAndTransfers : public WindowFlow
{
protected:
    // These texts serve three times: as the device's port names, as the menu entries to match, and
    // as the names expected in the saved file.
    static constexpr const char* secondIn = "Interface Port 2 In";
    static constexpr const char* secondOut = "Interface Port 2 Out";

    // The panel has to exist as soon as the tab click returns; only its appearance is waited for.
    // The checks are EXPECT because ASSERT needs a void function, and this one returns a
    // reference.
    MIDI_Setup& openPortPanel()
    {
        clickTab (AppBar::midiTab);
        auto* panel = app.mainComp().screen<MIDI_Setup>();
        EXPECT_NE (panel, nullptr);
        EXPECT_TRUE (app.pumpUntil ([&] { return panel != nullptr && panel->isShowing(); }));
        return *panel;
    }

    // The user's pick in the next port menu: the entry with this text.
    static MenuRunner pick (const juce::String& entry)
    {
        // The entry is captured by copy, since the runner is kept by the panel and called after
        // this method has returned.
        return [entry] (const juce::PopupMenu& menu)
        {
            // The iterator starts before the first item, so next() must succeed before getItem()
            // is read.
            for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
                if (it.getItem().text == entry)
                    return it.getItem().itemID;
            // JUCE reports 0 for a menu left without a choice, so a missing entry leaves the ports
            // as they were and the waits after the click fail.
            return 0;
        };
    }

    // Selects a text field's whole text and types over it, as a user does.
    void typeInto (juce::Component& field, const juce::String& text)
    {
        // The click comes first because the key presses go to the focused field.
        app.click (field);
        app.pressKey (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));
        app.type (text);
    }

    ObjStore& programs() { return app.engine().qor.programBank->store; }

    // Copies the stored object out of the temporary block, so the result can be compared with ==
    // against a record or against what the instrument holds.
    Bytes localProgram (int number)
    {
        const auto block = programs().extractObject (number);
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return Bytes (data, data + block.getSize());
    }

    // A program record of the given data size after its 20-byte name, unlike any factory one.
    static Bytes programRecord (const juce::String& name, size_t dataSize, uint8_t seed)
    {
        // Each byte is its index times 41 plus the seed, modulo 256: with seed 3, byte 20 is 823 -
        // 768 = 55. Different seeds therefore give different contents, and a shifted or truncated
        // transfer does not compare equal.
        Bytes record (20 + dataSize);
        for (size_t i = 0; i < record.size(); ++i)
            record[i] = (uint8_t) (i * 41 + seed);
        // The padding guarantees 20 readable characters for the loop; of a longer name only the
        // first 20 are used.
        const auto padded = name.paddedRight (' ', 20);
        for (int i = 0; i < 20; ++i)
            record[(size_t) i] = (uint8_t) padded[i];
        return record;
    }

    // Matches a whole message as hex text, wherever it stands among those received; neither order
    // nor number of occurrences is checked.
    static bool received (const SimulatedZerva& device, const juce::String& message)
    {
        for (const auto& m : device.received())
            if (hexOf (m) == message)
                return true;
        return false;
    }
};

TEST_F (PortsAndTransfers, APortChosenInThePanelIsSavedByOkAndAskedWhoItIs)
{
    // The second interface is added before the program starts, and the reference is kept for its
    // port ids and its received messages.
    auto& second = app.addDevice ({ secondIn, secondOut });
    startInProgramMode();
    ASSERT_TRUE (waitUntilInputListens());

    // Marked before the tab click, so an identity request sent during the start cannot pass for
    // the one that opening sends.
    const auto from = mark();
    auto& panel = openPortPanel();
    EXPECT_TRUE (waitForAllSince (from, { WholeWindowHarness::identityRequest })) << "opening asks the instrument";
    EXPECT_TRUE (app.pumpUntil ([&] { return panel.statusLabel.text.endsWith ("ON-LINE"); })) << panel.statusLabel.text;
    EXPECT_TRUE (panel.inputLamp);
    EXPECT_TRUE (panel.outputLamp);
    EXPECT_EQ (panel.inputNames[panel.selectedInput], WholeWindowHarness::instrumentPorts);
    EXPECT_FALSE (panel.receiveButton.getText().isEmpty());
    app.screenshot ("ports", "MIDI: the port panel on the instrument's ports");

    // A press in the input row, then in the output row, and the user's pick in each menu.
    panel.menuRunner = pick (secondIn);
    app.clickAt (panel, { 500, 240 });
    // The port changes at the pick, before OK is pressed: the new input is open once and the
    // instrument's input is closed.
    EXPECT_TRUE (app.pumpUntil ([&] { return app.devices().openInputCount (second.inputId) == 1; }));
    EXPECT_EQ (app.devices().openInputCount (app.instrument().inputId), 0);
    panel.menuRunner = pick (secondOut);
    app.clickAt (panel, { 500, 330 });
    EXPECT_TRUE (app.pumpUntil ([&] { return app.devices().openOutputCount (second.outputId) == 1; }));
    EXPECT_EQ (panel.inputNames[panel.selectedInput], secondIn);
    EXPECT_EQ (panel.outputNames[panel.selectedOutput], secondOut);
    app.screenshot ("ports", "the second interface chosen for input and output");

    app.click (panel.okButton);
    EXPECT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<MIDI_Setup>() == nullptr; }));
    EXPECT_FALSE (app.mainComp().isOpen (ScreenCode::midiSetup));
    EXPECT_TRUE (app.pumpUntil ([&] { return received (second, WholeWindowHarness::identityRequest); }))
        << "OK asks the new ports who is there";
    // Read only after the panel has gone, since OK is what saves the choice. The optional is
    // checked before the names are used.
    juce::MemoryBlock saved;
    ASSERT_TRUE (portsFile().loadFileAsData (saved));
    const auto names = PortsFile::decode (saved);
    ASSERT_TRUE (names.has_value());
    EXPECT_EQ (names->input, secondIn);
    EXPECT_EQ (names->output, secondOut);
    EXPECT_TRUE (app.pumpUntil ([&] { return footerText().endsWith ("ON-LINE"); }));
}

TEST_F (PortsAndTransfers, ReceiveDataFetchesARangeOfProgramsAndCloseEndsIt)
{
    // Two records of unequal length, 2420 and 720 bytes with their names, so that a mix-up of the
    // two objects or a wrong length shows.
    const auto first = programRecord ("Received One", 2400, 3);
    const auto second = programRecord ("Received Two", 700, 9);
    app.instrument().setObject (138, 4096, first);
    app.instrument().setObject (138, 4097, second);
    startInProgramMode();
    ASSERT_TRUE (waitUntilInputListens());

    auto& panel = openPortPanel();
    app.click (panel.receiveButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<RecTrn>() != nullptr; }));
    EXPECT_EQ (app.mainComp().screen<MIDI_Setup>(), nullptr) << "RECEIVE DATA closes the port panel first";
    auto& window = *app.mainComp().screen<RecTrn>();
    EXPECT_TRUE (window.isShowing());
    // The window starts 64 down yet has the main component's full height, so its lower edge lies
    // 64 below the main component's.
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (0, 64, app.mainComp().getWidth(), app.mainComp().getHeight()));
    app.screenshot ("ports", "RECEIVE DATA: the receive window");

    // While it is open the tabs do nothing.
    clickTab (AppBar::mixerTab);
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
    // reaction time to show.
    app.pumpFor (50);
    EXPECT_EQ (app.mainComp().screen<RecTrn>(), &window);
    EXPECT_TRUE (app.mainComp().isOpen (ScreenCode::programSelector)) << "MIXER would have closed the selector";

    auto* programsButton = button ("Programs");
    ASSERT_NE (programsButton, nullptr);
    app.click (*programsButton);
    auto* dialog = window.getDialog();
    ASSERT_NE (dialog, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return dialog->isShowing(); }));
    typeInto (dialog->getFromField(), "4096");
    typeInto (dialog->getToField(), "4097");
    EXPECT_EQ (dialog->getFromField().getText(), "4096");
    EXPECT_EQ (dialog->getToField().getText(), "4097");
    app.screenshot ("ports", "the range 4096 to 4097 typed into the receive dialog");

    // Taken after the range is typed and right before the start button, so the messages searched
    // below belong to this transfer.
    const auto from = mark();
    app.click (dialog->getStartButton());
    // Both programs must match in full, name included, before the test goes on; the first alone
    // would not show that the range was followed to its end.
    ASSERT_TRUE (app.pumpUntil ([&] { return localProgram (4096) == first && localProgram (4097) == second; }, 20000));
    // The first object asked for, as the instrument reads it: program 4096.
    EXPECT_TRUE (sentSince (from).contains ("F0074603005A20000A010020F7")) << sentSince (from).joinIntoString (" ");
    EXPECT_TRUE (app.pumpUntil ([&] { return window.getCloseButton().isShowing(); }, 10000))
        << "CLOSE comes back at the end of the transfer";
    app.screenshot ("ports", "after receiving programs 4096 and 4097");

    app.click (window.getCloseButton());
    EXPECT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<RecTrn>() == nullptr; }));
    EXPECT_FALSE (app.mainComp().isOpen (ScreenCode::receiveWindow));
    EXPECT_FALSE (app.engine().transferFlag.load());
}

TEST_F (PortsAndTransfers, AWriteAskedByTheProgramEditorIsStoredAndReadBack)
{
    startInProgramMode();
    ASSERT_TRUE (waitUntilInputListens());
    auto& main = app.mainComp();
    // The program editor of channel 1, as the selector opens it.
    main.openScreen (ScreenCode::programEditor, { 0, 0 });
    ASSERT_NE (main.screen<ProgramEdit>(), nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<ProgramEdit>()->isShowing(); }));

    auto* write = button ("WRITE");
    ASSERT_NE (write, nullptr);
    app.click (*write);
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<WriteSnd>() != nullptr && main.screen<WriteSnd>()->isShowing(); }));
    // This reference is valid only while the dialog exists; after the wait for the screen to
    // become null it must not be used.
    auto& dialog = *main.screen<WriteSnd>();
    EXPECT_TRUE (app.pumpUntil ([&] { return dialog.getDisplay().number == 4096; })) << "the first free user number";
    // The grid's bottom is in the dialog's coordinates, so the dialog's own top is added before
    // comparing with the main height.
    EXPECT_LE (dialog.getY() + dialog.getGrid().getBottom(), main.getHeight()) << "the list ends inside the window";
    app.screenshot ("write", "WRITE in the program editor: the write dialog");

    // The rename editor is looked up after this click, which brings it up.
    app.click (*dialog.findButton (WriteSnd::renameId));
    ASSERT_NE (dialog.getRenameEditor(), nullptr);
    typeInto (*dialog.getRenameEditor(), "Window Sound");
    app.screenshot ("write", "the new name typed into the rename box");
    app.click (*dialog.getRenameOk());
    EXPECT_EQ (dialog.getDisplay().name, "Window Sound");

    // Marked after the rename, because the store request is expected to be the very first message,
    // sent[0].
    const auto from = mark();
    app.click (*dialog.findButton (WriteSnd::writeId));
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<WriteSnd>() == nullptr; }, 20000))
        << "the dialog goes once the read-back has ended";
    const auto sent = sentSince (from);
    // The store request with number 4096, part 0 and the 16-character name, then the read-back
    // of the object stored there.
    const auto name =
        hexOf (Bytes ({ 'W', 'i', 'n', 'd', 'o', 'w', ' ', 'S', 'o', 'u', 'n', 'd', ' ', ' ', ' ', ' ' }));
    // The number goes out here with its upper seven bits first: 20 00 is 32 * 128 + 0 = 4096.
    EXPECT_EQ (sent[0], "F00746030002200000000011" + name + "0000F7") << sent.joinIntoString (" ");
    // The read-back has the lower seven bits first: 0A 01 is 10 + 1 * 128 = 138, the object type,
    // and 00 20 is 0 + 32 * 128 = 4096.
    EXPECT_TRUE (sent.contains ("F0074603005A20000A010020F7")) << sent.joinIntoString (" ");

    // The instrument's own record is the reference, so the comparison proves the read-back and not
    // just a local copy of what was sent.
    const auto stored = app.instrument().objectRecord (138, 4096);
    ASSERT_TRUE (stored.has_value());
    EXPECT_EQ (localProgram (4096), *stored) << "the local bank holds what the instrument stored";
    // The name is padded with spaces, which have to go before the comparison.
    EXPECT_EQ (programs().objectName (4096).trimEnd(), "Window Sound");
    EXPECT_FALSE (main.isOpen (ScreenCode::programEditor)) << "a finished program write closes the editor";
    EXPECT_FALSE (app.engine().transferFlag.load());
    app.screenshot ("write", "after the write: the program selector on the user bank");
}

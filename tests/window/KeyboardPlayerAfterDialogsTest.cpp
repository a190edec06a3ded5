// The computer keyboard plays the instrument again as soon as a dialog whose text field held the
// keys has closed, with no click in the window first.
#include "WindowFlow.h"

#include "app/MainComp.h"
#include "library/Lib_Manager_Comp.h"
#include "library/Plugin_Bank.h"
#include "midi_dialogs/WriteSnd.h"

class KeyboardPlayerAfterDialogs : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
        app.pumpFor (300); // the window system's late focus events come first
    }

    // EDIT in the program selector, then WRITE in the editor it opened.
    WriteSnd* openWriteDialog()
    {
        auto& main = app.mainComp();
        auto* edit = button ("EDIT");
        EXPECT_NE (edit, nullptr);
        if (edit == nullptr)
            return nullptr;
        app.click (*edit);
        EXPECT_TRUE (app.pumpUntil ([&] { return button ("WRITE") != nullptr; }, 8000)) << "an editor with WRITE";
        app.pumpFor (500); // the editor's own requests settle
        auto* write = button ("WRITE");
        if (write == nullptr)
            return nullptr;
        app.click (*write);
        EXPECT_TRUE (
            app.pumpUntil ([&] { return main.screen<WriteSnd>() != nullptr && main.screen<WriteSnd>()->isShowing(); }));
        return main.screen<WriteSnd>();
    }

    // Z, as the window system delivers it, must reach the instrument as a note-on.
    void expectZPlays()
    {
        const int channel = app.engine().currentChannel.load();
        auto& player = app.mainComp().getFooter().keyPlayer;
        const auto from = mark();
        app.pressKey (juce::KeyPress ((int) 'z'));
        const Bytes noteOn{ (uint8_t) (0x90 | (channel - 1)), (uint8_t) player.baseNote, (uint8_t) player.velocity };
        EXPECT_TRUE (app.waitForSent (noteOn, 1000)) << "Z played nothing; the focus is on " << focusedName()
                                                     << "; sent: " << sentSince (from).joinIntoString (" ");
        if (auto* peer = app.window().getPeer())
            peer->handleKeyUpOrDown (false);
        app.pumpFor (20);
    }

    static juce::String focusedName()
    {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        if (focused == nullptr)
            return "nothing";
        return juce::String (typeid (*focused).name()) + " \"" + focused->getName() + "\"";
    }
};

TEST_F (KeyboardPlayerAfterDialogs, TheKeysPlayAfterTheWriteDialogsNameFieldWent)
{
    // How the name field goes: its own Cancel or OK (the dialog stays), or the dialog's CANCEL
    // with the field still open.
    struct Way
    {
        const char* button;
        bool dialogCloses;
    };
    const Way ways[] = { { "Cancel", false }, { "OK", false }, { "CANCEL", true } };

    auto* dialog = openWriteDialog();
    ASSERT_NE (dialog, nullptr);
    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.button);
        auto* rename = button ("RENAME");
        ASSERT_NE (rename, nullptr);
        app.click (*rename);
        ASSERT_TRUE (app.pumpUntil (
            []
            { return dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr; }))
            << "the name field takes the keys";
        // The name may be as long as a name may be: two letters go, two come in their place.
        app.pressKey (juce::KeyPress (juce::KeyPress::backspaceKey));
        app.pressKey (juce::KeyPress (juce::KeyPress::backspaceKey));
        app.type ("zx");
        // What was typed went into the field, not to the instrument.
        auto* field = dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent());
        ASSERT_NE (field, nullptr);
        EXPECT_TRUE (field->getText().endsWith ("zx")) << field->getText();

        auto* close = button (way.button);
        ASSERT_NE (close, nullptr);
        app.click (*close);
        if (way.dialogCloses)
        {
            ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<WriteSnd>() == nullptr; }));
        }
        app.pumpFor (300);

        expectZPlays();
    }
    app.screenshot ("keyboard player", "the keys play after the write dialog closed");
}

TEST_F (KeyboardPlayerAfterDialogs, TheKeysPlayAfterTheLibraryWindowClosedFromItsNameField)
{
    app.click (app.mainComp().getAppBar().settingsButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<Lib_Manager_Win>() != nullptr; }));
    auto& content = *app.mainComp().screen<Lib_Manager_Win>()->getContent();
    app.pumpFor (100);
    auto* page = content.getPresetBankPage();
    ASSERT_NE (page, nullptr);
    app.clickAt (page->getList(), { 40, 17 });
    app.click (*page->button (Plugin_Bank::renameSlot));
    ASSERT_NE (page->getDialog(), nullptr);
    auto& field = page->getDialog()->textField;
    app.click (field);
    ASSERT_TRUE (app.pumpUntil ([&] { return field.hasKeyboardFocus (false); })) << "the name field takes the keys";
    app.type ("zx");
    EXPECT_TRUE (field.getText().endsWith ("zx")) << field.getText();
    app.click (page->getDialog()->cancelButton);

    app.click (*content.button (Lib_Manager_Comp::done));
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<Lib_Manager_Win>() == nullptr; }));
    app.pumpFor (300);

    expectZPlays();
    app.screenshot ("keyboard player", "the keys play after the library window closed");
}

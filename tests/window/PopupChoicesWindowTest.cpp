#include "WindowFlow.h"

#include "library/FileMan.h"
#include "library/Lib_Manager_Comp.h"
#include "library/Plugin_Bank.h"
#include "midi_dialogs/MIDI_Setup.h"
#include "widgets/ChoiceMenu.h"

// Menus and question boxes as the player meets them: the real pop-up menu and the real box on
// the screen, answered with the mouse, while the program goes on running under them.
class PopupChoices : public WindowFlow
{
protected:
    // The showing menu item with this text, in a menu window of its own.
    juce::Component* menuItem (const juce::String& text)
    {
        return app.find<juce::Component> (
            [&] (juce::Component& c)
            {
                auto* handler = c.getAccessibilityHandler();
                return handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem &&
                       handler->getTitle() == text;
            });
    }

    // The showing button of a question box with this text.
    juce::TextButton* boxButton (const juce::String& text)
    {
        return app.find<juce::TextButton> (
            [&] (juce::TextButton& b)
            { return b.getButtonText() == text && b.findParentComponentOfClass<juce::AlertWindow>() != nullptr; });
    }

    // A menu takes a release in its first moments for the end of the press that opened it; the
    // player's next click comes later than that.
    void waitAsThePlayerDoes() { app.pumpFor (300); }
};

TEST_F (PopupChoices, APortIsPickedFromTheRealMenuWithTheMouse)
{
    static constexpr const char* secondIn = "Interface Port 2 In";
    auto& second = app.addDevice ({ secondIn, "Interface Port 2 Out" });
    startInProgramMode();
    clickTab (AppBar::midiTab);
    auto* panel = app.mainComp().screen<MIDI_Setup>();
    ASSERT_NE (panel, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel->isShowing(); }));
    ASSERT_FALSE (panel->menuRunner) << "the real menu";

    // The press in the input row returns with the menu on the screen; the program runs on.
    app.clickAt (*panel, { 500, 240 });
    ASSERT_TRUE (app.pumpUntil ([&] { return menuItem (secondIn) != nullptr; }));
    EXPECT_NE (menuItem (WholeWindowHarness::instrumentPorts), nullptr);
    EXPECT_NE (menuItem ("NONE"), nullptr);
    EXPECT_EQ (app.devices().openInputCount (second.inputId), 0) << "nothing chosen while the menu shows";
    app.screenshot ("popup choices", "the input port menu open over the port panel");

    waitAsThePlayerDoes();
    app.click (*menuItem (secondIn));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.devices().openInputCount (second.inputId) == 1; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return menuItem (secondIn) == nullptr; })) << "the menu went";
    EXPECT_EQ (panel->inputNames[panel->selectedInput], secondIn);
    EXPECT_EQ (app.devices().openInputCount (app.instrument().inputId), 0);
    app.screenshot ("popup choices", "the second interface picked from the real menu");

    // A click beside the menu dismisses it and changes nothing.
    app.clickAt (*panel, { 500, 240 });
    ASSERT_TRUE (app.pumpUntil ([&] { return menuItem (secondIn) != nullptr; }));
    waitAsThePlayerDoes();
    app.clickAt (*panel, { 20, 20 });
    EXPECT_TRUE (app.pumpUntil ([&] { return menuItem (secondIn) == nullptr; }));
    EXPECT_EQ (panel->inputNames[panel->selectedInput], secondIn);
    EXPECT_EQ (app.devices().openInputCount (second.inputId), 1);
}

TEST_F (PopupChoices, AnExistingBankFileIsReplacedOnlyWhenTheBoxSaysSo)
{
    // Answers the file chooser with a name typed without its extension; the question about the
    // file under the extended name is the program's own box.
    struct TypedNameDialog final : FileDialog
    {
        juce::File typed;
        void chooseFile (const FileDialogRequest&, std::function<void (const juce::File&)> done) override
        {
            done (typed);
        }
    } dialog;
    const FileMan::ScopedDialog useDialog (dialog);
    const auto existing = app.home().home().getChildFile ("mine.fxb");
    ASSERT_TRUE (existing.replaceWithText ("keep me"));
    dialog.typed = app.home().home().getChildFile ("mine");

    startInProgramMode();
    app.click (app.mainComp().getAppBar().settingsButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<Lib_Manager_Win>() != nullptr; }));
    auto& content = *app.mainComp().screen<Lib_Manager_Win>()->getContent();
    auto* page = content.getPresetBankPage();
    ASSERT_NE (page, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return page->isShowing(); }));

    app.click (*page->button (Plugin_Bank::saveBank));
    ASSERT_TRUE (app.pumpUntil ([&] { return boxButton ("Replace") != nullptr; }));
    auto* box = boxButton ("Replace")->findParentComponentOfClass<juce::AlertWindow>();
    EXPECT_EQ (box->getName(), "File exists");
    EXPECT_EQ (existing.loadFileAsString(), "keep me") << "nothing written while the box asks";
    app.screenshot ("popup choices", "the box asking before a bank file is replaced");

    app.click (*boxButton ("Cancel"));
    EXPECT_TRUE (app.pumpUntil ([&] { return boxButton ("Cancel") == nullptr; }));
    EXPECT_EQ (existing.loadFileAsString(), "keep me") << "Cancel keeps the file";

    app.click (*page->button (Plugin_Bank::saveBank));
    ASSERT_TRUE (app.pumpUntil ([&] { return boxButton ("Replace") != nullptr; }));
    app.click (*boxButton ("Replace"));
    EXPECT_TRUE (app.pumpUntil ([&] { return existing.getSize() == 19387; })) << "the whole bank written";
    EXPECT_EQ (boxButton ("Replace"), nullptr);
    app.screenshot ("popup choices", "the bank written over the file after Replace");
}

TEST_F (PopupChoices, AMenuWhoseAskerWentAnswersNobody)
{
    startInProgramMode();
    bool answered = false;
    auto asker = std::make_unique<juce::Component>();
    app.mainComp().addAndMakeVisible (*asker);
    juce::PopupMenu menu;
    menu.addItem (1, "One");
    showChoiceMenu (*asker, menu, juce::PopupMenu::Options().withTargetComponent (&app.mainComp()), nullptr,
                    [&] (int) { answered = true; });
    ASSERT_TRUE (app.pumpUntil ([&] { return menuItem ("One") != nullptr; }));

    asker = nullptr;
    juce::PopupMenu::dismissAllActiveMenus();
    EXPECT_TRUE (app.pumpUntil ([&] { return menuItem ("One") == nullptr; }));
    EXPECT_TRUE (app.waitUntilNothingIsModal());
    EXPECT_FALSE (answered);
}

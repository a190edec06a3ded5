// Where the write dialog puts its display, its list of destinations and its buttons, reached as
// the player reaches it: EDIT in a selector, then WRITE in the editor.
#include "WindowFlow.h"

#include "app/MainComp.h"
#include "format/ObjTypeCode.h"
#include "midi_dialogs/WriteSnd.h"

namespace
{
    struct WriteRequest
    {
        const char* name;
        int tab; // the caption bar's tab whose selector offers EDIT
        bool program;
    };

    const WriteRequest programWrite{ "a program", AppBar::programTab, true };
    const WriteRequest setupWrite{ "a setup", AppBar::multiTab, false };

    struct Place
    {
        int id;
        int x; // from the margin that centres the content
        int y, width, height;
        bool programsOnly;
    };

    const Place buttonPlaces[] = {
        { WriteSnd::writeId, 474, 464, 80, 36, false },       { WriteSnd::cancelId, 474, 414, 80, 36, false },
        { WriteSnd::renameId, -136, 228, 76, 36, false },     { WriteSnd::categoryId, -26, 228, 106, 36, true },
        { WriteSnd::subCategoryId, -26, 268, 106, 36, true },
    };
} // namespace

class WriteDialogLayout : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    // EDIT in the tab's selector, then WRITE in the editor it opened.
    WriteSnd* openFrom (const WriteRequest& request)
    {
        auto& main = app.mainComp();
        if (!tab (request.tab).isLit())
        {
            clickTab (request.tab);
            EXPECT_TRUE (waitUntilInputListens());
            app.pumpFor (300);
        }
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

    void expectInPlace (const WriteRequest& request)
    {
        auto* dialog = openFrom (request);
        ASSERT_NE (dialog, nullptr);
        const int contentWidth = app.mainComp().getWidth() - 32;
        const int m = (contentWidth - 274 - 80 - 100) / 2;
        EXPECT_EQ (dialog->getBounds().toString(), juce::Rectangle<int> (16, 0, contentWidth, 768).toString());

        EXPECT_EQ (dialog->getDisplay().getBounds().toString(),
                   juce::Rectangle<int> (m - 150, 120, 216, 48).toString());
        EXPECT_EQ (dialog->getGrid().getBounds().toString(), juce::Rectangle<int> (m + 160, 88, 274, 612).toString());
        for (const auto& place : buttonPlaces)
        {
            auto* b = dialog->findButton (place.id);
            if (place.programsOnly && !request.program)
            {
                EXPECT_EQ (b, nullptr) << place.id;
                continue;
            }
            ASSERT_NE (b, nullptr) << place.id;
            EXPECT_EQ (b->getBounds().toString(),
                       juce::Rectangle<int> (m + place.x, place.y, place.width, place.height).toString())
                << b->getText();
        }
        app.screenshot ("write", juce::String ("WRITE for ") + request.name + ": display, list and buttons in place");

        // RENAME puts its box over the display.
        app.click (*dialog->findButton (WriteSnd::renameId));
        ASSERT_TRUE (dialog->isRenameBoxOpen());
        auto* box = dialog->getRenameEditor()->getParentComponent();
        EXPECT_EQ (box->getBounds().toString(), juce::Rectangle<int> (m - 150, 130, 216, 43).toString());
        app.screenshot ("write", juce::String ("WRITE for ") + request.name + ": RENAME over the display");
    }
};

TEST_F (WriteDialogLayout, AProgramWriteShowsDisplayListAndFiveButtonsInPlace) { expectInPlace (programWrite); }

TEST_F (WriteDialogLayout, ASetupWriteShowsDisplayListAndThreeButtonsInPlace) { expectInPlace (setupWrite); }

// The line that tells the read-back and a failure has a place of its own: inside the dialog's
// panel, clear of the destination list, the display and every button, its text on one line.
TEST_F (WriteDialogLayout, TheStatusLineStandsClearOfTheListAndTheButtons)
{
    auto* dialog = openFrom (programWrite);
    ASSERT_NE (dialog, nullptr);
    const int number = dialog->getDisplay().number;
    const auto expectClear = [&] (const juce::String& state)
    {
        SCOPED_TRACE (state.toStdString());
        const auto& line = dialog->getMessageLine();
        const auto bounds = line.getBounds();
        EXPECT_TRUE (line.isShowing());
        EXPECT_FALSE (bounds.intersects (dialog->getGrid().getBounds()))
            << bounds.toString() << " over the list at " << dialog->getGrid().getBounds().toString();
        // The dialog's framed panel, inside its bounds.
        const juce::Rectangle<int> panel (50, 50, dialog->getWidth() - 100, 690);
        EXPECT_TRUE (dialog->getLocalBounds().contains (bounds)) << bounds.toString();
        EXPECT_TRUE (panel.contains (bounds)) << bounds.toString();
        EXPECT_FALSE (bounds.intersects (dialog->getDisplay().getBounds()));
        for (const auto& place : buttonPlaces)
        {
            if (auto* b = dialog->findButton (place.id))
            {
                EXPECT_FALSE (bounds.intersects (b->getBounds())) << b->getText();
            }
        }
        if (auto* progress = dialog->getProgressPanel())
        {
            EXPECT_FALSE (bounds.intersects (progress->getBounds()));
        }
        EXPECT_LE (line.getFont().getStringWidthFloat (line.getText()), (float) bounds.getWidth())
            << "[" << line.getText() << "] is cut";
        app.screenshot ("write", "WRITE for a program: " + state);
    };

    // The instrument refuses the read-back: the reason is told and the dialog stays.
    app.instrument().refuseObject (ObjTypeCode::program, number, 1);
    app.click (*dialog->findButton (WriteSnd::writeId));
    ASSERT_TRUE (app.pumpUntil (
        [&] { return dialog->getMessageText().isNotEmpty() && dialog->getProgressPanel() == nullptr; }, 10000));
    expectClear ("the status line tells the failure");

    // WRITE again on a slow instrument: the read-back is told while it runs.
    app.instrument().refuseObject (ObjTypeCode::program, number, 0);
    app.instrument().setReplyDelay (400);
    app.click (*dialog->findButton (WriteSnd::writeId));
    ASSERT_TRUE (app.pumpUntil ([&] { return dialog->getMessageText().startsWith ("Reading back"); }, 10000));
    expectClear ("the status line tells the read-back");
    app.instrument().setReplyDelay (0);
    EXPECT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<WriteSnd>() == nullptr; }, 20000));
}

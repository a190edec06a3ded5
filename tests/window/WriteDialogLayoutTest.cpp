// Where the write dialog puts its display, its list of destinations and its buttons, reached as
// the player reaches it: EDIT in a selector, then WRITE in the editor.
#include "WindowFlow.h"

#include "app/MainComp.h"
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
            app.pumpUntil ([&] { return main.getWriteDialog() != nullptr && main.getWriteDialog()->isShowing(); }));
        return main.getWriteDialog();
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

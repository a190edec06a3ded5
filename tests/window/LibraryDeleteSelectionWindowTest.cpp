// The library page after a delete, in the whole window: the entry that moves up into the
// deleted one's place is the selected one, so the next DELETE (or RENAME, or APPLY) is about it.
#include <gtest/gtest.h>

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "library/LibClass.h"
#include "library/Lib_Manager_Comp.h"
#include "library/StsFile.h"
#include "library/TextInputCont.h"
#include "support/WholeWindowHarness.h"

namespace
{
    class LibraryDelete : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            app.start();
            ASSERT_TRUE (app.waitUntilNothingIsModal());
            if (auto* about = app.find<AboutPanel>())
                app.click (*about);
            ASSERT_TRUE (app.pumpUntil ([&] { return app.find<AboutPanel>() == nullptr; }));

            app.click (app.mainComp().getAppBar().settingsButton);
            ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().getLibraryWindow() != nullptr; }));
            content = app.mainComp().getLibraryWindow()->getContent();
            app.click (*content->button (Lib_Manager_Comp::libraryPage));
            ASSERT_NE (content->getLibraryPage(), nullptr);
        }

        LibClass& page() { return *content->getLibraryPage(); }
        StsFile& list() { return page().getList(); }

        void pressRow (int row) { app.clickAt (list(), { 40, row * EntryList::rowHeight + EntryList::rowHeight / 2 }); }

        void answer (int id)
        {
            auto* dialog = page().getDialog();
            ASSERT_NE (dialog, nullptr);
            ASSERT_TRUE (dialog->isVisible());
            app.click (id == TextInputCont::okId ? dialog->okButton : dialog->cancelButton);
        }

        void addEntry (const juce::String& name)
        {
            app.click (*page().button (LibClass::addCurrent));
            ASSERT_NE (page().getDialog(), nullptr);
            page().getDialog()->textField.setText (name);
            answer (TextInputCont::okId);
        }

        juce::StringArray names()
        {
            juce::StringArray all;
            for (int i = 0; i < list().getNumEntries(); ++i)
                all.add (entryName (*list().getEntry (i)));
            return all;
        }

        WholeWindowHarness app;
        Lib_Manager_Comp* content = nullptr;
    };
} // namespace

TEST_F (LibraryDelete, TheEntryBelowTheDeletedOneIsTheNextOneAskedAbout)
{
    for (const auto* name : { "Fourth", "Fifth", "Sixth" })
        addEntry (name);
    ASSERT_EQ (list().getNumEntries(), 6);

    // The first row, a middle row and the row just above the last.
    for (const int row : { 0, 1, 2 })
    {
        SCOPED_TRACE (row);
        const auto before = names();
        pressRow (row);
        app.click (*page().button (LibClass::removeEntry));
        ASSERT_NE (page().getDialog(), nullptr);
        EXPECT_EQ (page().getDialog()->title.getText(), "Delete " + before[row] + " ?");
        answer (TextInputCont::okId);

        auto after = before;
        after.remove (row);
        ASSERT_EQ (names(), after);
        EXPECT_EQ (list().selectedEntry, row);

        // The next DELETE names the entry that moved up into the deleted one's place.
        app.click (*page().button (LibClass::removeEntry));
        ASSERT_NE (page().getDialog(), nullptr) << "an entry is still selected";
        EXPECT_EQ (page().getDialog()->title.getText(), "Delete " + before[row + 1] + " ?");
        if (row == 1)
            app.screenshot ("library delete", "DELETE again after a delete asks about the entry that moved up");
        answer (TextInputCont::cancelId);
        EXPECT_EQ (names(), after);
    }
}

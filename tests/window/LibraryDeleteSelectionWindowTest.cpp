// The library page after a delete, in the whole window: the entry that moves up into the
// deleted one's place is the selected one, so the next DELETE (or RENAME, or APPLY) is about it.
#include "LibraryFlow.h"

#include "library/StsFile.h"
#include "library/TextInputCont.h"

namespace
{
    class LibraryDelete : public LibraryFlow<>
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE (startPastTheStartUpPanel());
            content = openLibraryWindow();
            ASSERT_NE (content, nullptr);
            ASSERT_NE (showLibraryPage (*content), nullptr);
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
